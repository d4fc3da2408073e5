// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtbackend/check_box_peer.h"

#include <QPainter>

#include "components/form.h"
#include "qtbackend/control_mirror.h"
#include "qtbackend/qt_colors.h"

// Keeps a QCheckBox and a TCheckBox in step: the constructor copies the state in through Changed()
// before it registers as the peer, later changes arrive by the same method, and a click goes out
// to Click().
CheckBoxPeer::CheckBoxPeer(TCheckBox& check_box, FontCache& fonts, QWidget* parent)
    : QCheckBox(parent), ControlPeer(check_box), check_box_(check_box), fonts_(fonts) {
  Changed(TProperty::Caption);
  Changed(TProperty::Checked);
  MirrorCommonProperties(*this, check_box, fonts);
  connect(this, &QCheckBox::clicked, this, [this] { check_box_.Click(); });
  check_box_.SetPeer(this);
}

CheckBoxPeer::~CheckBoxPeer() {
  check_box_.SetPeer(nullptr);
}

void CheckBoxPeer::Changed(TProperty property) {
  switch (property) {
    case TProperty::Caption:
      MirrorButtonCaption(*this, check_box_);
      break;
    case TProperty::Checked:
      // setChecked() does not emit clicked(), so showing a new state never calls Click() again.
      setChecked(check_box_.Checked());
      break;
    default:
      MirrorCommonProperty(*this, check_box_, property, fonts_);
      break;
  }
}

void CheckBoxPeer::paintEvent(QPaintEvent* event) {
  {
    // This painter has to end before QCheckBox paints, as Qt allows a widget one active painter at
    // a time.
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(check_box_.Owner().Color(), palette()));
  }
  QCheckBox::paintEvent(event);
}

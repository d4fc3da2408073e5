// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtbackend/button_peer.h"

#include <QPainter>

#include "qtbackend/control_mirror.h"

ButtonPeer::ButtonPeer(TButton& button, FontCache& fonts, QWidget* parent)
    : QPushButton(parent), ControlPeer(button), button_(button), fonts_(fonts) {
  setAutoDefault(false);
  setCheckable(button.Toggle);
  Changed(TProperty::Caption);
  Changed(TProperty::Down);
  MirrorCommonProperties(*this, button, fonts);
  connect(this, &QPushButton::clicked, this, [this] { button_.Click(); });
  button_.SetPeer(this);
}

ButtonPeer::~ButtonPeer() {
  button_.SetPeer(nullptr);
}

void ButtonPeer::Changed(TProperty property) {
  if (property == TProperty::Caption) {
    MirrorButtonCaption(*this, button_);
    return;
  }
  if (property == TProperty::Down) {
    setChecked(button_.Down());
    return;
  }
  MirrorCommonProperty(*this, button_, property, fonts_);
}

// The style draws a button held down as a dither of its light colour over what lies beneath,
// the form's yellow box under Pause: the face goes under it first, as classic Windows draws it.
void ButtonPeer::paintEvent(QPaintEvent* event) {
  if (isChecked()) QPainter(this).fillRect(rect(), palette().button());
  QPushButton::paintEvent(event);
}

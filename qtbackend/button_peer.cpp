// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtbackend/button_peer.h"

#include "qtbackend/control_mirror.h"

ButtonPeer::ButtonPeer(TButton& button, FontCache& fonts, QWidget* parent)
    : QPushButton(parent), button_(button), fonts_(fonts) {
  setAutoDefault(false);
  Changed(TProperty::Caption);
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
  MirrorCommonProperty(*this, button_, property, fonts_);
}

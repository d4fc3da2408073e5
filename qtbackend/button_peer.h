// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

#include "components/button.h"
#include "qtbackend/control_peer.h"
#include "qtbackend/font_cache.h"

// A push button, whose caption's letter is the form's to handle. A toggle is a checkable
// button, drawn sunk while it is down.
class ButtonPeer : public QPushButton, public ControlPeer {
 public:
  ButtonPeer(TButton& button, FontCache& fonts, QWidget* parent);
  ~ButtonPeer() override;

  void Changed(TProperty property) override;

 protected:
  // A toggle is down as its component says, which the form's handler sets, not the click.
  void nextCheckState() override {}
  void paintEvent(QPaintEvent* event) override;

 private:
  TButton& button_;
  FontCache& fonts_;
};

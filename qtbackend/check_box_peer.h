// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCheckBox>

#include "components/check_box.h"
#include "qtbackend/control_peer.h"
#include "qtbackend/font_cache.h"

// A check box that does not toggle itself: a click goes to TCheckBox::Click(),
// which changes Checked and runs the handler, and the box then shows the new
// state. Like every windowed control on the desktop it covers the form's
// painting, with the form's colour as its background.
class CheckBoxPeer : public QCheckBox, public ControlPeer {
 public:
  CheckBoxPeer(TCheckBox& check_box, FontCache& fonts, QWidget* parent);
  ~CheckBoxPeer() override;

  void Changed(TProperty property) override;

 protected:
  void nextCheckState() override {}
  void paintEvent(QPaintEvent* event) override;

 private:
  TCheckBox& check_box_;
  FontCache& fonts_;
};

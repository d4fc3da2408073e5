#pragma once

#include <QCheckBox>

#include "components/check_box.h"
#include "qtbackend/font_cache.h"

// A check box that does not toggle itself: a click goes to TCheckBox::Click(),
// which changes Checked and runs the handler, and the box then shows the new
// state. Its background is the form's, as on the desktop.
class CheckBoxPeer : public QCheckBox, public ComponentPeer {
 public:
  CheckBoxPeer(TCheckBox& check_box, FontCache& fonts, QWidget* parent);
  ~CheckBoxPeer() override;

  void Changed(TProperty property) override;

  TCheckBox& CheckBox() const { return check_box_; }

 protected:
  void nextCheckState() override {}

 private:
  TCheckBox& check_box_;
  FontCache& fonts_;
};

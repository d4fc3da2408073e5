// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <vector>

class LabelPeer;

// The labels whose look may have changed since they were last painted. The window settles them
// as it is about to paint, so that a property set and set back in between repaints nothing, lays
// no text out again and tells a screen reader nothing.
class LookChecks {
 public:
  explicit LookChecks(QWidget& window) : window_(window) {}

  // The label will be repainted before the window next paints, if its look has changed by then.
  void RepaintLaterIfChanged(LabelPeer& label);
  void Forget(const LabelPeer& label);
  // Called by the window as it is about to paint.
  void Settle();

 private:
  QWidget& window_;
  std::vector<LabelPeer*> asked_;
};

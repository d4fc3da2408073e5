// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>

#include "components/timer.h"

// Runs TTimer::Tick() every interval. Each timeout only queues the tick, so the
// QTimer is free again at once: a tick that waits in a message box's nested
// loop is re-entered by the ticks that follow.
class TimerPeer : public ComponentPeer {
 public:
  explicit TimerPeer(TTimer& timer);
  ~TimerPeer() override;

  void Changed(TProperty property) override;

 private:
  TTimer& timer_;
  QTimer qtimer_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/timer.h"

// Setters report only real changes to the peer, while Tick runs the handler.
void TTimer::SetInterval(int milliseconds) {
  UpdateProperty(interval_, milliseconds, peer_, TProperty::Interval);
}

void TTimer::SetEnabled(bool enabled) {
  UpdateProperty(enabled_, enabled, peer_, TProperty::Enabled);
}

void TTimer::Tick() {
  // A tick arriving while disabled is dropped.
  if (enabled_ && OnTimer) OnTimer(this);
}

#include "components/timer.h"

void TTimer::SetInterval(int milliseconds) {
  if (milliseconds == interval_) return;
  interval_ = milliseconds;
  Notify(TProperty::Interval);
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Notify(TProperty::Enabled);
}

void TTimer::Tick() {
  if (enabled_ && OnTimer) OnTimer(this);
}

void TTimer::Notify(TProperty property) {
  if (peer_ != nullptr) peer_->Changed(property);
}

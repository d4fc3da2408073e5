// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "components/object.h"
#include "components/peer.h"

// A periodic tick. The backend calls Tick() every Interval milliseconds while
// the timer is enabled; tests call it directly.
class TTimer : public TObject {
 public:
  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  TNotifyEvent OnTimer;

  void Tick();

  void SetPeer(ComponentPeer* peer) { peer_ = peer; }

 private:
  int interval_ = 1000;
  bool enabled_ = true;
  ComponentPeer* peer_ = nullptr;
};

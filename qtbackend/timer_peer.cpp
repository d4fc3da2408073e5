// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtbackend/timer_peer.h"

#include <QMetaObject>

// Drives the component's ticks from a QTimer and carries later interval and enabled changes over
// to it.
TimerPeer::TimerPeer(TTimer& timer) : timer_(timer) {
  qtimer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&qtimer_, &QTimer::timeout, &qtimer_, [this] {
    // With qtimer_ as the context, ticks still queued when the peer is destroyed are dropped.
    QMetaObject::invokeMethod(
        &qtimer_, [this] { timer_.Tick(); }, Qt::QueuedConnection);
  });
  qtimer_.setInterval(timer.Interval());
  if (timer.Enabled()) qtimer_.start();
  timer_.SetPeer(this);
}

TimerPeer::~TimerPeer() {
  timer_.SetPeer(nullptr);
}

void TimerPeer::Changed(TProperty property) {
  // On a running QTimer this restarts the wait.
  if (property == TProperty::Interval) qtimer_.setInterval(timer_.Interval());
  if (property == TProperty::Enabled) {
    if (timer_.Enabled()) {
      qtimer_.start();
    } else {
      qtimer_.stop();
    }
  }
}

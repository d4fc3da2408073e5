// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtbackend/look_checks.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>

#include "qtbackend/label_peer.h"

// The first label asked for posts the request on which Qt paints the window, as an update() would;
// the window settles the labels when it receives it.
void LookChecks::RepaintLaterIfChanged(LabelPeer& label) {
  if (std::find(asked_.begin(), asked_.end(), &label) != asked_.end()) return;
  if (asked_.empty()) {
    QCoreApplication::postEvent(&window_, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
  }
  asked_.push_back(&label);
}

void LookChecks::Forget(const LabelPeer& label) {
  std::erase(asked_, &label);
}

void LookChecks::Settle() {
  std::vector<LabelPeer*> asked;
  asked.swap(asked_);
  for (LabelPeer* label : asked) label->Settle();
}

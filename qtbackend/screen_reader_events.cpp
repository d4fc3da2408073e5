// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtbackend/screen_reader_events.h"

#include <QAccessible>

#include "qtbackend/announcer.h"

namespace {
// Reports widget changes to assistive technology by two routes: accessibility events handed
// straight to Qt, and words passed to the Announcer of the widget's window. Each sender returns
// early unless QAccessible is active. Names come from the widget's accessible interface, and are
// empty when it has none.
QString NameOf(QWidget& widget) {
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&widget);
  return reader == nullptr ? QString() : reader->text(QAccessible::Name);
}
}  // namespace

void SendNameChanged(QWidget& widget) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent renamed(&widget, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&renamed);
  SayNameIfFocused(widget);
}

void SayNameIfFocused(QWidget& widget) {
  if (!QAccessible::isActive() || !widget.hasFocus() || widget.isWindow()) return;
  Announcer::Of(*widget.window()).SayFocusName(widget, NameOf(widget));
}

void SendEnabledChanged(QWidget& widget) {
  if (!QAccessible::isActive()) return;
  // The event carries which state bits changed, not their new values, so one form serves enabling
  // and disabling alike.
  QAccessible::State disabled;
  disabled.disabled = true;
  QAccessibleStateChangeEvent toggled(&widget, disabled);
  QAccessible::updateAccessibility(&toggled);
}

void SendLiveCaption(QWidget& label) {
  if (!QAccessible::isActive()) return;
  // The callable holds the label by reference, so the label must outlive its last call.
  Announcer::Of(*label.window()).SayNameOf(label, [&label] { return NameOf(label); });
}

void SendWindowAnnouncement(QWidget& window, const QString& text) {
  if (!QAccessible::isActive()) return;
  Announcer::Of(window).SayInPlaceOfFocusName(text);
}

void SendFocusGivenBack(QWidget& widget) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent focused(&widget, QAccessible::Focus);
  QAccessible::updateAccessibility(&focused);
}

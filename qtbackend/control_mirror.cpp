// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtbackend/control_mirror.h"

#include <QKeySequence>

#include "qtbackend/screen_reader_events.h"

// Copies a control's state onto its widget, one property at a time and never back; the bulk call
// sends four properties through the same switch, and button captions have their own path.
bool MirrorCommonProperty(QWidget& widget, const TControl& control, TProperty property,
                          FontCache& fonts) {
  switch (property) {
    case TProperty::Bounds:
      widget.setGeometry(control.Left(), control.Top(), control.Width(), control.Height());
      return true;
    case TProperty::Visible:
      widget.setVisible(control.Visible());
      return true;
    case TProperty::Enabled:
      widget.setEnabled(control.Enabled());
      return true;
    case TProperty::Font:
      widget.setFont(fonts.FontOf(control.Font()));
      return true;
    default:
      return false;
  }
}

void MirrorCommonProperties(QWidget& widget, const TControl& control, FontCache& fonts) {
  // Visible comes last, so that a widget shown at once already has its place, enabled state and
  // font.
  for (TProperty property :
       {TProperty::Bounds, TProperty::Enabled, TProperty::Font, TProperty::Visible}) {
    MirrorCommonProperty(widget, control, property, fonts);
  }
}

void MirrorButtonCaption(QAbstractButton& button, const TControl& control) {
  button.setText(QString::fromStdString(control.Caption()));
  // setText() derives a shortcut from the "&" letter at each call, Alt+P for "&Pause", so the
  // clearing has to come after it.
  button.setShortcut(QKeySequence());
  SayNameIfFocused(button);
}

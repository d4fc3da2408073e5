// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include "components/control.h"
#include "qtbackend/announcer.h"

// What a screen reader finds of the form's window and its controls, read from the
// components: a control's name is its accessible name or else its shown caption, a label
// that can be clicked is a button whose press action clicks it, and a live label is a
// notification that is announced when its caption changes.
class ControlAccessible : public QAccessibleWidget {
 public:
  ControlAccessible(QWidget* widget, TControl& control);

  QAccessible::Role role() const override;
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QRect rect() const override;

  QStringList actionNames() const override;
  void doAction(const QString& action_name) override;
  QStringList keyBindingsForAction(const QString& action_name) const override;

 private:
  TControl& control_;
};

// The window is a frame named by its caption. Its last children say aloud what a screen reader
// would not otherwise hear.
class WindowAccessible : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* window);

  QRect rect() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

  Announcer& Voice() const;

 private:
  Announcer* announcer_;
};

// Makes the window and its peers known to Qt's accessibility, once per process.
void InstallAccessibility();

// Where a widget is on the screen, in the units the platform's accessibility bridge hands
// on: the AT-SPI bridge passes rectangles through as they are, in the screen's own pixels,
// where the Windows and macOS ones scale Qt's device-independent pixels themselves.
QRect ScreenReaderRect(const QWidget& widget);

// Events for a screen reader, sent only while one listens, so that a tick costs nothing more
// without one. A name that changes under the focus, a hole's as it is picked or filled, a
// button's as a game starts, is also said aloud, before what else the same key made said.
void SendNameChanged(QWidget& widget);
// For a widget that sends its own name's change, as a button does.
void SayNameIfFocused(QWidget& widget);
// What QWidget sends when a widget is enabled or disabled, for the widgets that take that
// change over from it.
void SendEnabledChanged(QWidget& widget);
// A live label's new caption, said by the window's announcer.
void SendAnnouncement(QWidget& widget);
// Words of the form's own for the screen reader, said by the window's announcer in place of
// the focused control's new name.
void SendWindowAnnouncement(QWidget& window, const QString& text);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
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

 private:
  QList<QMenu*> OpenMenus() const;

  Announcer* announcer_;
};

// A popup menu of the window, which a screen reader finds in the window, so that the window
// stays the one it is in while the menu is open: its children are its items.
class MenuAccessible : public QAccessibleWidget {
 public:
  explicit MenuAccessible(QMenu& menu);

  QAccessibleInterface* parent() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QString text(QAccessible::Text t) const override;
  QRect rect() const override;

 private:
  QMenu& menu_;
};

// An item of a menu: its name is its text up to the tab, without the accelerator's "&", and the
// key after the tab is the key binding of its press, as a screen reader reads a menu item.
class MenuItemAccessible : public QAccessibleObject, public QAccessibleActionInterface {
 public:
  MenuItemAccessible(QMenu& menu, QAction& action);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QWindow* window() const override;
  QAccessible::Role role() const override { return QAccessible::MenuItem; }
  QAccessible::State state() const override;
  QString text(QAccessible::Text t) const override;
  QRect rect() const override;

  QStringList actionNames() const override;
  void doAction(const QString& action_name) override;
  QStringList keyBindingsForAction(const QString& action_name) const override;

 private:
  QMenu& menu_;
  QAction& action_;
};

// Makes the window and its peers known to Qt's accessibility, once per process.
void InstallAccessibility();

// Where a widget is on the screen, in the units the platform's accessibility bridge hands
// on: the AT-SPI bridge passes rectangles through as they are, in the screen's own pixels,
// where the Windows and macOS ones scale Qt's device-independent pixels themselves.
QRect ScreenReaderRect(const QWidget& widget);

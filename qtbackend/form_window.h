// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "components/form.h"
#include "qtbackend/font_cache.h"
#include "qtbackend/look_checks.h"

// The form's window: it paints the form's canvas under the controls, holds one
// peer per control and timer, and hands every key press in the window to
// TForm::KeyDown, so that Qt's own Tab, Enter, space and mnemonic handling
// never acts. Qt's focus and the default look follow the form's rules; a click
// that focuses a control is reported back to the form. A right click that no
// control takes asks for the form's menu.
class FormWindow : public QWidget, public FormPeer {
 public:
  explicit FormWindow(TForm& form);
  ~FormWindow() override;

  // Shows the window at the form's client size, maximised when the form is.
  void ShowAsDesigned();

  // The widget that mirrors a control of the form.
  QWidget* WidgetOf(const TControl& control) const;

  void Changed(TProperty property) override;
  void Invalidate(const TRect& area) override;
  void Announce(const std::string& text) override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreatePeers();
  void WatchInput(QWidget& widget);
  TControl* ControlOf(const QObject* widget) const;
  void MirrorKeyboard();

  TForm& form_;
  FontCache fonts_;
  LookChecks looks_{*this};
  std::vector<std::pair<const TControl*, QWidget*>> widgets_;
  std::vector<std::unique_ptr<ComponentPeer>> timers_;
  std::vector<std::unique_ptr<ComponentPeer>> menus_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtbackend/popup_menu_peer.h"

#include <QAction>

#include "qtbackend/classic_look.h"

MenuPeer::MenuPeer(TPopupMenu& menu, QWidget& window,
                   std::function<QWidget*(const TControl&)> widget_of)
    : menu_(menu), window_(window), widget_of_(std::move(widget_of)) {
  menu_.SetPeer(this);
}

MenuPeer::~MenuPeer() {
  menu_.SetPeer(nullptr);
}

void MenuPeer::Show(const TControl& control, TPoint where, bool from_keyboard) {
  QWidget* over = widget_of_(control);
  // A platform that sends both a key and a context menu event for one press asks twice.
  if (over == nullptr || (widget_ != nullptr && widget_->isVisible())) return;
  if (widget_ == nullptr) {
    widget_ = std::make_unique<QMenu>();
    widget_->setStyle(window_.style());
    widget_->setPalette(ClassicPalette());
    widget_->setFont(window_.font());
  }
  widget_->clear();
  QAction* first_enabled = nullptr;
  for (const auto& item : menu_.Items()) {
    // Text after a tab is the key, which the menu draws in a column of its own.
    QAction* action =
        widget_->addAction(QString::fromStdString(item->Caption() + "\t" + item->ShortCutText()));
    action->setEnabled(item->Enabled);
    if (item->Enabled && first_enabled == nullptr) first_enabled = action;
    QObject::connect(
        action, &QAction::triggered, widget_.get(), [chosen = item.get()] { chosen->Click(); },
        Qt::QueuedConnection);
  }
  widget_->popup(over->mapToGlobal(QPoint(where.X, where.Y)));
  if (from_keyboard && first_enabled != nullptr) widget_->setActiveAction(first_enabled);
}

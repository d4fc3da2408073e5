// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtbackend/form_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "qtbackend/accessibility.h"
#include "qtbackend/button_peer.h"
#include "qtbackend/check_box_peer.h"
#include "qtbackend/classic_look.h"
#include "qtbackend/label_peer.h"
#include "qtbackend/menu_peer.h"
#include "qtbackend/painter_canvas.h"
#include "qtbackend/qt_colors.h"
#include "qtbackend/screen_reader_events.h"
#include "qtbackend/timer_peer.h"
#include "qtbackend/virtual_keys.h"

FormWindow::FormWindow(TForm& form) : form_(form) {
  InstallAccessibility();
  // The window owns its style, so that the style outlives every widget that
  // draws with it; the peers take the palette from the window as they are made.
  auto* classic = new ClassicStyle;
  classic->setParent(this);
  setStyle(classic);
  setPalette(ClassicPalette());
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  setWindowTitle(QString::fromStdString(form.Caption()));
  setFont(fonts_.FontOf(form.Font()));
  resize(form.ClientWidth(), form.ClientHeight());
  CreatePeers();
  WatchInput(*this);
  form_.SetPeer(this);
  MirrorKeyboard();
}

FormWindow::~FormWindow() {
  form_.SetPeer(nullptr);
  // The peers go before the window stops being a FormWindow, so that no event
  // of their destruction reaches a half-destroyed filter.
  for (auto& [control, widget] : widgets_) {
    widget->removeEventFilter(this);
    delete widget;
  }
  widgets_.clear();
  timers_.clear();
  menus_.clear();
}

// Labels are created first: on the desktop they are drawn under the buttons
// and check boxes whatever the order of the description.
void FormWindow::CreatePeers() {
  for (const auto& control : form_.Controls()) {
    if (control->Kind() != TControlKind::Label) continue;
    auto* label = new LabelPeer(static_cast<TLabel&>(*control), fonts_, looks_, this);
    label->setStyle(style());
    widgets_.emplace_back(control.get(), label);
  }
  for (const auto& control : form_.Controls()) {
    QWidget* widget = nullptr;
    if (control->Kind() == TControlKind::Button) {
      widget = new ButtonPeer(static_cast<TButton&>(*control), fonts_, this);
    } else if (control->Kind() == TControlKind::CheckBox) {
      widget = new CheckBoxPeer(static_cast<TCheckBox&>(*control), fonts_, this);
    } else {
      continue;
    }
    // A widget's style reaches none of its children by itself.
    widget->setStyle(style());
    widgets_.emplace_back(control.get(), widget);
    WatchInput(*widget);
  }
  for (const auto& timer : form_.Timers()) timers_.push_back(std::make_unique<TimerPeer>(*timer));
  for (const auto& menu : form_.PopupMenus()) {
    menus_.push_back(std::make_unique<MenuPeer>(*menu, *this));
  }
}

void FormWindow::WatchInput(QWidget& widget) {
  widget.installEventFilter(this);
}

QWidget* FormWindow::WidgetOf(const TControl& control) const {
  for (const auto& [mirrored, widget] : widgets_) {
    if (mirrored == &control) return widget;
  }
  return nullptr;
}

TControl* FormWindow::ControlOf(const QObject* widget) const {
  for (const auto& [control, mirror] : widgets_) {
    if (mirror == widget) return const_cast<TControl*>(control);
  }
  return nullptr;
}

void FormWindow::ShowAsDesigned() {
  resize(form_.ClientWidth(), form_.ClientHeight());
  if (form_.Maximized) {
    showMaximized();
  } else {
    show();
  }
  // Without a window manager nobody else gives the new window the keyboard.
  activateWindow();
}

void FormWindow::Changed(TProperty property) {
  switch (property) {
    case TProperty::Caption:
      setWindowTitle(QString::fromStdString(form_.Caption()));
      SendNameChanged(*this);
      break;
    case TProperty::Bounds:
      if (!isMaximized()) resize(form_.ClientWidth(), form_.ClientHeight());
      break;
    case TProperty::Color:
      update();
      break;
    case TProperty::Font:
      setFont(fonts_.FontOf(form_.Font()));
      break;
    case TProperty::Focus:
      MirrorKeyboard();
      break;
    default:
      break;
  }
}

void FormWindow::Announce(const std::string& text) {
  SendWindowAnnouncement(*this, QString::fromStdString(text));
}

// A right click on the window's own painting, or on a control that leaves it: a disabled one, or
// one with no menu. Windows sends Shift+F10 as a keyboard's context menu event, which asks as
// the menu key does.
void FormWindow::contextMenuEvent(QContextMenuEvent* event) {
  if (event->reason() == QContextMenuEvent::Mouse) {
    form_.ContextPopup({event->pos().x(), event->pos().y()}, false);
  } else {
    form_.KeyDown(VK_APPS, 0);
  }
}

void FormWindow::Invalidate(const TRect& area) {
  update(QRect(area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top));
}

namespace {
// Passes on only the rectangles that reach into the area being repainted: a
// tick that moves the title repaints a strip far from the board.
class RepaintedArea : public CanvasTarget {
 public:
  RepaintedArea(CanvasTarget& target, const QRegion& area) : target_(target), area_(area) {}

  void Rectangle(const TCanvas& canvas, int x1, int y1, int x2, int y2) override {
    // The outline straddles the rectangle's edge by half its width.
    const int reach = canvas.Pen.Width / 2 + 1;
    if (area_.intersects(QRect(QPoint(x1 - reach, y1 - reach), QPoint(x2 + reach, y2 + reach)))) {
      target_.Rectangle(canvas, x1, y1, x2, y2);
    }
  }

 private:
  CanvasTarget& target_;
  const QRegion& area_;
};
}  // namespace

// Qt paints the window's dirty widgets on an update request: the labels whose
// look may have changed are settled just before, and marked dirty if it has.
bool FormWindow::event(QEvent* event) {
  if (event->type() == QEvent::UpdateRequest) looks_.Settle();
  return QWidget::event(event);
}

void FormWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), ToQColor(form_.Color(), palette()));
  PainterCanvas canvas(painter, palette());
  RepaintedArea repainted(canvas, event->region());
  form_.Paint(repainted);
}

void FormWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  MirrorKeyboard();
}

// Closing the window ends the program, even while a message box of no owner
// is still open and would keep Qt's last-window-closed from quitting.
void FormWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  QCoreApplication::exit(0);
}

// Qt's focus sits on the form's active control, or on the window itself when
// the form has none, so that no other button looks focused; the default look
// sits on the button that Enter presses. The window's own style always draws
// the focus; Qt's other styles draw it only while the window has had a
// keyboard focus change, a mark that showing the window clears, so the mark is
// kept on for a Qt built without the "Windows" style.
void FormWindow::MirrorKeyboard() {
  QWidget* target = this;
  if (const TControl* active = form_.ActiveControl()) {
    if (QWidget* widget = WidgetOf(*active)) target = widget;
  }
  if (focusWidget() != target || !target->hasFocus()) target->setFocus(Qt::OtherFocusReason);
  setAttribute(Qt::WA_KeyboardFocusChange);
  const TButton* enter = form_.EnterButton();
  for (const auto& [control, widget] : widgets_) {
    if (control->Kind() == TControlKind::Button) {
      static_cast<ButtonPeer*>(widget)->setDefault(control == enter);
    }
  }
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // Claiming every key keeps Qt's shortcuts, mnemonics included, from
      // acting: the form does the accelerators.
      event->accept();
      return true;
    case QEvent::KeyPress:
      if (const auto key = ToVirtualKey(*static_cast<QKeyEvent*>(event))) {
        form_.KeyDown(key->key, key->shift, key->character);
      }
      return true;
    case QEvent::KeyRelease:
      return true;
    case QEvent::FocusIn:
      if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
        if (TControl* control = ControlOf(watched)) form_.SetActiveControl(control);
      }
      return false;
    default:
      return false;
  }
}

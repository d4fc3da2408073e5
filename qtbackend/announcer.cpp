// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtbackend/announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QMetaObject>
#include <QWindow>

namespace {
// Orca reads the text as soon as it hears the notification, but it may be far behind.
constexpr int kTextKeptMs = 5000;

// Words end where they end on their own, or at a full stop that keeps them apart.
QString Joined(const QStringList& texts) {
  QString joined;
  for (const QString& text : texts) {
    if (!joined.isEmpty()) {
      const QChar last = joined.back();
      joined += last == '.' || last == '!' || last == '?' || last == ':' ? " " : ". ";
    }
    joined += text;
  }
  return joined;
}

class AnnouncerInterface : public QAccessibleObject {
 public:
  explicit AnnouncerInterface(Announcer* announcer) : QAccessibleObject(announcer) {}

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(&Of().Window());
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = Of().Text().isEmpty();
    return state;
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? Of().Text() : QString();
  }
  QWindow* window() const override { return Of().Window().windowHandle(); }

 private:
  const Announcer& Of() const { return *static_cast<const Announcer*>(object()); }
};
}  // namespace

Announcer::Announcer(QWidget& window) : QObject(&window), window_(window) {
  fading_.setSingleShot(true);
  fading_.setInterval(kTextKeptMs);
  connect(&fading_, &QTimer::timeout, this, [this] { text_.clear(); });
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    newly_focused_ = now;
    QMetaObject::invokeMethod(
        this, [this] { newly_focused_ = nullptr; }, Qt::QueuedConnection);
  });
}

void Announcer::SayFocusName(QWidget& control, const QString& name) {
  if (&control == newly_focused_) return;
  focus_name_ = name;
  SayAtTheEndOfThePass();
}

void Announcer::Say(const QString& text) {
  if (!asked_.contains(text)) asked_ << text;
  SayAtTheEndOfThePass();
}

void Announcer::SayInPlaceOfFocusName(const QString& text) {
  focus_name_told_ = true;
  Say(text);
}

void Announcer::SayAtTheEndOfThePass() {
  if (pending_) return;
  pending_ = true;
  QMetaObject::invokeMethod(
      this, [this] { SayWhatWasAsked(); }, Qt::QueuedConnection);
}

void Announcer::SayWhatWasAsked() {
  QStringList texts;
  if (!focus_name_told_ && !focus_name_.isEmpty() && !asked_.contains(focus_name_)) {
    texts << focus_name_;
  }
  texts << asked_;
  focus_name_told_ = false;
  focus_name_.clear();
  asked_.clear();
  pending_ = false;
  text_ = Joined(texts);
  fading_.start();
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&event);
}

QAccessibleInterface* AnnouncerAccessible(QObject* object) {
  auto* announcer = dynamic_cast<Announcer*>(object);
  return announcer == nullptr ? nullptr : new AnnouncerInterface(announcer);
}

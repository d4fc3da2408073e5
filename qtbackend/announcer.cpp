// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtbackend/announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QMetaObject>
#include <QTimer>
#include <algorithm>

namespace {
// Orca reads the text as soon as it hears the notification, but it may be far behind.
constexpr int kTextKeptMs = 5000;
// Passes Orca may lag behind before it reads words of a later one.
constexpr int kUtterances = 4;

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

}  // namespace

Utterance::Utterance(QWidget& window, QObject* parent) : QObject(parent), window_(window) {
  fading_.setSingleShot(true);
  fading_.setInterval(kTextKeptMs);
  connect(&fading_, &QTimer::timeout, this, [this] { text_.clear(); });
}

void Utterance::Say(const QString& text) {
  text_ = text;
  fading_.start();
}

Announcer& Announcer::Of(QWidget& window) {
  for (QObject* child : window.children()) {
    if (auto* announcer = dynamic_cast<Announcer*>(child)) return *announcer;
  }
  return *new Announcer(window);
}

Announcer::Announcer(QWidget& window) : QObject(&window), window_(window) {
  for (int i = 0; i < kUtterances; ++i) utterances_ << new Utterance(window, this);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    newly_focused_ = now;
    QMetaObject::invokeMethod(
        this, [this] { newly_focused_ = nullptr; }, Qt::QueuedConnection);
  });
}

void Announcer::SayFocusName(QWidget& control, const QString& name) {
  if (&control == newly_focused_) return;
  focus_name_ = name;
  Ask({});
}

void Announcer::SayNameOf(QWidget& live_label, std::function<QString()> name) {
  Ask({{}, &live_label, std::move(name)});
}

void Announcer::SayInPlaceOfFocusName(const QString& text) {
  focus_name_told_ = true;
  Ask({text, nullptr, {}});
}

QString Announcer::Asked::Words() const {
  if (!name) return words;
  return live_label == nullptr ? QString() : name();
}

// Everything asked is kept to the end of the pass, each live label once.
void Announcer::Ask(Asked asked) {
  const bool told_already = std::any_of(asked_.begin(), asked_.end(), [&](const Asked& earlier) {
    return asked.live_label != nullptr && earlier.live_label == asked.live_label;
  });
  if (!told_already && (asked.live_label != nullptr || !asked.words.isEmpty())) asked_ << asked;
  if (pending_) return;
  pending_ = true;
  QMetaObject::invokeMethod(
      this, [this] { SayWhatWasAsked(); }, Qt::QueuedConnection);
}

void Announcer::SayWhatWasAsked() {
  QStringList asked;
  for (const Asked& words : asked_) {
    const QString said = words.Words();
    if (!said.isEmpty() && !asked.contains(said)) asked << said;
  }
  QStringList texts;
  if (!focus_name_told_ && !focus_name_.isEmpty() && !asked.contains(focus_name_)) {
    texts << focus_name_;
  }
  texts << asked;
  focus_name_told_ = false;
  focus_name_.clear();
  asked_.clear();
  pending_ = false;
  if (texts.isEmpty()) return;
  auto* utterance = static_cast<Utterance*>(utterances_[next_utterance_]);
  next_utterance_ = (next_utterance_ + 1) % utterances_.size();
  utterance->Say(Joined(texts));
  if (!QAccessible::isActive()) return;
  QAccessibleEvent shown(utterance, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

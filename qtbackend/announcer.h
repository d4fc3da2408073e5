// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleInterface>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

// The window's voice for a screen reader: what no control says by itself, said as a
// notification appearing, which Orca 43 speaks wherever the focus is. (From Qt 6.4 Orca says
// nothing of a changed name: the event hands it the object where it looks for the new one.)
// Each thing Orca says cuts the one before it short, so what is asked during one pass of the
// event loop is said at its end as one notification: the focused control's new name first,
// unless the form's words told it already, then the rest in the order asked, each once.
// Orca reads a notification's words only when it comes to it, passes later when it lags: each
// pass speaks through the next of a few utterances in turn, so that what Orca reads is what that
// pass said. Once said, an utterance's words go after a while, so that the tree holds no old
// words; an utterance with nothing to say is hidden.
class Announcer : public QObject {
 public:
  explicit Announcer(QWidget& window);

  // The focused control's new name. None is said for a control that took the focus during this
  // pass: the screen reader says the newly focused control, by its new name, itself.
  void SayFocusName(QWidget& control, const QString& name);
  void Say(const QString& text);
  // The form's own words, which tell whole what changed under the focus, as a jump tells its
  // landing hole: the focused control's new name is then left out of this pass.
  void SayInPlaceOfFocusName(const QString& text);

  QWidget& Window() const { return window_; }
  // The utterances, the window's last accessible children.
  const QList<QObject*>& Utterances() const { return utterances_; }

 private:
  void SayAtTheEndOfThePass();
  void SayWhatWasAsked();

  QWidget& window_;
  QString focus_name_;
  QStringList asked_;
  QList<QObject*> utterances_;
  qsizetype next_utterance_ = 0;
  bool pending_ = false;
  bool focus_name_told_ = false;
  QWidget* newly_focused_ = nullptr;
};

// An utterance's accessible interface, or null when the object is none.
QAccessibleInterface* UtteranceAccessible(QObject* object);

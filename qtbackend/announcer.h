// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

// The window's voice for a screen reader: what no control says by itself, said as a
// notification appearing, which Orca 43 speaks wherever the focus is. (From Qt 6.4 Orca says
// nothing of a changed name: the event hands it the object where it looks for the new one.)
// Each thing Orca says cuts the one before it short, so what is asked during one pass of the
// event loop is said at its end as one notification: the focused control's new name first,
// unless the form's words told it already, then the rest in the order asked, each once. A live
// label is read as it stands then, not as it stood for a moment during the pass.
// Orca reads a notification's words only when it comes to it, passes later when it lags: each
// pass speaks through the next of a few utterances in turn, so that what Orca reads is what that
// pass said. Once said, an utterance's words go after a while, so that the tree holds no old
// words; an utterance with nothing to say is hidden.
// Words said once, kept a while for the screen reader to read, then gone.
class Utterance : public QObject {
 public:
  Utterance(QWidget& window, QObject* parent);

  QWidget& Window() const { return window_; }
  const QString& Text() const { return text_; }
  void Say(const QString& text);

 private:
  QWidget& window_;
  QString text_;
  QTimer fading_;
};

class Announcer : public QObject {
 public:
  // The window's announcer, made when first asked for.
  static Announcer& Of(QWidget& window);

  // The focused control's new name. None is said for a control that took the focus during this
  // pass: the screen reader says the newly focused control, by its new name, itself.
  void SayFocusName(QWidget& control, const QString& name);
  // A live label's caption changed: its name, as `name` reads it at the end of the pass, is said
  // then.
  void SayNameOf(QWidget& live_label, std::function<QString()> name);
  // The form's own words, which tell whole what changed under the focus, as a jump tells its
  // landing hole: the focused control's new name is then left out of this pass.
  void SayInPlaceOfFocusName(const QString& text);

  QWidget& Window() const { return window_; }
  // The utterances, the window's last accessible children.
  const QList<QObject*>& Utterances() const { return utterances_; }

 private:
  explicit Announcer(QWidget& window);

  // Words asked for, or a live label whose name is read at the end of the pass.
  struct Asked {
    QString words;
    QPointer<QWidget> live_label;
    std::function<QString()> name;
    QString Words() const;
  };
  void Ask(Asked asked);
  void SayWhatWasAsked();

  QWidget& window_;
  QString focus_name_;
  QList<Asked> asked_;
  QList<QObject*> utterances_;
  qsizetype next_utterance_ = 0;
  bool pending_ = false;
  bool focus_name_told_ = false;
  QWidget* newly_focused_ = nullptr;
};

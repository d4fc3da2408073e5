// SPDX-License-Identifier: GPL-3.0-or-later
// Accelerator letters underlined from the start, before any key is pressed, on desktops that
// hide them until Alt is held: Windows with its keyboard cues off, as it comes, and a desktop
// whose style says so.
#include <QApplication>
#include <QProxyStyle>
#include <QTest>

#include "gui_fixture.h"

#ifdef Q_OS_WIN
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace {
// A desktop's style that keeps the letters plain until Alt is pressed.
class HiddenCuesStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_UnderlineShortcut) return 0;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

// Empty when the two pictures differ by an underline alone: a line at most two pixels high.
QString NotAnUnderline(const QImage& underlined, const QImage& plain) {
  QRect differs;
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x) {
      if (underlined.pixel(x, y) != plain.pixel(x, y)) differs |= QRect(x, y, 1, 1);
    }
  }
  if (differs.isEmpty()) return "no letter is underlined";
  if (differs.height() > 2 || differs.width() < 3) {
    return QString("%1 by %2 pixels at (%3, %4) differ from the plain caption")
        .arg(differs.width())
        .arg(differs.height())
        .arg(differs.x())
        .arg(differs.y());
  }
  return {};
}

// Every caption with an accelerator on a control that the style draws.
void CheckUnderlines(GuiGame& game, QStringList& faults) {
  for (const auto& control : game.form.Controls()) {
    if (control->Kind() == TControlKind::Label || !control->Visible()) continue;
    const std::string caption = control->Caption();
    const auto mark = caption.find('&');
    if (mark == std::string::npos) continue;
    const QImage underlined = game.Shown(*control);
    control->SetCaption(std::string(caption).erase(mark, 1));
    const QImage plain = game.Shown(*control);
    control->SetCaption(caption);
    const QString fault = NotAnUnderline(underlined, plain);
    if (!fault.isEmpty()) faults << QString::fromStdString(caption) + ": " + fault;
  }
}

// At the start, then in the demonstration, opened with no key pressed.
QStringList MissingUnderlines(GuiGame& game) {
  QStringList faults;
  CheckUnderlines(game, faults);
  game.form.Button2->Click();
  CheckUnderlines(game, faults);
  return faults;
}
}  // namespace

class GuiCuesTest : public QObject {
  Q_OBJECT

 private slots:
  void lettersUnderlinedBeforeAnyKey_data();
  void lettersUnderlinedBeforeAnyKey();
};

void GuiCuesTest::lettersUnderlinedBeforeAnyKey_data() {
  QTest::addColumn<bool>("windows_setting");
  QTest::newRow("Windows' keyboard cues off") << true;
  QTest::newRow("the desktop's style hides them") << false;
}

void GuiCuesTest::lettersUnderlinedBeforeAnyKey() {
  QFETCH(bool, windows_setting);
  const QString desktop_style = QApplication::style()->name();
  if (windows_setting) {
#ifdef Q_OS_WIN
    BOOL cues = TRUE;
    SystemParametersInfoW(SPI_SETKEYBOARDCUES, 0, nullptr, 0);
    SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &cues, 0);
    QVERIFY2(!cues, "the keyboard cues could not be turned off");
#else
    QSKIP("a setting of Windows alone: scripts/test-windows runs it under Wine");
#endif
  } else {
    QApplication::setStyle(new HiddenCuesStyle);
  }

  QStringList faults;
  {
    GuiGame game;
    game.form.Timer1->SetEnabled(false);
    faults = MissingUnderlines(game);
  }
  if (!windows_setting) QApplication::setStyle(desktop_style);
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

QTEST_MAIN(GuiCuesTest)
#include "gui_cues_test.moc"

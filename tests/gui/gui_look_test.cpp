// SPDX-License-Identifier: GPL-3.0-or-later
// The window's look: the same pixels whatever the desktop's palette and style,
// and a focus cue that stands out on every control that takes the focus.
#include <QApplication>
#include <QStyle>
#include <QTest>
#include <functional>
#include <vector>

#include "focus_outline.h"
#include "gui_fixture.h"

namespace {
// A dark colour scheme, as a dark desktop theme hands it to Qt.
QPalette DarkPalette() {
  QPalette dark(QColor(0xFCFCFC), QColor(0x31363B), QColor(0x474D54), QColor(0x1B1E20),
                QColor(0x25292D), QColor(0xFCFCFC), QColor(0xFFFFFF), QColor(0x1B1E20),
                QColor(0x2A2E32));
  dark.setColor(QPalette::ButtonText, QColor(0xFCFCFC));
  dark.setColor(QPalette::Highlight, QColor(0x3DAEE9));
  return dark;
}

// The start and the continuous demonstration, which shows the check boxes,
// the yellow speed box and the step buttons.
void OpenContinuousDemonstration(TForm1& form) {
  form.Button2->Click();
  form.CheckBox1->Click();
}

}  // namespace

class GuiLookTest : public QObject {
  Q_OBJECT

 private slots:
  void theWindowLooksTheSameOnEveryDesktop();
  void theFocusAddsAnOutlineOnEveryControl();
};

// What the window shows as it opens and in the demonstration, on a light
// desktop, is what it shows under each other desktop: a dark palette for the
// whole application or only for its buttons and check boxes (as platform
// themes give them), or another style from -style or QT_STYLE_OVERRIDE.
void GuiLookTest::theWindowLooksTheSameOnEveryDesktop() {
  const auto pictures = [] {
    GuiGame game;
    game.form.Timer1->SetEnabled(false);
    std::vector<QImage> shown{game.Shown()};
    OpenContinuousDemonstration(game.form);
    shown.push_back(game.Shown());
    return shown;
  };
  const std::vector<QImage> light = pictures();

  const QString desktop_style = QApplication::style()->name();
  const QPalette desktop_palette = QApplication::palette();
  struct Desktop {
    const char* name;
    std::function<void()> apply;
  };
  const std::vector<Desktop> desktops = {
      {"dark palette", [] { QApplication::setPalette(DarkPalette()); }},
      {"fusion style", [] { QApplication::setStyle("fusion"); }},
      {"windows style", [] { QApplication::setStyle("windows"); }},
      {"fusion style with a dark palette",
       [] {
         QApplication::setStyle("fusion");
         QApplication::setPalette(DarkPalette());
       }},
      {"dark button and check box palettes",
       [] {
         for (const char* widget_class : {"QAbstractButton", "QPushButton", "QCheckBox"}) {
           QApplication::setPalette(DarkPalette(), widget_class);
         }
       }},
  };
  QStringList faults;
  for (const Desktop& desktop : desktops) {
    desktop.apply();
    const std::vector<QImage> shown = pictures();
    QApplication::setStyle(desktop_style);
    QApplication::setPalette(desktop_palette);
    for (const char* widget_class : {"QAbstractButton", "QPushButton", "QCheckBox"}) {
      QApplication::setPalette(desktop_palette, widget_class);
    }
    for (std::size_t scene = 0; scene < shown.size(); ++scene) {
      const QString difference = Difference(shown[scene], light[scene]);
      if (difference.isEmpty()) continue;
      faults << QString("%1, %2: %3")
                    .arg(desktop.name, scene == 0 ? "at the start" : "demonstration", difference);
    }
  }
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
}

// Each control, shown as the game shows it, then given the focus: the screen
// must show an outline of at least 3:1 against the same pixels unfocused.
void GuiLookTest::theFocusAddsAnOutlineOnEveryControl() {
  struct Case {
    const char* name;
    TControl* (*control)(TForm1&);
    void (*show)(TForm1&);
  };
  const auto nothing = [](TForm1&) {};
  const auto step_by_step = [](TForm1& form) {
    form.Button2->Click();
    form.CheckBox2->Click();
    form.Button5->Click();  // "<<" shows from the first step on
  };
  const std::vector<Case> cases = {
      {"75-pixel Button1, the default", [](TForm1& f) -> TControl* { return f.Button1; }, nothing},
      {"75-pixel Button2", [](TForm1& f) -> TControl* { return f.Button2; }, nothing},
      {"75-pixel Button3", [](TForm1& f) -> TControl* { return f.Button3; }, nothing},
      {"20-pixel size button -", [](TForm1& f) -> TControl* { return f.Button7; }, nothing},
      {"20-pixel size button +", [](TForm1& f) -> TControl* { return f.Button8; },
       [](TForm1& form) { form.Button7->Click(); }},
      {"20-pixel step button <<", [](TForm1& f) -> TControl* { return f.Button4; }, step_by_step},
      {"20-pixel step button >>", [](TForm1& f) -> TControl* { return f.Button5; }, step_by_step},
      {"40-pixel pause button", [](TForm1& f) -> TControl* { return f.Button6; },
       OpenContinuousDemonstration},
      {"check box on aqua, unchecked", [](TForm1& f) -> TControl* { return f.CheckBox2; },
       OpenContinuousDemonstration},
      {"check box on aqua, checked", [](TForm1& f) -> TControl* { return f.CheckBox1; },
       OpenContinuousDemonstration},
  };
  QStringList faults;
  for (const Case& test : cases) {
    GuiGame game;
    TForm1& form = game.form;
    form.Timer1->SetEnabled(false);
    test.show(form);
    TControl& control = *test.control(form);
    QVERIFY2(control.Visible(), test.name);
    form.SetActiveControl(nullptr);
    const QImage unfocused = game.Shown(control);
    form.SetActiveControl(&control);
    QCOMPARE(QApplication::focusWidget(), game.WidgetOf(control));
    const QImage focused = game.Shown(control);
    const QString missing = MissingFocusOutline(unfocused, focused);
    if (!missing.isEmpty()) faults << QString("%1: %2").arg(test.name, missing);
  }
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
}

QTEST_MAIN(GuiLookTest)
#include "gui_look_test.moc"

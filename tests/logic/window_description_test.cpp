// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the player first sees it: every control's place, caption,
// look, focus and click handler, written out here rather than taken from the
// program's own description.
#include <set>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "window_state.h"

namespace {
using Handler = void (TForm1::*)(TObject*);

const TFont kWindowFont{"MS Sans Serif", 11, clWindowText, TFontCharset::DEFAULT_CHARSET, 0};
const TFont kMessageFont{"Times New Roman", 16, clWhite, TFontCharset::ANSI_CHARSET, 0};
const TFont kTitleFont{"MS Sans Serif", 11, clWhite, TFontCharset::DEFAULT_CHARSET, 0};

// The visual traits shared by a group of labels. The name only identifies the group in failure
// messages.
struct LabelLook {
  const char* name;
  TFont font;
  bool transparent;
  TColor colour;  // the background of an opaque label; a transparent one shows the form
  TAlignment alignment;
  bool word_wrap;
  TCursor cursor;
};

// Pegs and empty holes differ in background alone; the character in the cell comes from the
// caption in the control table.
const LabelLook kPeg{"peg", kWindowFont,       false, clGreen, TAlignment::taCenter,
                     false, TCursor::crDefault};
const LabelLook kEmptyHole{"empty hole", kWindowFont,       false, clWhite, TAlignment::taCenter,
                           false,        TCursor::crDefault};
// The colour of a transparent look is a filler that ExpectLook does not compare.
const LabelLook kMessageArea{"message area", kMessageFont,      true, 0, TAlignment::taLeftJustify,
                             true,           TCursor::crDefault};
const LabelLook kTitleLeft{"left title", kTitleFont,     true, 0, TAlignment::taLeftJustify,
                           false,        TCursor::crHelp};
const LabelLook kTitleRight{"right title", kTitleFont,     true, 0, TAlignment::taRightJustify,
                            false,         TCursor::crHelp};
const LabelLook kHelpMark{"help mark",          kTitleFont, true,           0,
                          TAlignment::taCenter, false,      TCursor::crHelp};
const LabelLook kStatusBox{
    "status box", kWindowFont,       false, clYellow, TAlignment::taLeftJustify,
    false,        TCursor::crDefault};
const LabelLook kSizeCaption{"size caption", kWindowFont,       true, 0, TAlignment::taCenter,
                             false,          TCursor::crDefault};

// One expected control per row. Board cells are 37 pixels wide and placed every 40, so neighbours
// are 3 pixels apart: Label1 at 260 lies two columns to the right of Label7 at 180.
struct ControlRow {
  const char* name;
  TControlKind kind;
  int left, top, width, height;
  const char* caption;  // nullptr: the rules, which the reset tests read
  bool visible;
  bool enabled;
  // Must be set for every label row, because the test dereferences it without a check; it stays
  // null for buttons and check boxes.
  const LabelLook* look;  // labels only
  // For -1 the test expects no tab stop and leaves the control's TabOrder unchecked.
  int tab_order;          // -1: not in the tab order
  // Compared for buttons only.
  bool is_default;
  // Null means that the control must have no click handler. Label35, Label36 and Label37 share one
  // handler, so a click on any part of the title does the same.
  Handler on_click;
};

// One-letter names keep each row of the table on a single line.
constexpr TControlKind L = TControlKind::Label;
constexpr TControlKind B = TControlKind::Button;
constexpr TControlKind C = TControlKind::CheckBox;

// clang-format off
const ControlRow kControls[] = {
  {"Label1",  L, 260,  90, 37, 37, "|", true, false, &kPeg, -1, false, &TForm1::Label1Click},
  {"Label2",  L, 300,  90, 37, 37, "|", true, false, &kPeg, -1, false, &TForm1::Label2Click},
  {"Label3",  L, 340,  90, 37, 37, "|", true, false, &kPeg, -1, false, &TForm1::Label3Click},
  {"Label4",  L, 260, 130, 37, 37, "|", true, false, &kPeg, -1, false, &TForm1::Label4Click},
  {"Label5",  L, 300, 130, 37, 37, "|", true, false, &kPeg, -1, false, &TForm1::Label5Click},
  {"Label6",  L, 340, 130, 37, 37, "|", true, false, &kPeg, -1, false, &TForm1::Label6Click},
  {"Label7",  L, 180, 170, 37, 37, "|", true, false, &kPeg, -1, false, &TForm1::Label7Click},
  {"Label8",  L, 220, 170, 37, 37, "|", true, false, &kPeg, -1, false, &TForm1::Label8Click},
  {"Label9",  L, 260, 170, 37, 37, "|", true, false, &kPeg, -1, false, &TForm1::Label9Click},
  {"Label10", L, 300, 170, 37, 37, "|", true, false, &kPeg, -1, false, &TForm1::Label10Click},
  {"Label11", L, 340, 170, 37, 37, "|", true, false, &kPeg, -1, false, &TForm1::Label11Click},
  {"Label12", L, 380, 170, 37, 37, "|", true, false, &kPeg, -1, false, &TForm1::Label12Click},
  {"Label13", L, 420, 170, 37, 37, "|", true, false, &kPeg, -1, false, &TForm1::Label13Click},
  {"Label14", L, 180, 210, 37, 37, "|", true, false, &kPeg, -1, false, &TForm1::Label14Click},
  {"Label15", L, 220, 210, 37, 37, "|", true, false, &kPeg, -1, false, &TForm1::Label15Click},
  {"Label16", L, 260, 210, 37, 37, "|", true, false, &kPeg, -1, false, &TForm1::Label16Click},
  {"Label17", L, 300, 210, 37, 37, "'", true, false, &kEmptyHole, -1, false, &TForm1::Label17Click},
  {"Label18", L, 340, 210, 37, 37, "|", true, false, &kPeg, -1, false, &TForm1::Label18Click},
  {"Label19", L, 380, 210, 37, 37, "|", true, false, &kPeg, -1, false, &TForm1::Label19Click},
  {"Label20", L, 420, 210, 37, 37, "|", true, false, &kPeg, -1, false, &TForm1::Label20Click},
  {"Label21", L, 180, 250, 37, 37, "|", true, false, &kPeg, -1, false, &TForm1::Label21Click},
  {"Label22", L, 220, 250, 37, 37, "|", true, false, &kPeg, -1, false, &TForm1::Label22Click},
  {"Label23", L, 260, 250, 37, 37, "|", true, false, &kPeg, -1, false, &TForm1::Label23Click},
  {"Label24", L, 300, 250, 37, 37, "|", true, false, &kPeg, -1, false, &TForm1::Label24Click},
  {"Label25", L, 340, 250, 37, 37, "|", true, false, &kPeg, -1, false, &TForm1::Label25Click},
  {"Label26", L, 380, 250, 37, 37, "|", true, false, &kPeg, -1, false, &TForm1::Label26Click},
  {"Label27", L, 420, 250, 37, 37, "|", true, false, &kPeg, -1, false, &TForm1::Label27Click},
  {"Label28", L, 260, 290, 37, 37, "|", true, false, &kPeg, -1, false, &TForm1::Label28Click},
  {"Label29", L, 300, 290, 37, 37, "|", true, false, &kPeg, -1, false, &TForm1::Label29Click},
  {"Label30", L, 340, 290, 37, 37, "|", true, false, &kPeg, -1, false, &TForm1::Label30Click},
  {"Label31", L, 260, 330, 37, 37, "|", true, false, &kPeg, -1, false, &TForm1::Label31Click},
  {"Label32", L, 300, 330, 37, 37, "|", true, false, &kPeg, -1, false, &TForm1::Label32Click},
  {"Label33", L, 340, 330, 37, 37, "|", true, false, &kPeg, -1, false, &TForm1::Label33Click},
  {"Label34", L,  20,  10, 592, 70, nullptr,    true,  true, &kMessageArea, -1, false, nullptr},
  {"Label35", L, 260, 420,  50, 13, "Vormaline", true,  true, &kTitleLeft,   -1, false, &TForm1::Label37Click},
  {"Label36", L, 330, 420,  50, 13, "Classique", true,  true, &kTitleRight,  -1, false, &TForm1::Label37Click},
  {"Label37", L, 311, 420,  18, 13, "&?",        true,  true, &kHelpMark,    -1, false, &TForm1::Label37Click},
  {"Label38", L,  37, 170, 106, 60, "Vitesse",   false, true, &kStatusBox,   -1, false, nullptr},
  {"Label39", L, 222, 396,  35, 13, "Taille",    true,  true, &kSizeCaption, -1, false, nullptr},
  {"Button1",   B,  42, 395,  75, 25, "&Jouer",                  true,  true, nullptr, 0, true,  &TForm1::Button1Click},
  {"CheckBox1", C,  70, 115, 150, 25, "Démonstation continue",   false, true, nullptr, 1, false, &TForm1::CheckBox1Click},
  {"CheckBox2", C, 420, 115, 150, 25, "Démonstration pas à pas", false, true, nullptr, 2, false, &TForm1::CheckBox2Click},
  {"Button2",   B, 363, 395,  75, 25, "S&olution",               true,  true, nullptr, 3, false, &TForm1::Button2Click},
  {"Button3",   B, 523, 395,  75, 25, "&Quitter",                true,  true, nullptr, 4, false, &TForm1::Button3Click},
  {"Button4",   B,  40, 210,  20, 20, "&<<",                     false, true, nullptr, 5, false, &TForm1::Button4Click},
  {"Button5",   B, 120, 210,  20, 20, ">&>",                     false, true, nullptr, 6, false, &TForm1::Button5Click},
  {"Button6",   B,  70, 210,  40, 20, "P&ause",                  false, true, nullptr, 7, false, &TForm1::Button6Click},
  {"Button7",   B, 202, 390,  20, 25, "-",                       true,  true, nullptr, 8, false, &TForm1::Button7Click},
  {"Button8",   B, 257, 390,  20, 25, "+",                       false, true, nullptr, 9, false, &TForm1::Button8Click},
};
// clang-format on

TControl* Named(const TForm1& form, const std::string& name) {
  for (const auto& control : form.Controls()) {
    if (control->Name() == name) return control.get();
  }
  return nullptr;
}

// What an action did to a fresh window with the demonstration open, where
// every handler has something to do: the window, the boxes shown, the exits.
struct Effect {
  WindowState window;
  std::vector<std::string> boxes;
  std::vector<int> exits;
  // Two effects are equal only if the window state, the boxes and the exits all match, with boxes
  // and exits in the same order.
  bool operator==(const Effect&) const = default;
};

template <typename Action>
Effect EffectOf(const std::string& name, Action act) {
  // Declared before the form that refers to it, so it is destroyed after the form.
  RecordingPlatform platform;
  TForm1 form{platform};
  // Opens the demonstration.
  form.Button2->Click();
  TControl& control = *Named(form, name);
  if (control.Kind() == TControlKind::CheckBox) {
    // Checked first without its handler, so that the handler finds its box checked.
    auto on_click = std::move(control.OnClick);
    // A moved-from handler may still hold something, so it is cleared explicitly before the box is
    // checked and put back afterwards.
    control.OnClick = nullptr;
    static_cast<TCheckBox&>(control).SetChecked(true);
    control.OnClick = std::move(on_click);
  }
  act(form, control);
  // The results are copied out here, because the form and the platform end with this function.
  Effect effect{StateOf(form, true), {}, platform.exits};
  // Title and text are joined into one string, so a difference in either makes the effects
  // unequal.
  for (const ShownBox& box : platform.boxes) effect.boxes.push_back(box.title + ": " + box.text);
  return effect;
}

// Compares field by field, so a failure names the trait that differs.
void ExpectFont(const TFont& font, const TFont& expected) {
  EXPECT_EQ(font.Name, expected.Name);
  EXPECT_EQ(font.Height, expected.Height);
  EXPECT_EQ(font.Color, expected.Color);
  EXPECT_EQ(font.Charset, expected.Charset);
  EXPECT_EQ(font.Style, expected.Style);
}

void ExpectLook(const TLabel& label, const LabelLook& look) {
  SCOPED_TRACE(look.name);
  ExpectFont(label.Font(), look.font);
  EXPECT_EQ(label.Transparent(), look.transparent);
  // A transparent label shows the form behind it, so its own colour has no visible effect and is
  // left out.
  if (!look.transparent) {
    EXPECT_EQ(label.Color(), look.colour);
  }
  EXPECT_EQ(label.Alignment(), look.alignment);
  EXPECT_EQ(label.WordWrap(), look.word_wrap);
  EXPECT_EQ(label.Cursor(), look.cursor);
}
}  // namespace

TEST_F(FormTest, TheWindowOpensAsDesigned) {
  EXPECT_EQ(form.Caption(), "Vormaline - Classique");
  EXPECT_EQ(form.ClientWidth(), 640);
  EXPECT_EQ(form.ClientHeight(), 433);
  EXPECT_TRUE(form.Maximized);
  EXPECT_EQ(form.Color(), clAqua);
  ExpectFont(form.Font(), kWindowFont);
  EXPECT_TRUE(form.KeyPreview);
  EXPECT_TRUE(form.OnKeyDownEvent);
  EXPECT_TRUE(form.OnPaint);

  // The count is asserted first because the next line reads element 0.
  ASSERT_EQ(form.Timers().size(), 1u);
  EXPECT_EQ(form.Timer1, form.Timers()[0].get());
  // An interval of 250 milliseconds gives four ticks a second, the rate on which the game clock
  // relies.
  EXPECT_EQ(form.Timer1->Interval(), 250);
  EXPECT_TRUE(form.Timer1->Enabled());
  ASSERT_TRUE(form.Timer1->OnTimer);
}

// Checks the table against the form in both directions. Each row must find its control, and the
// names gathered on the way are compared at the end with those the form holds, so a control added
// to the form without a row fails as well.
TEST_F(FormTest, EveryControlOpensAsDesigned) {
  std::set<std::string> described;
  for (const ControlRow& row : kControls) {
    SCOPED_TRACE(row.name);
    described.insert(row.name);
    const TControl* control = Named(form, row.name);
    // Stops the test here, since the checks below read through the pointer.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->Kind(), row.kind);
    EXPECT_EQ(control->Left(), row.left);
    EXPECT_EQ(control->Top(), row.top);
    EXPECT_EQ(control->Width(), row.width);
    EXPECT_EQ(control->Height(), row.height);
    // The one null caption belongs to Label34, the message area.
    if (row.caption != nullptr) {
      EXPECT_EQ(control->Caption(), row.caption);
    }
    EXPECT_EQ(control->Visible(), row.visible);
    EXPECT_EQ(control->Enabled(), row.enabled);
    EXPECT_EQ(control->TabStop(), row.tab_order >= 0);
    if (row.tab_order >= 0) {
      EXPECT_EQ(control->TabOrder, row.tab_order);
    }
    if (row.kind == TControlKind::Label) {
      // The cast relies on the kind compared above and on the row being a label.
      ExpectLook(static_cast<const TLabel&>(*control), *row.look);
    } else {
      ExpectFont(control->Font(), kWindowFont);
    }
    if (row.kind == TControlKind::Button) {
      EXPECT_EQ(static_cast<const TButton&>(*control).Default, row.is_default);
    }
    if (row.kind == TControlKind::CheckBox) {
      EXPECT_FALSE(static_cast<const TCheckBox&>(*control).Checked());
    }
    // Only the presence of a handler is checked here. Whether it is the right one is decided by
    // EveryClickRunsItsHandler, which compares what the two do.
    EXPECT_EQ(static_cast<bool>(control->OnClick), row.on_click != nullptr);
  }
  std::set<std::string> built;
  for (const auto& control : form.Controls()) built.insert(control->Name());
  EXPECT_EQ(built, described);
}

// A click runs the named handler: it does to the window what a direct call of
// that handler does.
TEST(WindowDescription, EveryClickRunsItsHandler) {
  for (const ControlRow& row : kControls) {
    // Label34, Label38 and Label39 have no handler to compare.
    if (row.on_click == nullptr) continue;
    SCOPED_TRACE(row.name);
    const Effect clicked =
        EffectOf(row.name, [](TForm1&, TControl& control) { control.OnClick(&control); });
    const Effect handled = EffectOf(
        row.name, [&row](TForm1& form, TControl& control) { (form.*row.on_click)(&control); });
    EXPECT_EQ(clicked, handled);
  }
}

TEST(WindowDescription, TheTimerRunsTheTickHandler) {
  const auto tick = [](TForm1& form, TControl&) { form.Timer1->Tick(); };
  const auto handle = [](TForm1& form, TControl&) { form.Timer1OnTimer(form.Timer1); };
  // Label34 only fills the name that EffectOf requires; neither action uses the control. Being a
  // label, it also skips the check box preparation. The demonstration is open in both runs, so the
  // tick is compared in that state.
  EXPECT_EQ(EffectOf("Label34", tick), EffectOf("Label34", handle));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "case_name.h"
#include "form_fixture.h"
#include "keystrokes.h"

namespace {
std::string NameOf(const TControl* control) {
  return control == nullptr ? "none" : control->Name();
}

// The window's own controls, with every button's and check box's click handler
// replaced by a recorder, so that a key's target shows without its effect.
class KeyboardTest : public FormTest {
 protected:
  void SetUp() override {
    for (const auto& control : form.Controls()) {
      if (!control->TabStop() && control.get() != form.Label37) continue;
      control->OnClick = [this, name = control->Name()](TObject*) { pressed.push_back(name); };
    }
  }

  TControl* Named(const std::string& name) const {
    for (const auto& control : form.Controls()) {
      if (control->Name() == name) return control.get();
    }
    ADD_FAILURE() << "no control " << name;
    return nullptr;
  }

  void ShowAll() {
    for (const auto& control : form.Controls()) control->Show();
  }

  std::string FocusName() const { return NameOf(form.ActiveControl()); }

  // A letter key types its letter; the key code of a punctuation mark depends
  // on the keyboard, so any of the OEM codes stands for it.
  void Type(char32_t character, TShiftState shift) {
    const char32_t upper = character >= U'a' && character <= U'z' ? character - 32 : character;
    const bool letter = upper >= U'A' && upper <= U'Z';
    Key(letter ? static_cast<Word>(upper) : Word{0xBF}, shift, character);
  }

  std::vector<std::string> pressed;
};

const std::vector<std::string> kTabOrder = {
    "Button1", "CheckBox1", "CheckBox2", "Button2", "Button3",
    "Button4", "Button5",   "Button6",   "Button7", "Button8",
};
}  // namespace

TEST_F(FormTest, TheWindowOpensWithThePlayButtonFocused) {
  ASSERT_NE(form.ActiveControl(), nullptr);
  EXPECT_EQ(form.ActiveControl()->Name(), "Button1");
}

TEST_F(KeyboardTest, TabWalksTheShownEnabledControlsInTabOrder) {
  struct TabCase {
    const char* name;
    std::vector<std::string> hidden;
    std::vector<std::string> disabled;
    std::vector<std::string> order;
  };
  const TabCase cases[] = {
      {"AllShown", {}, {}, kTabOrder},
      {"AtStart",
       {"CheckBox1", "CheckBox2", "Button4", "Button5", "Button6", "Button8"},
       {},
       {"Button1", "Button2", "Button3", "Button7"}},
      {"StepByStep",
       {"Button1", "Button6", "Button8"},
       {},
       {"CheckBox1", "CheckBox2", "Button2", "Button3", "Button4", "Button5", "Button7"}},
      {"DisabledSkipped",
       {"Button4", "Button5", "Button6"},
       {"CheckBox2", "Button3"},
       {"Button1", "CheckBox1", "Button2", "Button7", "Button8"}},
  };
  for (const TabCase& c : cases) {
    SCOPED_TRACE(c.name);
    ShowAll();
    for (const auto& control : form.Controls()) control->SetEnabled(true);
    for (const std::string& name : c.hidden) Named(name)->Hide();
    for (const std::string& name : c.disabled) Named(name)->SetEnabled(false);

    form.SetActiveControl(nullptr);
    std::vector<std::string> forwards;
    for (std::size_t i = 0; i <= c.order.size(); ++i) {
      Key(VK_TAB);
      forwards.push_back(FocusName());
    }
    std::vector<std::string> expected = c.order;
    expected.push_back(c.order.front());
    EXPECT_EQ(forwards, expected);

    form.SetActiveControl(nullptr);
    std::vector<std::string> backwards;
    for (std::size_t i = 0; i <= c.order.size(); ++i) {
      Key(VK_TAB, ssShift);
      backwards.push_back(FocusName());
    }
    expected.assign(c.order.rbegin(), c.order.rend());
    expected.push_back(c.order.back());
    EXPECT_EQ(backwards, expected);
  }
  EXPECT_TRUE(pressed.empty());
}

TEST_F(KeyboardTest, EnterAndSpacePressWhatTheFocusSays) {
  struct PressCase {
    const char* name;
    Word key;
    const char* focus;  // nullptr for none
    bool play_button_hidden;
    std::vector<std::string> pressed;
  };
  const PressCase cases[] = {
      {"EnterWithoutFocus", VK_RETURN, nullptr, false, {"Button1"}},
      {"EnterOnThePlayButton", VK_RETURN, "Button1", false, {"Button1"}},
      {"EnterOnAnotherButton", VK_RETURN, "Button3", false, {"Button3"}},
      {"EnterOnACheckBox", VK_RETURN, "CheckBox1", false, {"Button1"}},
      {"EnterWithThePlayButtonHidden", VK_RETURN, "CheckBox2", true, {}},
      {"SpaceOnAButton", VK_SPACE, "Button2", false, {"Button2"}},
      {"SpaceOnACheckBox", VK_SPACE, "CheckBox2", false, {"CheckBox2"}},
      {"SpaceWithoutFocus", VK_SPACE, nullptr, false, {}},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    ShowAll();
    if (c.play_button_hidden) form.Button1->Hide();
    form.SetActiveControl(c.focus == nullptr ? nullptr : Named(c.focus));
    pressed.clear();
    Key(c.key);
    EXPECT_EQ(pressed, c.pressed);
  }
  EXPECT_TRUE(form.CheckBox2->Checked()) << "space toggles a focused check box";
}

TEST_F(KeyboardTest, LettersPressTheShownControlWithThatAccelerator) {
  struct LetterCase {
    const char* name;
    TShiftState shift;
    char32_t character;
    const char* focus;  // nullptr for none
    std::vector<std::string> pressed;
  };
  const LetterCase cases[] = {
      {"AltWithoutFocus", ssAlt, U'j', nullptr, {"Button1"}},
      {"AltUpperCase", ssAlt | ssShift, U'J', nullptr, {"Button1"}},
      {"AltOnAnotherButton", ssAlt, U'q', "Button2", {"Button3"}},
      {"PlainOnAButton", 0, U'o', "Button3", {"Button2"}},
      {"PlainOnACheckBox", 0, U'j', "CheckBox1", {"Button1"}},
      {"PlainWithoutFocus", 0, U'j', nullptr, {"Button1"}},
      {"Ctrl", ssCtrl, U'j', "Button3", {}},
      {"HiddenButton", ssAlt, U'a', nullptr, {}},
      {"NoSuchLetter", ssAlt, U'x', nullptr, {}},
      {"ASizeButtonHasNoLetter", ssAlt, U'-', nullptr, {}},
      {"TheHelpLabelsLetter", ssAlt, U'?', nullptr, {}},
  };
  for (const LetterCase& c : cases) {
    SCOPED_TRACE(c.name);
    form.CheckBox1->Show();
    form.SetActiveControl(c.focus == nullptr ? nullptr : Named(c.focus));
    pressed.clear();
    Type(c.character, c.shift);
    EXPECT_EQ(pressed, c.pressed);
  }
  EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(KeyboardTest, TheLetterFollowsTheCaption) {
  struct CaptionCase {
    const char* control;
    const char* caption;
    char32_t character;
  };
  const CaptionCase cases[] = {
      {"Button1", "&Stop!", U's'}, {"Button1", "Re&jouer", U'j'}, {"Button2", "&Fermer", U'f'},
      {"Button4", "&<<", U'<'},    {"Button5", ">&>", U'>'},      {"Button6", "P&ause", U'a'},
      {"Button4", "&--", U'-'},    {"Button5", "+&+", U'+'},
  };
  for (const CaptionCase& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " " + c.caption);
    TControl* control = Named(c.control);
    const std::string old_caption = control->Caption();
    const bool was_visible = control->Visible();
    control->SetCaption(c.caption);
    control->Show();
    pressed.clear();
    Type(c.character, ssAlt);
    EXPECT_EQ(pressed, std::vector<std::string>{c.control});
    control->Hide();
    pressed.clear();
    Type(c.character, ssAlt);
    EXPECT_EQ(pressed, std::vector<std::string>{}) << "hidden";
    control->SetCaption(old_caption);
    control->SetVisible(was_visible);
  }
}

namespace {
std::function<void(TForm1&)> Keys(std::vector<Stroke> strokes) {
  return [strokes](TForm1& form) { Type(form, strokes); };
}
// From the start: the demonstration opened, its button keeping the focus, and
// a mode chosen, the focus left on the mode's check box.
const std::vector<Stroke> kContinuous = {Typed(U'o'), kBacktab, kBacktab, kSpace};
const std::vector<Stroke> kStepByStep = {Typed(U'o'), kBacktab, kSpace};

struct HiddenFocusCase {
  const char* name;
  std::vector<Stroke> before;  // puts the focus on the control
  const char* focused;
  std::function<void(TForm1&)> hiding;  // hides or disables it
  const char* focus_after;              // the next shown control in tab order
  char32_t letter;
  std::function<bool(const TForm1&)> letter_pressed;
};

const HiddenFocusCase kHiddenFocusCases[] = {
    {"TheDemonstrationOpens",
     {},
     "Button1",
     Keys({Typed(U'o')}),
     "Button2",
     U'f',
     [](const TForm1& f) { return f.Button2->Caption() == "S&olution"; }},
    {"TheGameStopsOnTheBoard",
     {Typed(U'j'), kTab},
     "Label17",
     Keys({kEnter}),
     "Button1",
     U'j',
     [](const TForm1& f) { return f.Button1->Caption() == "&Stop!"; }},
    {"ShrinkingParksTheBoard", Times(3, kTab), "Button7", Keys(Times(5, kSpace)), "Button8", U'j',
     [](const TForm1& f) { return f.Button1->Caption() == "&Stop!"; }},
    {"GrowingReachesFullSizeStaysInThePanel", Then({kF2}, Times(4, kTab)), "Button8",
     Keys({kSpace}), "Button7", U'o',
     [](const TForm1& f) { return f.Button2->Caption() == "&Fermer"; }},
    {"TheDemonstrationCloses", kStepByStep, "CheckBox2", Keys({Typed(U'f')}), "Button2", U'j',
     [](const TForm1& f) { return f.Button1->Caption() == "&Stop!"; }},
    {"TheLastStepHidesForward", Then(kStepByStep, Then(Times(61, Typed(U'>')), Times(4, kTab))),
     "Button5", Keys({kSpace}), "Button7", U'<',
     [](const TForm1& f) { return f.Demo().step == 61; }},
    {"TheFirstStepHidesBack", Then(kStepByStep, Then({Typed(U'>')}, Times(3, kTab))), "Button4",
     Keys({kSpace}), "Button5", U'>', [](const TForm1& f) { return f.Demo().step == 1; }},
    // The step buttons take the place of the speed buttons. In the window a
    // key or a mouse press focuses the box before it is chosen, so these rows
    // only guard the rule for a click that leaves the focus where it is, as
    // the component layer allows.
    {"StepByStepHidesPause", Then(kContinuous, Times(6, kTab)), "Button6",
     [](TForm1& f) { f.CheckBox2->Click(); }, "Button7", U'>',
     [](const TForm1& f) { return f.Demo().step == 1; }},
    {"StepByStepAtTheStartHidesSlower", Then(kContinuous, Times(4, kTab)), "Button4",
     [](TForm1& f) { f.CheckBox2->Click(); }, "Button5", U'>',
     [](const TForm1& f) { return f.Demo().step == 1; }},
};

void PrintTo(const HiddenFocusCase& c, std::ostream* os) {
  *os << c.name;
}

class HiddenFocusTest : public FormTest, public ::testing::WithParamInterface<HiddenFocusCase> {};
}  // namespace

// Every way the game hides the focused control: the focus moves on to the next
// control in tab order that shows, so that the keys always have somewhere to
// go, Enter presses the focused button, and a letter still presses its shown
// control.
TEST_P(HiddenFocusTest, TheFocusMovesOnAndLettersStillWork) {
  const HiddenFocusCase& c = GetParam();
  Type(form, c.before);
  ASSERT_EQ(NameOf(form.ActiveControl()), c.focused);

  c.hiding(form);
  EXPECT_EQ(NameOf(form.ActiveControl()), c.focus_after);
  EXPECT_EQ(NameOf(form.EnterButton()), c.focus_after);
  Type(form, {Typed(c.letter)});
  EXPECT_TRUE(c.letter_pressed(form)) << "the letter " << static_cast<char>(c.letter);
}

INSTANTIATE_TEST_SUITE_P(Hidings, HiddenFocusTest, ::testing::ValuesIn(kHiddenFocusCases),
                         CaseName{});

// The one hiding that does not hand the focus on in tab order: a game started from "S&olution"
// puts it on the board, so that Enter still stops the game and never quits.
TEST_F(FormTest, AGameStartedFromTheSolutionButtonTakesTheFocusToTheBoard) {
  Type(form, {kTab});
  ASSERT_EQ(form.ActiveControl(), form.Button2);
  Type(form, {Typed(U'j')});
  EXPECT_EQ(form.ActiveControl(), form.Hole(TForm1::CenterHole));
  EXPECT_EQ(form.EnterButton(), form.Button1);
  Type(form, {kEnter});
  EXPECT_EQ(form.Button1->Caption(), "Re&jouer");
}

// The game never disables a button, but the rule holds all the same.
TEST_F(FormTest, ADisabledButtonHandsTheFocusOn) {
  Key(VK_TAB);
  ASSERT_EQ(form.ActiveControl(), form.Button2);
  form.Button2->SetEnabled(false);
  EXPECT_EQ(form.ActiveControl(), form.Button3);
  form.Button2->SetEnabled(true);
  EXPECT_EQ(form.ActiveControl(), form.Button3) << "the focus does not come back by itself";

  for (const auto& control : form.Controls()) control->SetEnabled(false);
  EXPECT_EQ(form.ActiveControl(), nullptr) << "no control can take it: the window holds it";
}

#include <string>
#include <vector>

#include "form_fixture.h"

namespace {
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

  std::string FocusName() const {
    return form.ActiveControl() == nullptr ? "none" : form.ActiveControl()->Name();
  }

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
      {"PlainWithoutFocus", 0, U'j', nullptr, {}},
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

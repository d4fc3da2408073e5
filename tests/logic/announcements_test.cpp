// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told after each key that no control's name says: one announcement for
// the key, in the words a blind player hears.
#include <string>
#include <vector>

#include "form/solution.h"
#include "form_fixture.h"
#include "keystrokes.h"

namespace {
const std::vector<Stroke> kOnTheBoard = {Typed(U'j'), kTab};  // the cursor on d4, empty
const Stroke kEscape{VK_ESCAPE, 0};
const Stroke kPegsLeft = Typed(U'p');
const std::vector<Stroke> kPickF4 = {kRight, kRight, kSpace};
const std::vector<Stroke> kJumpF4ToD4 = Then(kPickF4, {kLeft, kLeft, kSpace});

// Types every stroke, and expects the last one to have said exactly one thing.
std::string SaidByTheLastKey(TForm1& form, std::vector<Stroke> strokes) {
  const Stroke last = strokes.back();
  strokes.pop_back();
  Type(form, strokes);
  const unsigned before = form.AnnouncementCount();
  Type(form, {last});
  EXPECT_EQ(form.AnnouncementCount(), before + 1);
  return form.LastAnnouncement();
}
}  // namespace

TEST(Announcements, EachKeyOfAGameSaysWhatItDid) {
  struct Case {
    const char* name;
    std::vector<Stroke> strokes;
    std::string said;
    bool box;
  };
  const Case cases[] = {
      {"APick", kPickF4, "f4, pion choisi", false},
      {"AJumpWhole", kJumpF4ToD4, "f4 en d4, e4 pris, 31 pions", false},
      {"ARefusedMoveBeforeItsBox", Then(kPickF4, {kUp, kSpace}), "Refusé : f4 en f3", true},
      {"AnEmptyHoleBeforeItsBox", {kSpace}, "Refusé : d4 est vide", true},
      {"EscapeDropsThePick", Then(kPickF4, {kEscape}), "f4 n'est plus choisi", false},
      {"EscapeWithNothingPicked", {kEscape}, "Aucun pion choisi", false},
      {"ThePegsLeftAtTheStart", {kPegsLeft}, "32 pions", false},
      {"ThePegsLeftAfterAJump", Then(kJumpF4ToD4, {kPegsLeft}), "31 pions", false},
      {"AShrinkStep", {Stroke{VK_F2, 0}}, "Taille 4 sur 5", false},
      {"TheBoardParked", Then(std::vector<Stroke>(4, Stroke{VK_F2, 0}), {Stroke{VK_F2, 0}}),
       "Plateau rangé", false},
      {"TheBoardBackFromTheEdge",
       Then(std::vector<Stroke>(5, Stroke{VK_F2, 0}), {Stroke{VK_F3, 0}}), "Taille 1 sur 5", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingPlatform platform;
    TForm1 form{platform};
    std::string said_as_the_box_opened;
    platform.inside_next_box.push_back([&] { said_as_the_box_opened = form.LastAnnouncement(); });
    EXPECT_EQ(SaidByTheLastKey(form, Then(kOnTheBoard, c.strokes)), c.said);
    ASSERT_EQ(platform.boxes.size(), c.box ? 1u : 0u);
    if (c.box) {
      EXPECT_EQ(said_as_the_box_opened, c.said);
    }
  }
}

// The mouse's pick is said as the keyboard's is, once: a mouse player's focus is not on the
// cell, whose new name a screen reader would otherwise not read.
TEST_F(FormTest, AMousePickIsSaidAsAKeyboardPick) {
  Type(form, kOnTheBoard);
  const unsigned before = form.AnnouncementCount();
  form.Hole(18)->Click();
  EXPECT_EQ(form.AnnouncementCount(), before + 1);
  EXPECT_EQ(form.LastAnnouncement(), "f4, pion choisi");
  EXPECT_EQ(form.LastAnnouncement(), form.Hole(18)->AccessibleName());
}

TEST_F(FormTest, EscapeLeavesThePegWhereItWasAndTheNextPickStartsAfresh) {
  Type(form, Then(kOnTheBoard, kPickF4));
  Tick();  // the pick blinks off
  Type(form, {kEscape});
  EXPECT_EQ(BoardPicture(form), kStartPicture);
  EXPECT_EQ(form.Hole(18)->AccessibleName(), "f4, pion");
  Type(form, {kLeft, kLeft, kSpace});  // d4, empty: a first pick, refused
  EXPECT_EQ(form.LastAnnouncement(), "Refusé : d4 est vide");
}

TEST_F(FormTest, ThePegsLeftAreCountedAsTheBoardShowsThem) {
  Type(form, {Typed(U'j')});
  SetBoard(form, kWonPicture);
  Type(form, {kPegsLeft});
  EXPECT_EQ(form.LastAnnouncement(), "1 pion");
  Type(form, {Typed(U's'), kPegsLeft});  // the verdict's count, after the game
  EXPECT_EQ(form.LastAnnouncement(), "1 pion");
}

// Stopped from the board, by its letter or by Enter, the game leaves the focus on the play
// button: Enter plays again.
TEST(Announcements, AfterStopEnterPlaysAgain) {
  for (const Stroke stop : {Typed(U's'), kEnter}) {
    RecordingPlatform platform;
    TForm1 form{platform};
    Type(form, Then(kOnTheBoard, {stop}));
    EXPECT_EQ(form.ActiveControl(), form.Button1);
    EXPECT_EQ(form.Button1->Caption(), "Re&jouer");
    Type(form, {kEnter});
    EXPECT_EQ(form.Button1->Caption(), "&Stop!");
  }
}

TEST(Announcements, EachKeyOfTheDemonstrationSaysWhatItDid) {
  struct Case {
    const char* name;
    TCheckBox* TForm1::*mode;
    std::vector<Stroke> strokes;
    std::string said;
  };
  const Stroke forward = Typed(U'>');
  const Stroke back = Typed(U'<');
  const Stroke faster = Typed(U'+');
  const Stroke slower = Typed(U'-');
  const Stroke pause = Typed(U'a');
  const Case cases[] = {
      {"APick", &TForm1::CheckBox2, {forward}, "Coup 1 sur 62 : f4 choisi"},
      {"AJump", &TForm1::CheckBox2, {forward, forward}, "Coup 2 sur 62 : f4 en d4, e4 pris"},
      {"AJumpUndone",
       &TForm1::CheckBox2,
       {forward, forward, back},
       "Retour au coup 1 sur 62 : d4 en f4, e4 remis"},
      {"APickUndone",
       &TForm1::CheckBox2,
       {forward, back},
       "Retour au coup 0 sur 62 : f4 n'est plus choisi"},
      {"TheEnd", &TForm1::CheckBox2, Times(kSolutionSteps, forward),
       "Coup 62 sur 62 : b4 en d4, c4 pris, fin de la solution"},
      {"Faster", &TForm1::CheckBox1, {faster}, "Vitesse 4 sur 5"},
      {"TheFastest", &TForm1::CheckBox1, Times(3, faster), "Vitesse 5 sur 5, la plus rapide"},
      {"Slower", &TForm1::CheckBox1, {slower}, "Vitesse 2 sur 5"},
      {"TheSlowest", &TForm1::CheckBox1, Times(3, slower), "Vitesse 1 sur 5, la plus lente"},
      {"Paused", &TForm1::CheckBox1, {pause}, "En pause"},
      {"Resumed", &TForm1::CheckBox1, {pause, pause}, "Reprise"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingPlatform platform;
    TForm1 form{platform};
    Type(form, {Typed(U'o')});
    (form.*c.mode)->Click();
    EXPECT_EQ(SaidByTheLastKey(form, c.strokes), c.said);
  }
}

// At the fastest speed a step comes with every tick: only the jumps are told, one announcement
// each, and nothing once the solution has ended or while it is paused.
TEST_F(FormTest, TheContinuousDemonstrationTellsEachJumpOnce) {
  Type(form, {Typed(U'o')});
  form.CheckBox1->Click();
  Type(form, Times(2, Typed(U'+')));
  const unsigned before = form.AnnouncementCount();
  Tick(kSolutionSteps);
  EXPECT_EQ(form.Demo().step, kSolutionSteps);
  EXPECT_EQ(form.AnnouncementCount(), before + kSolutionSteps / 2);
  EXPECT_EQ(form.LastAnnouncement(), "Coup 62 sur 62 : b4 en d4, c4 pris, fin de la solution");
  Tick(20);
  EXPECT_EQ(form.AnnouncementCount(), before + kSolutionSteps / 2);

  form.Button2->Click();  // closed and opened again: from the start, one pause
  Type(form, {Typed(U'o')});
  form.CheckBox1->Click();
  Type(form, {Typed(U'a')});
  const unsigned paused = form.AnnouncementCount();
  Tick(20);
  EXPECT_EQ(form.AnnouncementCount(), paused);
}

// Pause stays down while the demonstration stands still, its caption the same, and comes up
// when the demonstration closes.
TEST_F(FormTest, PauseIsDownWhileTheDemonstrationStandsStill) {
  Type(form, {Typed(U'o')});
  form.CheckBox1->Click();
  Type(form, {Typed(U'a')});
  EXPECT_TRUE(form.Button6->Down());
  EXPECT_EQ(form.Button6->Caption(), "P&ause");
  const std::int32_t step = form.Demo().step;
  Tick(8);
  EXPECT_EQ(form.Demo().step, step);
  Type(form, {Typed(U'f')});  // Fermer
  EXPECT_FALSE(form.Button6->Down());
}

// The buttons drawn as symbols keep them as captions and are named by what they do, in both
// demonstration modes.
TEST_F(FormTest, TheSymbolButtonsAreNamedByWhatTheyDo) {
  struct Named {
    const TButton* button;
    const char* caption;
    const char* name;
  };
  auto expect = [](const std::vector<Named>& buttons) {
    for (const Named& b : buttons) {
      EXPECT_EQ(b.button->Caption(), b.caption) << b.button->Name();
      EXPECT_EQ(b.button->AccessibleName(), b.name) << b.button->Name();
    }
  };
  expect({{form.Button7, "-", "Réduire le plateau"}, {form.Button8, "+", "Agrandir le plateau"}});
  Type(form, {Typed(U'o')});
  form.CheckBox1->Click();
  expect({{form.Button4, "&--", "Plus lent"}, {form.Button5, "+&+", "Plus vite"}});
  form.CheckBox2->Click();
  expect({{form.Button4, "&<<", "Pas précédent"}, {form.Button5, ">&>", "Pas suivant"}});
  form.CheckBox1->Click();
  expect({{form.Button4, "&--", "Plus lent"}, {form.Button5, "+&+", "Plus vite"}});
}

// The celebration steps the board's size on every tick: the size is the player's to hear, not a
// word a tick.
TEST_F(FormTest, TheCelebrationPulsesInSilence) {
  form.StartCelebration();
  const unsigned before = form.AnnouncementCount();
  for (int tick = 0; tick < 12; ++tick) form.CelebrationTick();
  form.StopCelebration();
  EXPECT_EQ(form.AnnouncementCount(), before);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>
#include <string>
#include <vector>

#include "case_name.h"
#include "form_fixture.h"
#include "form_internals.h"

namespace {
// These tests play games against a clock that moves only when a tick is delivered by hand, and
// check the caption, the verdict and the notice shown at 59:59. Button1 starts a game, ticks
// advance it at four to the second, and a second click stops it and writes the verdict. The
// recording platform can run a callback while a message box is open, which is how ticks, stops and
// new games are made to happen inside a tick that is still waiting for the notice to close.
// Seconds start at -1, and the tick count outlives a game, so the moment of the first advance
// depends on what was played before.
constexpr const char* kNoticeText = "Vous avez dépassé le temps imparti ; soit une heure";
constexpr const char* kNoticeTitle = "Message de Vormaline";
constexpr const char* kScoreCaption = "Vormaline - Classique - scor";

// The verdict texts end just before the time, which each test appends in the form the clock should
// have reached.
constexpr const char* kPerfect = "Bravo!!!\nVous êtes un vrai vormaline\nVotre temps est de ";
constexpr const char* kOffCentre =
    "Bravo!!!\n...Mais pour être un vrai vormaline, il faut terminer avec un pion au "
    "centre\nVotre temps est de ";

std::string Clock(const std::string& text) {
  return "Vormaline - [Jeu] - " + text;
}

// The count is put in as it stands, with no special wording for zero: an empty board reads "Il
// vous reste 0 pions".
std::string PegsLeft(int pegs) {
  return "Que s'est-il passé ?\nIl vous reste " + std::to_string(pegs) +
         " pions au lieu d'un au centre...\nVotre temps est de ";
}

class TimedGameTest : public FormTest {
 protected:
  void Play() { form.Button1->Click(); }
  // From a fresh window: the first tick shows 00:00, each fourth tick after it
  // one second more.
  void PlayFor(int seconds) { Tick(1 + 4 * seconds); }
  // A game under way, one tick before the advance to 59:59.
  void PlayToJustBeforeTheHour() {
    Play();
    Tick();
    // Setting the clock directly avoids the 14,393 ticks it takes to play to 59:58.
    FormInternals::Minutes(form) = 59;
    FormInternals::Seconds(form) = 58;
    // The first tick left the count at 1, so three more bring it to 4, and the next tick advances
    // the clock.
    Tick(3);
    // A failed assertion here leaves only this helper; the calling test goes on.
    ASSERT_EQ(form.Clock().ticks, 4);
  }
};
}  // namespace

struct ClockCase {
  int seconds;
  const char* caption_clock;
  const char* verdict_time;
};

class ClockTimeTest : public TimedGameTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ClockTimeTest, CaptionAndVerdictShowTheTimePlayed) {
  const ClockCase& c = GetParam();
  Play();
  // Starting a game does not write the clock: the resting caption stays until the first tick.
  EXPECT_EQ(form.Caption(), "Vormaline - Classique");
  PlayFor(c.seconds);
  EXPECT_EQ(form.Caption(), Clock(c.caption_clock));

  form.Button1->Click();
  EXPECT_EQ(form.Caption(), kScoreCaption);
  // No move was made, so all 32 pegs are still there.
  EXPECT_EQ(form.Label34->Caption(), PegsLeft(32) + c.verdict_time);

  // Taken after the stop, to show that later ticks neither change the caption nor add to the
  // count.
  const int ticks_left = form.Clock().ticks;
  Tick(9);
  EXPECT_EQ(form.Caption(), kScoreCaption) << "the clock stops with the game";
  EXPECT_EQ(form.Clock().ticks, ticks_left);
}

// The caption pads minutes to two digits and the verdict does not, so 549 seconds read 09:09 and
// 9:09. There is no hours field: 6005 seconds are 100 * 60 + 5 and read 100:05.
INSTANTIATE_TEST_SUITE_P(
    Times, ClockTimeTest,
    ::testing::Values(ClockCase{0, "00:00", "0:00"}, ClockCase{59, "00:59", "0:59"},
                      ClockCase{549, "09:09", "9:09"}, ClockCase{65, "01:05", "1:05"},
                      ClockCase{607, "10:07", "10:07"}, ClockCase{6005, "100:05", "100:05"}),
    [](const auto& test) { return "Seconds" + std::to_string(test.param.seconds); });

TEST_F(TimedGameTest, StoppedBeforeTheClockFirstAdvancesTheVerdictReadsNoTime) {
  Play();
  form.Button1->Click();
  // The clock still holds its starting value of -1, which the verdict must show as 0:00 and not as
  // a negative time.
  EXPECT_EQ(form.Clock().seconds, -1);
  EXPECT_EQ(form.Label34->Caption(), PegsLeft(32) + "0:00");
}

TEST_F(TimedGameTest, TheHourNoticeComesOnceAndTheClockCountsOnPastAHundredMinutes) {
  std::string caption_behind_notice;
  // Runs while the notice is open: the clock already stands at 59:59, but the caption has not been
  // rewritten yet.
  platform.inside_next_box.push_back([&] {
    caption_behind_notice = form.Caption();
    EXPECT_EQ(form.Clock().minutes, 59);
    EXPECT_EQ(form.Clock().seconds, 59);
  });
  Play();
  // That is 3598 seconds, or 1 + 4 * 3598 = 14,393 ticks, all without a notice.
  PlayFor(59 * 60 + 58);
  EXPECT_TRUE(platform.boxes.empty());
  EXPECT_EQ(form.Caption(), Clock("59:58"));

  Tick(4);
  ASSERT_EQ(platform.boxes.size(), 1u);
  EXPECT_EQ(platform.boxes[0].text, kNoticeText);
  EXPECT_EQ(platform.boxes[0].title, kNoticeTitle);
  EXPECT_EQ(caption_behind_notice, Clock("59:58")) << "the notice comes before the caption";
  EXPECT_EQ(form.Caption(), Clock("59:59"));

  Tick(4);
  EXPECT_EQ(form.Caption(), Clock("60:00"));
  Tick(4);
  EXPECT_EQ(form.Caption(), Clock("60:01"));
  // From 60:01 to 100:00 there are 6000 - 3600 - 1 = 2399 seconds, of four ticks each.
  Tick(4 * (100 * 60 - 60 * 60 - 1));
  EXPECT_EQ(form.Caption(), Clock("100:00"));
  // Still the one box from 59:59: passing the hour brings no second notice, and the game goes on.
  EXPECT_EQ(platform.boxes.size(), 1u);
  EXPECT_EQ(form.Button1->Caption(), "&Stop!");
}

// The tick count within the second is kept from one game to the next.
class CarriedTicksTest : public TimedGameTest, public ::testing::WithParamInterface<int> {};

TEST_P(CarriedTicksTest, FirstAdvanceOfTheNextGameComesEarlier) {
  const int ticks_in_first_game = GetParam();
  Play();
  Tick(ticks_in_first_game);
  form.Button1->Click();
  ASSERT_EQ(form.Clock().ticks, ticks_in_first_game);

  form.Button1->Click();
  // A new game sets the time back but not the tick count. From -1, the first advance gives 00:00.
  EXPECT_EQ(form.Clock().seconds, -1);
  EXPECT_EQ(form.Clock().minutes, 0);
  // The advance comes on the tick that finds the count at 4. With 3 carried over, one tick brings
  // it to 4 and the second advances, so 5 - 3 = 2.
  const int first_advance = 5 - ticks_in_first_game;
  // With 4 ticks carried over this delivers none, and the very next tick advances.
  Tick(first_advance - 1);
  EXPECT_EQ(form.Caption(), "Vormaline - Classique");
  Tick();
  EXPECT_EQ(form.Caption(), Clock("00:00"));
  EXPECT_EQ(form.Clock().seconds, 0);
}

INSTANTIATE_TEST_SUITE_P(TicksLeft, CarriedTicksTest, ::testing::Values(1, 2, 3, 4),
                         [](const auto& test) { return std::to_string(test.param); });

TEST_F(TimedGameTest, ReplayStartsFromTheStartingPositionAndAClockNotYetShown) {
  Play();
  // Hole 4 jumps over hole 9 into the empty centre, 16, which leaves the 31 pegs the verdict
  // reports. The replay then has a changed board to put back.
  ClickHole(4);
  ClickHole(16);
  PlayFor(70);
  form.Button1->Click();
  ASSERT_EQ(form.Label34->Caption(), PegsLeft(31) + "1:10");
  ASSERT_EQ(form.Button1->Caption(), "Re&jouer");
  ASSERT_TRUE(form.Button2->Visible());

  form.Button1->Click();
  EXPECT_EQ(form.Button1->Caption(), "&Stop!");
  // The demonstration button is out of reach while a game is under way.
  EXPECT_FALSE(form.Button2->Visible());
  EXPECT_EQ(BoardPicture(form), kStartPicture);
  EXPECT_EQ(form.Clock().seconds, -1);
  EXPECT_EQ(form.Clock().minutes, 0);
  EXPECT_EQ(form.Caption(), "Vormaline - Classique");
  for (const TLabel* cell : form.HoleCells()) EXPECT_TRUE(cell->Enabled()) << cell->Name();
}

// Ticks delivered while the notice is open run the whole dispatch; the waiting
// call then writes the clock as it stands and adds its own tick.
struct NoticeReentryCase {
  int ticks_inside;
  const char* clock_after;
  int clock_ticks_after;
  int ticks_to_next_advance;
  const char* next_clock;
};

class NoticeReentryTest : public TimedGameTest,
                          public ::testing::WithParamInterface<NoticeReentryCase> {};

TEST_P(NoticeReentryTest, ClockKeepsCountingInsideAndAfterTheNotice) {
  const NoticeReentryCase& c = GetParam();
  PlayToJustBeforeTheHour();
  // Ticks delivered inside the notice are handled in full before the waiting call resumes.
  platform.inside_next_box.push_back([&] { Tick(c.ticks_inside); });
  Tick();
  ASSERT_EQ(platform.boxes.size(), 1u);
  EXPECT_EQ(form.Caption(), Clock(c.clock_after));
  EXPECT_EQ(form.Clock().ticks, c.clock_ticks_after);

  // Stops one tick short of the next advance, to show that it does not come early.
  Tick(c.ticks_to_next_advance - 1);
  EXPECT_EQ(form.Caption(), Clock(c.clock_after));
  Tick();
  EXPECT_EQ(form.Caption(), Clock(c.next_clock));
  EXPECT_EQ(platform.boxes.size(), 1u);
}

// Four ticks inside advance the clock to 60:00 and leave the count at 4. The waiting call adds its
// own for 5, and the next tick advances to 60:01. Six inside advance it twice and leave 2, so the
// count ends at 3 and the next advance is two ticks away.
INSTANTIATE_TEST_SUITE_P(TicksInside, NoticeReentryTest,
                         ::testing::Values(NoticeReentryCase{0, "59:59", 1, 4, "60:00"},
                                           NoticeReentryCase{4, "60:00", 5, 1, "60:01"},
                                           NoticeReentryCase{6, "60:01", 3, 2, "60:02"}),
                         [](const auto& test) { return std::to_string(test.param.ticks_inside); });

// A game stopped behind the notice keeps the caption that the stop, or what
// came after it, wrote; the waiting tick neither writes nor counts.
struct StoppedBehindNoticeCase {
  const char* name;
  std::function<void(TForm1&)> inside;
  const char* caption;
};

class StoppedBehindNoticeTest : public TimedGameTest,
                                public ::testing::WithParamInterface<StoppedBehindNoticeCase> {};

TEST_P(StoppedBehindNoticeTest, WaitingTickLeavesCaptionAndCountAlone) {
  const StoppedBehindNoticeCase& c = GetParam();
  PlayToJustBeforeTheHour();
  // A value the count is not expected to take, so the final comparison fails if the notice never
  // ran its callback.
  int clock_ticks_before_close = -100;
  platform.inside_next_box.push_back([&] {
    c.inside(form);
    // Read last, just before the notice closes, so any difference afterwards comes from the
    // waiting tick.
    clock_ticks_before_close = form.Clock().ticks;
  });
  Tick();
  ASSERT_EQ(platform.boxes.size(), 1u);
  EXPECT_EQ(form.Caption(), c.caption);
  EXPECT_EQ(form.Clock().ticks, clock_ticks_before_close);
}

INSTANTIATE_TEST_SUITE_P(
    WhatFollowedTheStop, StoppedBehindNoticeTest,
    ::testing::Values(StoppedBehindNoticeCase{"Stopped", [](TForm1& f) { f.Button1->Click(); },
                                              kScoreCaption},
                      StoppedBehindNoticeCase{"StoppedThenTicks",
                                              [](TForm1& f) {
                                                f.Button1->Click();
                                                for (int i = 0; i < 3; ++i) f.Timer1->Tick();
                                              },
                                              kScoreCaption},
                      StoppedBehindNoticeCase{"NewGameClockNotYetAdvanced",
                                              [](TForm1& f) {
                                                // Stop, then start again. A game is under way once
                                                // more when the notice closes, so finding a game
                                                // running is not enough for the waiting tick: it
                                                // must know that its own game has ended.
                                                f.Button1->Click();
                                                f.Button1->Click();
                                              },
                                              "Vormaline - Classique"},
                      StoppedBehindNoticeCase{"NewGame",
                                              [](TForm1& f) {
                                                f.Button1->Click();
                                                f.Button1->Click();
                                                // The new game has already written 00:00, and the
                                                // waiting tick must not put the old game's 59:59
                                                // over it.
                                                for (int i = 0; i < 2; ++i) f.Timer1->Tick();
                                              },
                                              "Vormaline - [Jeu] - 00:00"},
                      StoppedBehindNoticeCase{"Demonstration",
                                              [](TForm1& f) {
                                                // The stop has to come first, because Button2 is
                                                // hidden during a game.
                                                f.Button1->Click();
                                                f.Button2->Click();
                                              },
                                              "Vormaline - Solution"}),
    CaseName{});

TEST_F(TimedGameTest, VerdictOfAGameStoppedBehindTheNoticeShowsTheHour) {
  PlayToJustBeforeTheHour();
  platform.inside_next_box.push_back([&] { form.Button1->Click(); });
  Tick();
  // The clock advances before the notice opens, so the verdict reads 59:59 although the caption
  // never showed that time.
  EXPECT_EQ(form.Label34->Caption(), PegsLeft(32) + "59:59");
  EXPECT_EQ(form.Button1->Caption(), "Re&jouer");
}

struct VerdictCase {
  const char* name;
  std::string_view picture;
  int blinks;  // ticks after the picture is set: 1 leaves a waiting pick in its off phase
  std::string verdict;
  bool celebrates;
};

class VerdictTest : public TimedGameTest, public ::testing::WithParamInterface<VerdictCase> {};

TEST_P(VerdictTest, PegsAreCountedAndJudged) {
  const VerdictCase& c = GetParam();
  Play();
  Tick();  // 00:00; the next three ticks do not advance the clock
  // The picture replaces the board during the game, so a position can be judged without playing up
  // to it. A star marks a peg that is picked.
  SetBoard(form, c.picture);
  Tick(c.blinks);
  if (c.blinks == 1 && form.Picks().first >= 0) {
    // In this phase the picked cell shows no mark, so counting marks alone would miss its peg.
    ASSERT_EQ(form.Hole(form.Picks().first)->Caption(), "") << "the pick is in its off phase";
  }
  form.Button1->Click();

  EXPECT_EQ(form.Label34->Caption(), c.verdict + "0:00") << BoardPicture(form);
  EXPECT_EQ(form.Caption(), kScoreCaption);
  EXPECT_EQ(form.Button1->Caption(), "Re&jouer");
  EXPECT_TRUE(form.Button2->Visible());
  for (const TLabel* cell : form.HoleCells()) EXPECT_FALSE(cell->Enabled()) << cell->Name();
  // Only a single peg in the centre starts the celebration, which also hides Label39 and Button7.
  // In the other cases both stay visible.
  EXPECT_EQ(form.Celebration().on, c.celebrates);
  EXPECT_EQ(form.Label39->Visible(), !c.celebrates);
  EXPECT_EQ(form.Button7->Visible(), !c.celebrates);
  EXPECT_FALSE(form.Button8->Visible());
}

// A waiting pick counts as a peg in either phase. With one blinked off at hole 0 and another peg
// in the centre, only the centre peg is visible, yet the verdict is two pegs left and not a win.
// An empty board counts as zero left, not as a success.
INSTANTIATE_TEST_SUITE_P(
    Boards, VerdictTest,
    ::testing::Values(VerdictCase{"ThirtyTwoPegs", kStartPicture, 0, PegsLeft(32), false},
                      VerdictCase{"OneInTheCentre", kWonPicture, 0, kPerfect, true},
                      VerdictCase{"OneElsewhere",
                                  "..'''..\n..'''..\n'''''''\n'''''''\n''''''|\n..'''..\n..'''..\n",
                                  0, kOffCentre, false},
                      VerdictCase{"PickAloneInTheCentreOnPhase",
                                  "..'''..\n..'''..\n'''''''\n'''*'''\n'''''''\n..'''..\n..'''..\n",
                                  0, kPerfect, true},
                      VerdictCase{"PickAloneInTheCentreOffPhase",
                                  "..'''..\n..'''..\n'''''''\n'''*'''\n'''''''\n..'''..\n..'''..\n",
                                  1, kPerfect, true},
                      VerdictCase{"PickAloneElsewhereOffPhase",
                                  "..'''..\n..'''..\n'''''''\n'''''''\n'''''''\n..'''..\n..*''..\n",
                                  1, kOffCentre, false},
                      VerdictCase{"PickOffPhaseBesideTheCentrePeg",
                                  "..*''..\n..'''..\n'''''''\n'''|'''\n'''''''\n..'''..\n..'''..\n",
                                  1, PegsLeft(2), false},
                      VerdictCase{"NoPegAtAll",
                                  "..'''..\n..'''..\n'''''''\n'''''''\n'''''''\n..'''..\n..'''..\n",
                                  0, PegsLeft(0), false}),
    CaseName{});

// The character is 0 for Enter, which is sent by its key code alone.
struct KeyPress {
  Word key;
  char32_t character;
  const char* play_button_after;
};

struct PlayKeysCase {
  const char* name;
  std::vector<KeyPress> presses;
};

class PlayKeysTest : public TimedGameTest, public ::testing::WithParamInterface<PlayKeysCase> {};

TEST_P(PlayKeysTest, KeysPressThePlayButton) {
  int n = 0;
  for (const KeyPress& press : GetParam().presses) {
    Key(press.key, 0, press.character);
    // Checked after each press, because what a letter does depends on the caption the previous
    // press left.
    EXPECT_EQ(form.Button1->Caption(), press.play_button_after) << "press " << n;
    ++n;
  }
}

// Enter presses the button whatever it reads. A letter works only while it follows the ampersand
// in the current caption: S does nothing on "&Jouer", J starts the game, and a second J does
// nothing on "&Stop!".
INSTANTIATE_TEST_SUITE_P(Keys, PlayKeysTest,
                         ::testing::Values(PlayKeysCase{"Enter",
                                                        {{VK_RETURN, 0, "&Stop!"},
                                                         {VK_RETURN, 0, "Re&jouer"},
                                                         {VK_RETURN, 0, "&Stop!"}}},
                                           PlayKeysCase{"Accelerators",
                                                        {{'S', U's', "&Jouer"},
                                                         {'J', U'j', "&Stop!"},
                                                         {'J', U'j', "&Stop!"},
                                                         {'S', U's', "Re&jouer"},
                                                         {'S', U's', "Re&jouer"},
                                                         {'J', U'j', "&Stop!"}}}),
                         CaseName{});

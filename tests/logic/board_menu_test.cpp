// SPDX-License-Identifier: GPL-3.0-or-later
// The board's menu: what opens it and where, what it offers as it opens, what its items do, and
// what a greyed one says when it is chosen.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "case_name.h"
#include "form_fixture.h"
#include "moves.h"

namespace {
class ShownMenus : public PopupMenuPeer {
 public:
  void Changed(TProperty) override {}
  void Show(TPoint where, bool from_keyboard) override { shown.push_back({where, from_keyboard}); }
  struct Shown {
    TPoint where;
    bool from_keyboard;
  };
  std::vector<Shown> shown;
};

class BoardMenuTest : public FormTest {
 protected:
  BoardMenuTest() { form.PopupMenu1->SetPeer(&menus); }
  ~BoardMenuTest() override { form.PopupMenu1->SetPeer(nullptr); }
  void FocusBoard() { form.SetActiveControl(form.Hole(form.CursorHole())); }
  TPoint MiddleOf(std::string_view place) const {
    const TLabel& hole = *form.Hole(HoleNamed(place));
    return {hole.Left() + hole.Width() / 2, hole.Top() + hole.Height() / 2};
  }

  ShownMenus menus;
};

struct OfferCase {
  const char* name;
  const char* moves;  // from a new game
  bool undo, redo, hint;
};

const OfferCase kOffers[] = {
    {"ANewGame", "", false, false, true},
    {"AfterAJump", "f4d4", true, false, true},
    {"AfterAnUndo", "f4d4 ^Z", false, true, true},
    {"BetweenUndoAndRedo", "f4d4 e2e4 ^Z", true, true, true},
    {"AfterARedo", "f4d4 ^Z ^Y", true, false, true},
};

class BoardMenuOfferTest : public BoardMenuTest, public ::testing::WithParamInterface<OfferCase> {};
}  // namespace

TEST_P(BoardMenuOfferTest, OffersWhatCanBeDone) {
  const OfferCase& offer = GetParam();
  Play(form, std::string("J ") + offer.moves);
  FocusBoard();
  Key(VK_F10, ssShift);
  ASSERT_EQ(menus.shown.size(), 1u);
  EXPECT_EQ(form.Annuler1->Enabled, offer.undo);
  EXPECT_EQ(form.Retablir1->Enabled, offer.redo);
  EXPECT_EQ(form.Indice1->Enabled, offer.hint);
}

INSTANTIATE_TEST_SUITE_P(Offers, BoardMenuOfferTest, ::testing::ValuesIn(kOffers), CaseName());

namespace {
// How the menu is asked for: a key with the focus somewhere, or a right click that no control
// takes, at a point of the window.
enum class Ask { MenuKey, ShiftF10, F10Alone, RightClick };

struct OpeningCase {
  const char* name;
  const char* moves;  // "J" starts a game
  Ask ask;
  const char* focus;  // a place on the board, "Stop" for the play button, or "" to leave it
  TPoint click;       // for a right click; {0, 0} for the middle of `at`
  const char* at;     // the place it opens at, "click" for the click's point, "" for shut
};

// The full board's frame covers (174, 84) to (462, 372), its cells 37 pixels wide at a pitch of
// 40 from (180, 90).
const OpeningCase kOpenings[] = {
    {"TheMenuKeyOnTheBoardAtTheFocusedHole", "J", Ask::MenuKey, "c4", {}, "c4"},
    {"ShiftF10OnAButtonAtTheCursorsHole", "J", Ask::ShiftF10, "Stop", {}, "d4"},
    {"ShiftF10OnAButtonAtThePickedHole", "J f4", Ask::ShiftF10, "Stop", {}, "f4"},
    {"TheFocusedHoleBeforeThePickedOne", "J f4", Ask::MenuKey, "e4", {}, "e4"},
    {"F10AloneOpensNothing", "J", Ask::F10Alone, "c4", {}, ""},
    {"ARightClickInAGapBetweenHoles", "J", Ask::RightClick, "", {218, 250}, "click"},
    {"ARightClickOnTheFramesCorner", "J", Ask::RightClick, "", {174, 84}, "click"},
    {"ARightClickOnACutCorner", "J", Ask::RightClick, "", {462, 372}, "click"},
    {"ARightClickOffTheBoard", "J", Ask::RightClick, "", {173, 250}, ""},
    {"ARightClickRightOfTheBoard", "J", Ask::RightClick, "", {463, 250}, ""},
    {"ARightClickBelowTheBoard", "J", Ask::RightClick, "", {300, 373}, ""},
    {"OutsideAGameARightClickOnAHole", "", Ask::RightClick, "", {300, 250}, "click"},
    {"OutsideAGameTheMenuKey", "J J", Ask::MenuKey, "", {}, "d4"},
};

class BoardMenuOpeningTest : public BoardMenuTest,
                             public ::testing::WithParamInterface<OpeningCase> {};
}  // namespace

TEST_P(BoardMenuOpeningTest, OpensOverTheBoard) {
  const OpeningCase& opening = GetParam();
  Play(form, opening.moves);
  const std::string focus = opening.focus;
  if (focus == "Stop") form.SetActiveControl(form.Button1);
  if (focus.size() == 2) {  // on the cursor's row
    FocusBoard();
    const int to = HoleNamed(focus);
    for (int step = 0; step < 6 && form.CursorHole() != to; ++step) {
      Key(to < form.CursorHole() ? VK_LEFT : VK_RIGHT);
    }
    ASSERT_EQ(form.CursorHole(), to);
  }
  switch (opening.ask) {
    case Ask::MenuKey:
      Key(VK_APPS);
      break;
    case Ask::ShiftF10:
      Key(VK_F10, ssShift);
      break;
    case Ask::F10Alone:
      Key(VK_F10);
      break;
    case Ask::RightClick:
      form.ContextPopup(opening.click, false);
      break;
  }
  const std::string at = opening.at;
  if (at.empty()) {
    EXPECT_TRUE(menus.shown.empty());
    return;
  }
  ASSERT_EQ(menus.shown.size(), 1u);
  EXPECT_EQ(menus.shown[0].where, at == "click" ? opening.click : MiddleOf(at));
  EXPECT_EQ(menus.shown[0].from_keyboard, opening.ask != Ask::RightClick);
}

INSTANTIATE_TEST_SUITE_P(Openings, BoardMenuOpeningTest, ::testing::ValuesIn(kOpenings),
                         CaseName());

TEST_F(BoardMenuTest, ItsItemsActAndAGreyedOneSaysWhy) {
  Play(form, "J f4d4");
  FocusBoard();
  Key(VK_APPS);
  const std::string picture = BoardPicture(form);
  form.Retablir1->Click();
  EXPECT_EQ(form.LastAnnouncement(), "Rien à rétablir");
  EXPECT_EQ(BoardPicture(form), picture);
  form.Annuler1->Click();
  EXPECT_EQ(BoardPicture(form), kStartPicture);
  EXPECT_EQ(form.LastAnnouncement(), "Annulé : d4 en f4, e4 remis, 32 pions");
  Key(VK_APPS);
  form.Annuler1->Click();
  EXPECT_EQ(form.LastAnnouncement(), "Rien à annuler");
}

// Outside a game, as during the demonstration, every item is greyed, and says so.
TEST_F(BoardMenuTest, OutsideAGameEveryItemIsGreyedAndSaysThereIsNoGame) {
  for (const char* moves : {"", "J f4d4 J", "O"}) {
    Play(form, moves);
    form.ContextPopup(MiddleOf("d4"), false);
    for (const auto& item : form.PopupMenu1->Items()) {
      EXPECT_FALSE(item->Enabled) << moves << ": " << item->Caption();
      const std::string picture = BoardPicture(form);
      const unsigned said = form.AnnouncementCount();
      item->Click();
      EXPECT_EQ(form.AnnouncementCount(), said + 1);
      EXPECT_EQ(form.LastAnnouncement(), "Aucune partie en cours") << moves;
      EXPECT_EQ(BoardPicture(form), picture);
    }
  }
}

TEST_F(FormTest, TheBoardMenuIsUndoRedoAndTheHintWithTheirKeys) {
  std::vector<std::pair<std::string, std::string>> items;
  for (const auto& item : form.PopupMenu1->Items()) {
    items.emplace_back(item->Caption(), item->ShortCutText());
  }
  const std::vector<std::pair<std::string, std::string>> designed = {
      {"&Annuler", "Ctrl+Z"}, {"&Rétablir", "Ctrl+Y"}, {"&Indice", "i"}};
  EXPECT_EQ(items, designed);
  EXPECT_EQ(form.PopupMenu, form.PopupMenu1);
}

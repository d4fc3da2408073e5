// SPDX-License-Identifier: GPL-3.0-or-later
// The board's menu: what opens it, what it offers as it opens, and what its items do.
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
  void Show(const TControl& control, TPoint, bool from_keyboard) override {
    shown.push_back({&control, from_keyboard});
  }
  struct Shown {
    const TControl* over;
    bool from_keyboard;
  };
  std::vector<Shown> shown;
};

class BoardMenuTest : public FormTest {
 protected:
  BoardMenuTest() { form.PopupMenu1->SetPeer(&menus); }
  ~BoardMenuTest() override { form.PopupMenu1->SetPeer(nullptr); }
  void FocusBoard() { form.SetActiveControl(form.Hole(form.CursorHole())); }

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
  EXPECT_EQ(menus.shown[0].over, form.Hole(form.CursorHole()));
  EXPECT_TRUE(menus.shown[0].from_keyboard);
  EXPECT_EQ(form.Annuler1->Enabled, offer.undo);
  EXPECT_EQ(form.Retablir1->Enabled, offer.redo);
  EXPECT_EQ(form.Indice1->Enabled, offer.hint);
}

INSTANTIATE_TEST_SUITE_P(Offers, BoardMenuOfferTest, ::testing::ValuesIn(kOffers), CaseName());

TEST_F(BoardMenuTest, OpensFromTheMenuKeyAndARightClickButNotFromF10) {
  Play(form, "J");
  FocusBoard();
  Key(VK_F10);
  EXPECT_TRUE(menus.shown.empty());
  Key(VK_APPS);
  form.Hole(0)->ContextPopup({3, 4}, false);
  ASSERT_EQ(menus.shown.size(), 2u);
  EXPECT_TRUE(menus.shown[0].from_keyboard);
  EXPECT_EQ(menus.shown[1].over, form.Hole(0));
  EXPECT_FALSE(menus.shown[1].from_keyboard);
}

// Outside a game the cells are disabled, and the board is no tab stop.
TEST_F(BoardMenuTest, OutsideAGameTheBoardOpensNoMenu) {
  form.Hole(0)->ContextPopup({3, 4}, false);
  Play(form, "J J");
  form.Hole(0)->ContextPopup({3, 4}, false);
  Key(VK_APPS);
  EXPECT_TRUE(menus.shown.empty());
}

TEST_F(BoardMenuTest, ItsItemsActAndADisabledOneDoesNothing) {
  Play(form, "J f4d4");
  FocusBoard();
  Key(VK_APPS);
  const unsigned said = form.AnnouncementCount();
  form.Retablir1->Click();
  EXPECT_EQ(form.AnnouncementCount(), said);
  form.Annuler1->Click();
  EXPECT_EQ(BoardPicture(form), kStartPicture);
  EXPECT_EQ(form.LastAnnouncement(), "Annulé : d4 en f4, e4 remis, 32 pions");
}

TEST_F(FormTest, TheBoardMenuIsUndoRedoAndTheHintWithTheirKeys) {
  std::vector<std::pair<std::string, std::string>> items;
  for (const auto& item : form.PopupMenu1->Items()) {
    items.emplace_back(item->Caption(), item->ShortCutText());
  }
  const std::vector<std::pair<std::string, std::string>> designed = {
      {"&Annuler", "Ctrl+Z"}, {"&Rétablir", "Ctrl+Y"}, {"&Indice", "I"}};
  EXPECT_EQ(items, designed);
  for (const TLabel* cell : form.HoleCells()) EXPECT_EQ(cell->PopupMenu, form.PopupMenu1);
}

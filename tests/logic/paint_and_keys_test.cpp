// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "case_name.h"
#include "form_fixture.h"
#include "window_state.h"

namespace {
// Checks what the form paints and how it answers the help, size and quit controls. Painting goes
// to a canvas that stores each rectangle as a Drawn value, so a test compares whole lists, in
// drawing order, by the defaulted equality. The about box and label tests take a snapshot of the
// window before and after and expect no difference between them. The size keys are judged by the
// board's pitch, and quitting by the exit codes the platform records.
struct Drawn {
  TRect rect;
  TColor brush;
  TColor pen;
  int pen_width;
  bool operator==(const Drawn&) const = default;
};

// Colours are written in hexadecimal. That setting stays on the stream, so std::dec must follow or
// the pen width and later numbers would be printed in hexadecimal too.
void PrintTo(const Drawn& d, std::ostream* os) {
  *os << "(" << d.rect.Left << ", " << d.rect.Top << ")-(" << d.rect.Right << ", " << d.rect.Bottom
      << ") brush " << std::hex << d.brush << " pen " << d.pen << std::dec << " width "
      << d.pen_width;
}

class RecordingCanvas : public CanvasTarget {
 public:
  // Copies the brush and pen at the time of the call, as the form changes them between one
  // rectangle and the next.
  void Rectangle(const TCanvas& canvas, int x1, int y1, int x2, int y2) override {
    drawn.push_back({{x1, y1, x2, y2}, canvas.Brush.Color, canvas.Pen.Color, canvas.Pen.Width});
  }
  std::vector<Drawn> drawn;
};

// Uses a new canvas each time, so the list holds the rectangles of a single paint.
std::vector<Drawn> PaintOf(TForm1& form) {
  RecordingCanvas canvas;
  form.Paint(canvas);
  return canvas.drawn;
}

// Fixed coordinates: unlike the frame, this box stays in place at each board size.
const Drawn kSizePanelBox{{202, 390, 277, 415}, clYellow, clBlue, 0};

constexpr std::string_view kAboutHeading = "Vormaline - Classique V.01\n\n";
constexpr std::string_view kAboutHelp =
    "\nDéplacement : \nHorizontal ou vertical de 2 cases\nCliquer sur origine puis destination\n"
    "\tOrigine\tIntermdiaire\tDestination\nClick\t| (vert)\t| (vert)\t' (blanc\n"
    "Effet\t' (blanc)\t' (blanc)\t| (vert)\n\nTouches\tRaccourcis\nJouer\tj\nRejouer\tj\n"
    "Stop\ts\nSolution\to\nQuitter\tq\nAide\tF1\n\n"
    "Plateau\tTab (en partie)\nCurseur\tFlèches, Début, Fin\nClic\tEspace\n"
    "Lâcher le pion\tÉchap\nPions restants\tp\n"
    "Annuler\tCtrl+Z, Retour arrière\nRétablir\tCtrl+Y, Ctrl+Maj+Z\nIndice\ti\n"
    "Menu du plateau\tClic droit, Maj+F10, touche Menu";

// The text must start with the heading and end with the help before the part between them can be
// cut out by length. That part is checked only for its shape: three line breaks with one at the
// very end make exactly three lines.
void ExpectAboutBox(const ShownBox& box) {
  EXPECT_EQ(box.title, "A propos de Vormaline Classique");
  ASSERT_TRUE(box.text.starts_with(kAboutHeading)) << box.text;
  ASSERT_TRUE(box.text.ends_with(kAboutHelp)) << box.text;
  const std::string credits = box.text.substr(
      kAboutHeading.size(), box.text.size() - kAboutHeading.size() - kAboutHelp.size());
  EXPECT_EQ(std::count(credits.begin(), credits.end(), '\n'), 3) << credits;
  EXPECT_TRUE(credits.ends_with('\n')) << credits;
}
}  // namespace

// The frame is painted first and the yellow box second, and the order matters in the comparison.
// Hiding Label39 removes the yellow box and leaves the frame.
TEST_F(FormTest, TheFrameFollowsTheBoardAndTheYellowBoxTheSizeCaption) {
  for (const BoardSize& size : kBoardSizes) {
    SCOPED_TRACE(size.name);
    PlaceBoard(form, size.pitch, size.left, size.top);
    const Drawn frame{size.frame, clNavy, clBlue, 3};
    form.Label39->Show();
    EXPECT_EQ(PaintOf(form), (std::vector<Drawn>{frame, kSizePanelBox}));
    form.Label39->Hide();
    EXPECT_EQ(PaintOf(form), std::vector<Drawn>{frame});
  }
}

TEST_F(FormTest, F1AndTheTitleLabelsOpenTheAboutBoxAndChangeNothing) {
  struct Opener {
    const char* name;
    std::function<void()> open;
  };
  const Opener openers[] = {
      {"F1", [&] { Key(VK_F1); }},
      {"Shift+F1", [&] { Key(VK_F1, ssShift); }},
      {"Label35", [&] { form.Label35->Click(); }},
      {"Label36", [&] { form.Label36->Click(); }},
      {"Label37", [&] { form.Label37->Click(); }},
  };
  // A running game with time on its clock makes a reset or a stop visible in the snapshots.
  form.Button1->Click();
  Tick(5);
  for (const Opener& opener : openers) {
    SCOPED_TRACE(opener.name);
    platform.boxes.clear();
    const WindowState before = StateOf(form, true);
    opener.open();
    ASSERT_EQ(platform.boxes.size(), 1u);
    ExpectAboutBox(platform.boxes[0]);
    EXPECT_EQ(Changes(before, StateOf(form, true)), std::vector<std::string>{});
  }
}

TEST_F(FormTest, LabelsWithoutAHandlerIgnoreClicks) {
  // Shown first, so that being hidden cannot be the reason its click does nothing.
  form.Label38->Show();
  const WindowState before = StateOf(form, true);
  form.Label34->Click();
  form.Label38->Click();
  form.Label39->Click();
  EXPECT_TRUE(platform.boxes.empty());
  EXPECT_EQ(Changes(before, StateOf(form, true)), std::vector<std::string>{});
}

namespace {
// The full board has a pitch of 40 and one shrink brings it to 34. F3Grows therefore shrinks once
// and returns to 40, while F3 on the full board leaves 40 unchanged.
struct SizeKeyCase {
  const char* name;
  int shrinks_first;
  bool hide_shrink;
  bool hide_grow;
  Word key;
  int pitch_after;
};

class SizeKeyTest : public FormTest, public ::testing::WithParamInterface<SizeKeyCase> {};
}  // namespace

TEST_P(SizeKeyTest, F2AndF3StepTheBoardOnlyWhileTheirButtonIsShown) {
  const SizeKeyCase& c = GetParam();
  for (int i = 0; i < c.shrinks_first; ++i) form.Button7->Click();
  // The buttons are hidden after the shrinking, because shrinking from full size shows the grow
  // button again.
  if (c.hide_shrink) form.Button7->Hide();
  if (c.hide_grow) form.Button8->Hide();
  Key(c.key);
  EXPECT_EQ(form.Geometry().pitch, c.pitch_after);
  EXPECT_TRUE(platform.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SizeKeyTest,
    ::testing::Values(SizeKeyCase{"F2Shrinks", 0, false, false, VK_F2, 34},
                      SizeKeyCase{"F2WithTheShrinkButtonHidden", 0, true, false, VK_F2, 40},
                      SizeKeyCase{"F3Grows", 1, false, false, VK_F3, 40},
                      SizeKeyCase{"F3WithTheGrowButtonHidden", 1, false, true, VK_F3, 34},
                      SizeKeyCase{"F3OnTheFullBoard", 0, false, false, VK_F3, 40},
                      SizeKeyCase{"F2WithBothHidden", 1, true, true, VK_F2, 34}),
    CaseName{});

// The platform records the exit code instead of ending the process, so one form can quit three
// times: by the handler, by a click and by Alt+Q. Each adds one zero to the list.
TEST_F(FormTest, TheQuitButtonEndsTheProcessWithStatusZero) {
  form.Button3Click(nullptr);
  EXPECT_EQ(platform.exits, std::vector<int>{0});
  form.Button3->Click();
  Key('Q', ssAlt, U'q');
  EXPECT_EQ(platform.exits, (std::vector<int>{0, 0, 0}));
}

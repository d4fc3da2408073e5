// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>
#include <string>
#include <vector>

#include "case_name.h"
#include "form_fixture.h"
#include "form_internals.h"
#include "window_state.h"

namespace {
// Lists every change the controls and the form report, in the order made.
class ChangeLog {
 public:
  // The peers keep only a reference to the log, so handing it to them before construction ends is
  // harmless. Each control is given a raw pointer, and holding the peers by unique_ptr keeps those
  // addresses valid while the vector grows.
  explicit ChangeLog(TForm1& form) : form_(form), form_peer_(*this) {
    form.SetPeer(&form_peer_);
    for (const auto& control : form.Controls()) {
      peers_.push_back(std::make_unique<ControlPeer>(*this, control->Name()));
      control->SetPeer(peers_.back().get());
    }
  }
  // The form outlives the log, so each peer is detached before it is destroyed; otherwise the next
  // change would be reported through a dangling pointer.
  ~ChangeLog() {
    form_.SetPeer(nullptr);
    for (const auto& control : form_.Controls()) control->SetPeer(nullptr);
  }

  std::vector<std::string> entries;

 private:
  static const char* NameOf(TProperty property) {
    switch (property) {
      case TProperty::Caption:
        return "caption";
      case TProperty::Bounds:
        return "bounds";
      case TProperty::Color:
        return "colour";
      // Any other property still gets an entry, so an unexpected change makes the comparison fail
      // instead of passing unseen.
      default:
        return "other";
    }
  }
  class ControlPeer : public ComponentPeer {
   public:
    ControlPeer(ChangeLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    void Changed(TProperty property) override {
      log_.entries.push_back(name_ + " " + NameOf(property));
    }

   private:
    ChangeLog& log_;
    std::string name_;
  };
  class WindowPeer : public FormPeer {
   public:
    explicit WindowPeer(ChangeLog& log) : log_(log) {}
    void Changed(TProperty property) override {
      log_.entries.push_back(std::string("Form1 ") + NameOf(property));
    }
    // Repaint requests are left out of the log, which lists property changes only.
    void Invalidate(const TRect&) override {}

   private:
    ChangeLog& log_;
  };

  TForm1& form_;
  WindowPeer form_peer_;
  std::vector<std::unique_ptr<ControlPeer>> peers_;
};

using Log = std::vector<std::string>;
}  // namespace

TEST_F(FormTest, TheTitleLabelsSlideApartAndTogether) {
  struct TitlePlace {
    int tick;
    int vormaline;
    int classique;
  };
  // The labels move 15 pixels a tick in opposite directions. From 245 at tick 1, sixteen ticks
  // give 245 - 16 * 15 = 5 at tick 17, and the way back reaches 245 again at tick 35. The whole
  // cycle takes 34 ticks, so tick 69 repeats tick 35.
  const TitlePlace positions[] = {
      {1, 245, 345}, {17, 5, 585}, {18, 20, 570}, {34, 260, 330}, {35, 245, 345}, {69, 245, 345},
  };
  FormInternals::MarqueeDir(form) =
      1;  // the first tick finds the labels at the inner turning point anyway
  int tick = 0;
  for (const TitlePlace& at : positions) {
    // The count carries on from one row to the next, so the rows must be in ascending tick order.
    while (tick < at.tick) {
      Tick();
      ++tick;
      // One label gains what the other loses, so the sum stays at 245 + 345 = 590. Checking it on
      // every tick covers the positions between the rows.
      ASSERT_EQ(form.Label35->Left() + form.Label36->Left(), 590) << "tick " << tick;
    }
    EXPECT_EQ(form.Label35->Left(), at.vormaline) << "tick " << tick;
    EXPECT_EQ(form.Label36->Left(), at.classique) << "tick " << tick;
  }
  EXPECT_EQ(form.Label37->Left(), 311);
  EXPECT_EQ(form.Label35->Top(), 420);
  EXPECT_EQ(form.Label36->Width(), 50);
}

TEST_F(FormTest, TheMarqueeKeepsItsRhythmThroughResetsAndBoxes) {
  Tick(5);
  form.Button1->Click();
  Tick(3);
  form.Button1->Click();
  // These four ticks arrive while the box opened by F1 is still showing, and they must count like
  // the others.
  platform.inside_next_box.push_back([&] { Tick(4); });
  Key(VK_F1);
  form.Button2->Click();
  Tick(5);
  // Tick 17 is the outer turning point, where both neighbouring ticks would give 20, so one tick
  // lost or added shows up.
  EXPECT_EQ(form.Label35->Left(), 5);  // 17 ticks in all
  EXPECT_EQ(form.Label36->Left(), 585);
}

TEST_F(FormTest, WithNothingUnderWayATickMovesOnlyTheTitleLabels) {
  // Forty ticks take in both turning points, at 18 and 35.
  for (int tick = 1; tick <= 40; ++tick) {
    const WindowState before = StateOf(form, true);
    Tick();
    const std::vector<std::string> changed = ChangedNames(before, StateOf(form, true));
    // MarqueeDir turns on the ticks that find the labels at a turning point.
    const Log expected = tick == 18 || tick == 35 ? Log{"Label35", "Label36", "MarqueeDir"}
                                                  : Log{"Label35", "Label36"};
    EXPECT_EQ(changed, expected) << "tick " << tick;
  }
}

namespace {
// The expected entries are in the order the changes are made, not sorted.
struct OrderCase {
  const char* name;
  bool game;
  Log tick;
};

class TickOrderTest : public FormTest, public ::testing::WithParamInterface<OrderCase> {};
}  // namespace

TEST_P(TickOrderTest, AWaitingPickBlinksAfterTheMarqueeAndTheClock) {
  const OrderCase& c = GetParam();
  if (c.game) form.Button1->Click();
  // The handler is called directly, so the pick does not go through the label's own click
  // handling.
  form.Label19Click(nullptr);
  // Attached after the pick is made, so that the log holds the changes of the single tick and not
  // those of the click.
  ChangeLog log(form);
  Tick();
  EXPECT_EQ(log.entries, c.tick);
}

// The first tick of a fresh game shows 00:00, which puts the caption change between the marquee
// and the blink. Outside a game there is no clock to write, and the rest of the order is the same.
INSTANTIATE_TEST_SUITE_P(Modes, TickOrderTest,
                         ::testing::Values(OrderCase{"OutsideAGame",
                                                     false,
                                                     {"Label35 bounds", "Label36 bounds",
                                                      "Label19 colour", "Label19 caption"}},
                                           OrderCase{
                                               "DuringAGame",
                                               true,
                                               {"Label35 bounds", "Label36 bounds", "Form1 caption",
                                                "Label19 colour", "Label19 caption"}}),
                         CaseName{});

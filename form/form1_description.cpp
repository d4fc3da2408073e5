// SPDX-License-Identifier: GPL-3.0-or-later
// The window as designed: every control with its place, caption, look and
// handler. TForm1's constructor builds the window from these tables.
#include <string>

#include "form/form1.h"
#include "form/layout.h"
#include "form/marks.h"
#include "form/texts.h"

namespace {

using Handler = void (TForm1::*)(TObject*);

// Shared by pointer: the rows of kLabels hold the address of one of the constants below and
// ApplyLook copies the fields onto the label, so changing one constant changes each label that
// points at it.
struct LabelLook {
  TFont font;
  bool transparent;
  TColor color;
  TAlignment alignment;
  bool word_wrap;
  TCursor cursor;
};

const TFont kWindowFont{};  // MS Sans Serif, 11 pixels, window text colour
const TFont kMessageFont{"Times New Roman", 16, clWhite, TFontCharset::ANSI_CHARSET, 0};
const TFont kTitleFont{"MS Sans Serif", 11, clWhite, TFontCharset::DEFAULT_CHARSET, 0};

// clang-format off
const LabelLook kHole{        kWindowFont,  false, clGreen,  TAlignment::taCenter,       false, TCursor::crDefault};
// Word wrap is on here because Label34 receives whole sentences, such as the verdicts FinishGame
// writes. The other looks leave it off.
const LabelLook kMessageArea{ kMessageFont, true,  clAqua,   TAlignment::taLeftJustify,  true,  TCursor::crDefault};
const LabelLook kTitleLeft{   kTitleFont,   true,  clAqua,   TAlignment::taLeftJustify,  false, TCursor::crHelp};
const LabelLook kTitleRight{  kTitleFont,   true,  clAqua,   TAlignment::taRightJustify, false, TCursor::crHelp};
// The three title looks differ only in alignment. The mark sits between the halves: the left one
// spans 260 to 310, the mark 311 to 329, the right one 330 to 380, so the title is centred on 320,
// half the window's width.
const LabelLook kTitleCentre{ kTitleFont,   true,  clAqua,   TAlignment::taCenter,       false, TCursor::crHelp};
const LabelLook kStatusBox{   kWindowFont,  false, clYellow, TAlignment::taLeftJustify,  false, TCursor::crDefault};
// Centred because the caption exactly fills the gap between the size buttons: Button7 ends at 222,
// and 222 + 35 = 257 is where Button8 starts.
const LabelLook kPanelCaption{kWindowFont,  true,  clAqua,   TAlignment::taCenter,       false, TCursor::crDefault};
// clang-format on

// The hole cells, Label1 to Label33, row by row over the cross.
struct CellRow {
  // A pointer to member names a field without needing a form, so the table can be constant and
  // CreateFromDescription can fill the field of the form it builds.
  TLabel* TForm1::*slot;
  Handler on_click;
};

// The board's one tab stop comes right after the play button: it shares the first check box's
// tab order, and the cells are added before the check boxes.
constexpr int kBoardTabOrder = 1;

// The order is a rule: entry n must hold Label n+1 and the handler that calls PlayerPicks(n),
// because the loop below numbers the cells by position. A swapped pair would make a click pick
// another hole. A missing entry would still compile, but leave null member pointers that the loop
// would then use.
const CellRow kCells[TForm1::HoleCount] = {
    {&TForm1::Label1, &TForm1::Label1Click},   {&TForm1::Label2, &TForm1::Label2Click},
    {&TForm1::Label3, &TForm1::Label3Click},   {&TForm1::Label4, &TForm1::Label4Click},
    {&TForm1::Label5, &TForm1::Label5Click},   {&TForm1::Label6, &TForm1::Label6Click},
    {&TForm1::Label7, &TForm1::Label7Click},   {&TForm1::Label8, &TForm1::Label8Click},
    {&TForm1::Label9, &TForm1::Label9Click},   {&TForm1::Label10, &TForm1::Label10Click},
    {&TForm1::Label11, &TForm1::Label11Click}, {&TForm1::Label12, &TForm1::Label12Click},
    {&TForm1::Label13, &TForm1::Label13Click}, {&TForm1::Label14, &TForm1::Label14Click},
    {&TForm1::Label15, &TForm1::Label15Click}, {&TForm1::Label16, &TForm1::Label16Click},
    {&TForm1::Label17, &TForm1::Label17Click}, {&TForm1::Label18, &TForm1::Label18Click},
    {&TForm1::Label19, &TForm1::Label19Click}, {&TForm1::Label20, &TForm1::Label20Click},
    {&TForm1::Label21, &TForm1::Label21Click}, {&TForm1::Label22, &TForm1::Label22Click},
    {&TForm1::Label23, &TForm1::Label23Click}, {&TForm1::Label24, &TForm1::Label24Click},
    {&TForm1::Label25, &TForm1::Label25Click}, {&TForm1::Label26, &TForm1::Label26Click},
    {&TForm1::Label27, &TForm1::Label27Click}, {&TForm1::Label28, &TForm1::Label28Click},
    {&TForm1::Label29, &TForm1::Label29Click}, {&TForm1::Label30, &TForm1::Label30Click},
    {&TForm1::Label31, &TForm1::Label31Click}, {&TForm1::Label32, &TForm1::Label32Click},
    {&TForm1::Label33, &TForm1::Label33Click},
};

struct LabelRow {
  TLabel* TForm1::*slot;
  const char* name;
  int left, top, width, height;
  const char* caption;
  bool visible;
  // Must not be null: it is dereferenced without a check, unlike on_click.
  const LabelLook* look;
  Handler on_click;
  // True only for Label34, whose text is replaced while the window runs.
  bool live;
};

// clang-format off
const LabelRow kLabels[] = {
  {&TForm1::Label34, "Label34",         20,  10, 592, 70, "",                true,  &kMessageArea,  nullptr,               true},
  {&TForm1::Label35, "Label35", kTitleHome, 420,  50, 13, kTitleLeftHalf,    true,  &kTitleLeft,    &TForm1::Label37Click, false},
  {&TForm1::Label36, "Label36",        330, 420,  50, 13, kTitleRightHalf,   true,  &kTitleRight,   &TForm1::Label37Click, false},
  {&TForm1::Label37, "Label37",        311, 420,  18, 13, kAboutMark,        true,  &kTitleCentre,  &TForm1::Label37Click, false},
  {&TForm1::Label38, "Label38",         37, 170, 106, 60, kSpeedCaption,     false, &kStatusBox,    nullptr,               false},
  {&TForm1::Label39, "Label39",        222, 396,  35, 13, kSizePanelCaption, true,  &kPanelCaption, nullptr,               false},
};

struct ButtonRow {
  TButton* TForm1::*slot;
  const char* name;
  int left, top, width, height;
  const char* caption;
  bool visible;
  // One sequence runs through both this table and kCheckBoxes: play is 0, the check boxes 1 and 2,
  // and the other buttons go on from 3 to 9.
  int tab_order;
  bool is_default;
  // Set only for Button6, whose pressed state DemoPaused reads as the pause itself.
  bool toggle;
  const char* spoken;  // what a screen reader calls a symbol, or nullptr for the caption
  Handler on_click;
};

// Several captions are also state that form/modes.cpp compares. Button1 must not start as kStop,
// or a game would seem under way, nor Button2 as kCloseDemo, or the demonstration would seem open.
// The hidden Button4 to Button6 lie within the lower part of Label38, which spans 170 to 230 from
// the top.
const ButtonRow kButtons[] = {
  {&TForm1::Button1, "Button1",  42, 395, 75, 25, kPlay,        true,  0, true,  false, nullptr,          &TForm1::Button1Click},
  {&TForm1::Button2, "Button2", 363, 395, 75, 25, kOpenDemo,    true,  3, false, false, nullptr,          &TForm1::Button2Click},
  {&TForm1::Button3, "Button3", 523, 395, 75, 25, kQuit,        true,  4, false, false, nullptr,          &TForm1::Button3Click},
  {&TForm1::Button4, "Button4",  40, 210, 20, 20, kStepBack,    false, 5, false, false, kStepBackName,    &TForm1::Button4Click},
  {&TForm1::Button5, "Button5", 120, 210, 20, 20, kStepForward, false, 6, false, false, kStepForwardName, &TForm1::Button5Click},
  {&TForm1::Button6, "Button6",  70, 210, 40, 20, kPause,       false, 7, false, true,  nullptr,          &TForm1::Button6Click},
  {&TForm1::Button7, "Button7", 202, 390, 20, 25, kShrink,      true,  8, false, false, kShrinkName,      &TForm1::Button7Click},
  {&TForm1::Button8, "Button8", 257, 390, 20, 25, kGrow,        true,  9, false, false, kGrowName,        &TForm1::Button8Click},
};

struct CheckBoxRow {
  TCheckBox* TForm1::*slot;
  const char* name;
  int left, top, width, height;
  const char* caption;
  bool visible;
  int tab_order;
  Handler on_click;
};

const CheckBoxRow kCheckBoxes[] = {
  {&TForm1::CheckBox1, "CheckBox1",              70, 115, 150, 25, kContinuousMode, false, 1, &TForm1::CheckBox1Click},
  {&TForm1::CheckBox2, "CheckBox2", kSecondModeLeft, 115, 150, 25, kStepByStepMode, false, 2, &TForm1::CheckBox2Click},
};
// The board's menu, the window's own: a right click anywhere on the board opens it, and the menu
// key or Shift+F10 anywhere in the window.
struct MenuItemRow {
  TMenuItem* TForm1::*slot;
  const char* caption;
  const char* key;
  Handler on_click;
};

const MenuItemRow kBoardMenu[] = {
  {&TForm1::Annuler1,  kUndoItem, kUndoKey, &TForm1::Annuler1Click},
  {&TForm1::Retablir1, kRedoItem, kRedoKey, &TForm1::Retablir1Click},
  {&TForm1::Indice1,   kHintItem, kHintKey, &TForm1::Indice1Click},
};
// clang-format on

template <typename Row>
void PlaceControl(TControl& control, const Row& row) {
  // Works for any row with these six field names, which label, button and check box rows share.
  // The hole cells bypass it, as their bounds are computed.
  control.SetBounds(row.left, row.top, row.width, row.height);
  control.SetCaption(row.caption);
  control.SetVisible(row.visible);
}

void ApplyLook(TLabel& label, const LabelLook& look) {
  label.SetFont(look.font);
  label.SetTransparent(look.transparent);
  label.SetColor(look.color);
  label.SetAlignment(look.alignment);
  label.SetWordWrap(look.word_wrap);
  label.SetCursor(look.cursor);
}

template <typename Row>
void WireClick(TForm1& form, TControl& control, const Row& row) {
  // A row without a handler leaves OnClick untouched. Wrapping the null pointer instead would call
  // through it at the first click.
  if (row.on_click == nullptr) return;
  // The handler is copied but the form is held by reference, so the form must outlive the
  // control's use of this callback.
  control.OnClick = [&form, handler = row.on_click](TObject* sender) { (form.*handler)(sender); };
}

}  // namespace

void TForm1::CreateFromDescription() {
  SetCaption(kWindowCaption);
  // The width of 640 puts the middle at 320, which is kBoardCentreX. Change them together.
  SetClientSize(640, 433);
  Maximized = true;
  SetColor(clAqua);
  SetFont(kWindowFont);
  KeyPreview = true;
  OnKeyDownEvent = [this](TObject* sender, Word& key, TShiftState shift) {
    TForm1::OnKeyDown(sender, key, shift);
  };
  OnPaint = [this](TObject* sender) { Form1OnPaint(sender); };

  // The cells stand on the full-size board, with their pitch and gaps.
  int hole = 0;
  // Visits all 49 grid places, but hole advances only on the cross, so it stays in step with
  // kCells. The centre, row 3 and column 3, follows 3 + 3 + 7 + 3 cells and so gets index 16,
  // Label17.
  for (int row = 0; row < kGridSide; ++row) {
    for (int column = 0; column < kGridSide; ++column) {
      if (!OnCross(row, column)) continue;
      const CellRow& cell_row = kCells[hole];
      TLabel* cell = Add<TLabel>("Label" + std::to_string(hole + 1));
      // At pitch 40 the board's corner is 320 - 140 = 180 and 230 - 140 = 90. The first cell, row
      // 0 and column 2, therefore stands at 260, 90 and measures 37 by 37.
      cell->SetBounds(CentredLeft(kFullPitch) + column * kFullPitch,
                      CentredTop(kFullPitch) + row * kFullPitch, kFullPitch - kCellGap,
                      kFullPitch - kCellGap);
      // Each cell gets a peg here, the centre included.
      cell->SetCaption(kPeg);
      ApplyLook(*cell, kHole);
      cell->TabOrder = kBoardTabOrder;
      cell->OnClick = [this, handler = cell_row.on_click](TObject* sender) {
        (this->*handler)(sender);
      };
      // The same label is reachable by field and by index: Holes[0] is Label1. The increment must
      // come last, since the name and the table entry use the old value.
      this->*cell_row.slot = cell;
      Holes[hole++] = cell;
    }
  }
  for (const LabelRow& row : kLabels) {
    TLabel* label = Add<TLabel>(row.name);
    PlaceControl(*label, row);
    ApplyLook(*label, *row.look);
    WireClick(*this, *label, row);
    label->Live = row.live;
    this->*row.slot = label;
  }
  for (const ButtonRow& row : kButtons) {
    TButton* button = Add<TButton>(row.name);
    PlaceControl(*button, row);
    button->TabOrder = row.tab_order;
    button->Default = row.is_default;
    button->Toggle = row.toggle;
    // Symbol captions such as "<<" need a spoken name. With nullptr the caption serves.
    if (row.spoken != nullptr) button->SetAccessibleName(row.spoken);
    WireClick(*this, *button, row);
    this->*row.slot = button;
  }
  for (const CheckBoxRow& row : kCheckBoxes) {
    TCheckBox* check_box = Add<TCheckBox>(row.name);
    PlaceControl(*check_box, row);
    check_box->TabOrder = row.tab_order;
    WireClick(*this, *check_box, row);
    this->*row.slot = check_box;
  }

  PopupMenu1 = AddPopupMenu();
  PopupMenu1->AccessibleName = kBoardMenuName;
  for (const MenuItemRow& row : kBoardMenu) {
    // The items are added in table order, and each is kept in its field as well, so that other
    // methods can reach it directly.
    TMenuItem* item = PopupMenu1->Add(row.caption, row.key);
    item->OnClick = [this, handler = row.on_click](TObject* sender) { (this->*handler)(sender); };
    item->OnRefused = [this](TObject* sender) { PopupMenu1Refused(sender); };
    this->*row.slot = item;
  }
  PopupMenu1->OnPopup = [this](TObject* sender) { PopupMenu1Popup(sender); };
  PopupMenu = PopupMenu1;
  // The position and the handled flag are passed on by reference, so what Form1ContextPopup writes
  // to them reaches the caller.
  OnContextPopup = [this](TObject* sender, TPoint& where, bool from_keyboard, bool& handled) {
    Form1ContextPopup(sender, where, from_keyboard, handled);
  };

  Timer1 = AddTimer();
  // Four ticks make a second, and ClockTick relies on it: it advances Seconds once in every four
  // calls. Another interval would make the game's clock run fast or slow.
  Timer1->SetInterval(250);
  Timer1->SetEnabled(true);
  Timer1->OnTimer = [this](TObject* sender) { Timer1OnTimer(sender); };
}

// The window as designed: every control with its place, caption, look and
// handler. TForm1's constructor builds the window from these tables.
#include "form/form1.h"
#include "form/texts.h"

namespace {

using Handler = void (TForm1::*)(TObject*);

struct LabelLook {
  TFont font;
  bool transparent;
  TColor color;
  TAlignment alignment;
  bool word_wrap;
  TCursor cursor;
};

const TFont kWindowFont{};  // MS Sans Serif, 11 pixels, window text colour

const LabelLook kHole{kWindowFont, false, clGreen, TAlignment::taCenter, false, TCursor::crDefault};
const LabelLook kMessageArea{{"Times New Roman", 16, clWhite, TFontCharset::ANSI_CHARSET, 0},
                             true,
                             clAqua,
                             TAlignment::taLeftJustify,
                             true,
                             TCursor::crDefault};
const TFont kTitleFont{"MS Sans Serif", 11, clWhite, TFontCharset::DEFAULT_CHARSET, 0};
const LabelLook kTitleLeft{kTitleFont, true,           clAqua, TAlignment::taLeftJustify,
                           false,      TCursor::crHelp};
const LabelLook kTitleRight{kTitleFont, true,           clAqua, TAlignment::taRightJustify,
                            false,      TCursor::crHelp};
const LabelLook kTitleCentre{kTitleFont,           true,  clAqua,
                             TAlignment::taCenter, false, TCursor::crHelp};
const LabelLook kStatusBox{kWindowFont,       false, clYellow, TAlignment::taLeftJustify, false,
                           TCursor::crDefault};
const LabelLook kPanelCaption{kWindowFont,          true,  clAqua,
                              TAlignment::taCenter, false, TCursor::crDefault};

struct LabelRow {
  TLabel* TForm1::*slot;
  const char* name;
  int left, top, width, height;
  const char* caption;
  bool visible;
  const LabelLook* look;
  Handler on_click;
};

// clang-format off
const LabelRow kLabels[] = {
  {&TForm1::Label1,  "Label1",  260,  90, 37, 37, kPeg, true, &kHole, &TForm1::Label1Click},
  {&TForm1::Label2,  "Label2",  300,  90, 37, 37, kPeg, true, &kHole, &TForm1::Label2Click},
  {&TForm1::Label3,  "Label3",  340,  90, 37, 37, kPeg, true, &kHole, &TForm1::Label3Click},
  {&TForm1::Label4,  "Label4",  260, 130, 37, 37, kPeg, true, &kHole, &TForm1::Label4Click},
  {&TForm1::Label5,  "Label5",  300, 130, 37, 37, kPeg, true, &kHole, &TForm1::Label5Click},
  {&TForm1::Label6,  "Label6",  340, 130, 37, 37, kPeg, true, &kHole, &TForm1::Label6Click},
  {&TForm1::Label7,  "Label7",  180, 170, 37, 37, kPeg, true, &kHole, &TForm1::Label7Click},
  {&TForm1::Label8,  "Label8",  220, 170, 37, 37, kPeg, true, &kHole, &TForm1::Label8Click},
  {&TForm1::Label9,  "Label9",  260, 170, 37, 37, kPeg, true, &kHole, &TForm1::Label9Click},
  {&TForm1::Label10, "Label10", 300, 170, 37, 37, kPeg, true, &kHole, &TForm1::Label10Click},
  {&TForm1::Label11, "Label11", 340, 170, 37, 37, kPeg, true, &kHole, &TForm1::Label11Click},
  {&TForm1::Label12, "Label12", 380, 170, 37, 37, kPeg, true, &kHole, &TForm1::Label12Click},
  {&TForm1::Label13, "Label13", 420, 170, 37, 37, kPeg, true, &kHole, &TForm1::Label13Click},
  {&TForm1::Label14, "Label14", 180, 210, 37, 37, kPeg, true, &kHole, &TForm1::Label14Click},
  {&TForm1::Label15, "Label15", 220, 210, 37, 37, kPeg, true, &kHole, &TForm1::Label15Click},
  {&TForm1::Label16, "Label16", 260, 210, 37, 37, kPeg, true, &kHole, &TForm1::Label16Click},
  {&TForm1::Label17, "Label17", 300, 210, 37, 37, kPeg, true, &kHole, &TForm1::Label17Click},
  {&TForm1::Label18, "Label18", 340, 210, 37, 37, kPeg, true, &kHole, &TForm1::Label18Click},
  {&TForm1::Label19, "Label19", 380, 210, 37, 37, kPeg, true, &kHole, &TForm1::Label19Click},
  {&TForm1::Label20, "Label20", 420, 210, 37, 37, kPeg, true, &kHole, &TForm1::Label20Click},
  {&TForm1::Label21, "Label21", 180, 250, 37, 37, kPeg, true, &kHole, &TForm1::Label21Click},
  {&TForm1::Label22, "Label22", 220, 250, 37, 37, kPeg, true, &kHole, &TForm1::Label22Click},
  {&TForm1::Label23, "Label23", 260, 250, 37, 37, kPeg, true, &kHole, &TForm1::Label23Click},
  {&TForm1::Label24, "Label24", 300, 250, 37, 37, kPeg, true, &kHole, &TForm1::Label24Click},
  {&TForm1::Label25, "Label25", 340, 250, 37, 37, kPeg, true, &kHole, &TForm1::Label25Click},
  {&TForm1::Label26, "Label26", 380, 250, 37, 37, kPeg, true, &kHole, &TForm1::Label26Click},
  {&TForm1::Label27, "Label27", 420, 250, 37, 37, kPeg, true, &kHole, &TForm1::Label27Click},
  {&TForm1::Label28, "Label28", 260, 290, 37, 37, kPeg, true, &kHole, &TForm1::Label28Click},
  {&TForm1::Label29, "Label29", 300, 290, 37, 37, kPeg, true, &kHole, &TForm1::Label29Click},
  {&TForm1::Label30, "Label30", 340, 290, 37, 37, kPeg, true, &kHole, &TForm1::Label30Click},
  {&TForm1::Label31, "Label31", 260, 330, 37, 37, kPeg, true, &kHole, &TForm1::Label31Click},
  {&TForm1::Label32, "Label32", 300, 330, 37, 37, kPeg, true, &kHole, &TForm1::Label32Click},
  {&TForm1::Label33, "Label33", 340, 330, 37, 37, kPeg, true, &kHole, &TForm1::Label33Click},
  {&TForm1::Label34, "Label34",  20,  10, 592, 70, "",            true,  &kMessageArea,  nullptr},
  {&TForm1::Label35, "Label35", 260, 420,  50, 13, kTitleLeftHalf,true,  &kTitleLeft,    &TForm1::Label37Click},
  {&TForm1::Label36, "Label36", 330, 420,  50, 13, kTitleRightHalf,true,  &kTitleRight,   &TForm1::Label37Click},
  {&TForm1::Label37, "Label37", 311, 420,  18, 13, kAboutMark,   true,  &kTitleCentre,  &TForm1::Label37Click},
  {&TForm1::Label38, "Label38",  37, 170, 106, 60, kSpeedCaption, false, &kStatusBox,    nullptr},
  {&TForm1::Label39, "Label39", 222, 396,  35, 13, kSizePanelCaption,true,  &kPanelCaption, nullptr},
};

struct ButtonRow {
  TButton* TForm1::*slot;
  const char* name;
  int left, top, width, height;
  const char* caption;
  bool visible;
  int tab_order;
  bool is_default;
  Handler on_click;
};

const ButtonRow kButtons[] = {
  {&TForm1::Button1, "Button1",  42, 395, 75, 25, kPlay,        true,  0, true,  &TForm1::Button1Click},
  {&TForm1::Button2, "Button2", 363, 395, 75, 25, kOpenDemo,    true,  3, false, &TForm1::Button2Click},
  {&TForm1::Button3, "Button3", 523, 395, 75, 25, kQuit,       true,  4, false, &TForm1::Button3Click},
  {&TForm1::Button4, "Button4",  40, 210, 20, 20, kStepBack,    false, 5, false, &TForm1::Button4Click},
  {&TForm1::Button5, "Button5", 120, 210, 20, 20, kStepForward, false, 6, false, &TForm1::Button5Click},
  {&TForm1::Button6, "Button6",  70, 210, 40, 20, kPause,      false, 7, false, &TForm1::Button6Click},
  {&TForm1::Button7, "Button7", 202, 390, 20, 25, kShrink,      true,  8, false, &TForm1::Button7Click},
  {&TForm1::Button8, "Button8", 257, 390, 20, 25, kGrow,        true,  9, false, &TForm1::Button8Click},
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
  {&TForm1::CheckBox1, "CheckBox1",  70, 115, 150, 25, kContinuousMode, false, 1, &TForm1::CheckBox1Click},
  {&TForm1::CheckBox2, "CheckBox2", 420, 115, 150, 25, kStepByStepMode, false, 2, &TForm1::CheckBox2Click},
};
// clang-format on

template <typename Row>
void PlaceControl(TControl& control, const Row& row) {
  control.SetBounds(row.left, row.top, row.width, row.height);
  control.SetCaption(row.caption);
  control.SetVisible(row.visible);
}

template <typename Row>
void WireClick(TForm1& form, TControl& control, const Row& row) {
  if (row.on_click == nullptr) return;
  control.OnClick = [&form, handler = row.on_click](TObject* sender) { (form.*handler)(sender); };
}

}  // namespace

void TForm1::CreateFromDescription() {
  SetCaption(kWindowCaption);
  SetClientSize(640, 433);
  Maximized = true;
  SetColor(clAqua);
  SetFont(kWindowFont);
  KeyPreview = true;
  OnKeyDownEvent = [this](TObject* sender, Word& key, TShiftState shift) {
    TForm1::OnKeyDown(sender, key, shift);
  };
  OnPaint = [this](TObject* sender) { Form1OnPaint(sender); };

  for (const LabelRow& row : kLabels) {
    TLabel* label = Add<TLabel>(row.name);
    PlaceControl(*label, row);
    label->SetFont(row.look->font);
    label->SetTransparent(row.look->transparent);
    label->SetColor(row.look->color);
    label->SetAlignment(row.look->alignment);
    label->SetWordWrap(row.look->word_wrap);
    label->SetCursor(row.look->cursor);
    WireClick(*this, *label, row);
    this->*row.slot = label;
  }
  for (const ButtonRow& row : kButtons) {
    TButton* button = Add<TButton>(row.name);
    PlaceControl(*button, row);
    button->TabOrder = row.tab_order;
    button->Default = row.is_default;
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

  Timer1 = AddTimer();
  Timer1->SetInterval(250);
  Timer1->SetEnabled(true);
  Timer1->OnTimer = [this](TObject* sender) { Timer1OnTimer(sender); };
}

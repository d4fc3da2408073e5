#include "form/form1.h"

TForm1::TForm1(Platform& platform) : platform_(platform) {
  CreateFromDescription();
  TLabel* const cells[HoleCount] = {Label1,  Label2,  Label3,  Label4,  Label5,  Label6,  Label7,
                                    Label8,  Label9,  Label10, Label11, Label12, Label13, Label14,
                                    Label15, Label16, Label17, Label18, Label19, Label20, Label21,
                                    Label22, Label23, Label24, Label25, Label26, Label27, Label28,
                                    Label29, Label30, Label31, Label32, Label33};
  for (int n = 0; n < HoleCount; ++n) Holes[n] = cells[n];
  SetHolesEnabled(false);
  ResetBoard(true);
  FocusFirstControl();
}

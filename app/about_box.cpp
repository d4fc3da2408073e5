/*
 * Joins three text constants into one message and shows it in a message box.
 */
#include <string>

#include "app/form1.h"
#include "app/texts.h"

void TForm1::Label37Click(TObject*) {
  const std::string text = std::string(kAboutHeading) + kAboutCredits + kAboutHelp;
  platform_.MessageBox(text, kAboutTitle);
}

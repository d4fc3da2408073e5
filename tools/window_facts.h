// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form/form1.h"

// What window_facts prints of a form that is built and never run.
void PrintWindowPlaces(const TForm1& form);
void PrintSolutionClicks(const TForm1& form);
// Steps the form's board through its sizes.
void PrintBoardSizes(TForm1& form);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <map>
#include <string>
#include <tuple>

#include "components/font.h"

// One QFont per family, pixel height and style, so that no font is looked up
// again when a control changes. The colour is not part of a QFont.
class FontCache {
 public:
  FontCache();

  const QFont& FontOf(const TFont& font);

 private:
  std::map<std::tuple<std::string, int, TFontStyles>, QFont> fonts_;
};

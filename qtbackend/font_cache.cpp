// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtbackend/font_cache.h"

#include <QStringList>

namespace {
// The window's "MS Sans Serif" is a bitmap face: on Windows it comes in a few
// pixel sizes and does not scale with the screen, so it is drawn with its
// TrueType twin, which Windows has since 2000. Where neither exists, a face
// with the metrics of Arial keeps the narrow labels' captions inside them.
const QString kBitmapSans = QStringLiteral("MS Sans Serif");
const QString kScalableSans = QStringLiteral("Microsoft Sans Serif");
}  // namespace

FontCache::FontCache() {
  // FontOf asks for the TrueType twin first; these stand in where it is missing too.
  QFont::insertSubstitutions(kBitmapSans,
                             {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
}

const QFont& FontCache::FontOf(const TFont& font) {
  const auto key = std::make_tuple(font.Name, font.Height, font.Style);
  auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second;

  // Other missing families are left to the platform ("Times New Roman" has
  // "Liberation Serif" through fontconfig).
  const QString family = QString::fromStdString(font.Name);
  QFont qfont(family);
  if (family == kBitmapSans) qfont.setFamilies({kScalableSans, kBitmapSans});
  qfont.setPixelSize(font.Height > 0 ? font.Height : 1);
  qfont.setBold((font.Style & fsBold) != 0);
  qfont.setItalic((font.Style & fsItalic) != 0);
  qfont.setUnderline((font.Style & fsUnderline) != 0);
  qfont.setStrikeOut((font.Style & fsStrikeOut) != 0);
  return fonts_.emplace(key, qfont).first->second;
}

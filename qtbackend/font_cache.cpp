#include "qtbackend/font_cache.h"

#include <QStringList>

// Where "MS Sans Serif" is missing, the desktop's default sans is often much
// wider and clips the captions of the narrow labels: prefer a face with the
// metrics of the Windows ones.
FontCache::FontCache() {
  const QStringList metric_twins = {QStringLiteral("Microsoft Sans Serif"),
                                    QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), metric_twins);
}

const QFont& FontCache::FontOf(const TFont& font) {
  const auto key = std::make_tuple(font.Name, font.Height, font.Style);
  auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second;

  // Other missing families are left to fontconfig ("Times New Roman" has
  // "Liberation Serif").
  QFont qfont(QString::fromStdString(font.Name));
  qfont.setPixelSize(font.Height > 0 ? font.Height : 1);
  qfont.setBold((font.Style & fsBold) != 0);
  qfont.setItalic((font.Style & fsItalic) != 0);
  qfont.setUnderline((font.Style & fsUnderline) != 0);
  qfont.setStrikeOut((font.Style & fsStrikeOut) != 0);
  return fonts_.emplace(key, qfont).first->second;
}

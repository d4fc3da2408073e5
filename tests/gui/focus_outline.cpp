// SPDX-License-Identifier: GPL-3.0-or-later
#include "focus_outline.h"

#include <QRect>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {
double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(QRgb colour) {
  return 0.2126 * Linear(qRed(colour)) + 0.7152 * Linear(qGreen(colour)) +
         0.0722 * Linear(qBlue(colour));
}

constexpr double kMinimumContrast = 3.0;

// The pixels that the focus changes by 3:1, with running counts along each row
// and each column, so that any side of any rectangle is counted at once.
class ChangedPixels {
 public:
  ChangedPixels(const QImage& unfocused, const QImage& focused)
      : width_(focused.width()),
        height_(focused.height()),
        along_rows_(static_cast<std::size_t>((width_ + 1) * height_)),
        along_columns_(static_cast<std::size_t>((height_ + 1) * width_)) {
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const bool changed =
            ContrastRatio(unfocused.pixel(x, y), focused.pixel(x, y)) >= kMinimumContrast;
        if (changed) {
          ++count_;
          box_ |= QRect(x, y, 1, 1);
        }
        RowCount(y, x + 1) = RowCount(y, x) + (changed ? 1 : 0);
        ColumnCount(x, y + 1) = ColumnCount(x, y) + (changed ? 1 : 0);
      }
    }
  }

  int Count() const { return count_; }
  QRect Box() const { return box_; }

  // Each side of the rectangle from (left, top) to (right, bottom), corners
  // included, has at least a third of its pixels changed: a dotted line
  // changes every other pixel.
  bool Outlines(int left, int top, int right, int bottom) const {
    const int across = right - left + 1;
    const int down = bottom - top + 1;
    const auto enough = [](int changed, int length) { return changed * 3 >= length; };
    return enough(InRow(top, left, right), across) && enough(InRow(bottom, left, right), across) &&
           enough(InColumn(left, top, bottom), down) && enough(InColumn(right, top, bottom), down);
  }

 private:
  int& RowCount(int y, int x) {
    return along_rows_[static_cast<std::size_t>(y * (width_ + 1) + x)];
  }
  int& ColumnCount(int x, int y) {
    return along_columns_[static_cast<std::size_t>(x * (height_ + 1) + y)];
  }
  int InRow(int y, int from, int to) const {
    const auto row = static_cast<std::size_t>(y * (width_ + 1));
    return along_rows_[row + static_cast<std::size_t>(to + 1)] -
           along_rows_[row + static_cast<std::size_t>(from)];
  }
  int InColumn(int x, int from, int to) const {
    const auto column = static_cast<std::size_t>(x * (height_ + 1));
    return along_columns_[column + static_cast<std::size_t>(to + 1)] -
           along_columns_[column + static_cast<std::size_t>(from)];
  }

  int width_;
  int height_;
  std::vector<int> along_rows_;
  std::vector<int> along_columns_;
  int count_ = 0;
  QRect box_;
};
}  // namespace

double ContrastRatio(QRgb first, QRgb second) {
  const double a = RelativeLuminance(first);
  const double b = RelativeLuminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// An outline spans at least half the control each way: around the control or
// around its text, not a mark inside it.
QString MissingFocusOutline(const QImage& unfocused, const QImage& focused) {
  if (unfocused.isNull() || unfocused.size() != focused.size()) return "no pictures to compare";
  const ChangedPixels changed(unfocused, focused);
  if (changed.Count() == 0) return "no pixel changes by 3:1";
  const int width = focused.width();
  const int height = focused.height();
  const int min_across = (width + 1) / 2;
  const int min_down = (height + 1) / 2;
  for (int top = 0; top + min_down <= height; ++top) {
    for (int bottom = top + min_down - 1; bottom < height; ++bottom) {
      for (int left = 0; left + min_across <= width; ++left) {
        for (int right = left + min_across - 1; right < width; ++right) {
          if (changed.Outlines(left, top, right, bottom)) return {};
        }
      }
    }
  }
  const QRect box = changed.Box();
  return QString(
             "%1 pixels change by 3:1, in the %2x%3 box at (%4, %5), but they outline no "
             "rectangle of at least half the control's %6x%7")
      .arg(changed.Count())
      .arg(box.width())
      .arg(box.height())
      .arg(box.x())
      .arg(box.y())
      .arg(width)
      .arg(height);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Writes an XPM picture as a PNG of the same size, pixel for pixel: the build
// makes the desktop's 32-pixel icon from the window's own picture with it.
// Usage: xpm_to_png picture.xpm icon.png
#include <QImage>
#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: xpm_to_png picture.xpm icon.png\n");
    return 2;
  }
  const QImage picture(QString::fromLocal8Bit(argv[1]), "XPM");
  if (picture.isNull()) {
    std::fprintf(stderr, "xpm_to_png: cannot read %s as XPM\n", argv[1]);
    return 1;
  }
  if (!picture.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "xpm_to_png: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}

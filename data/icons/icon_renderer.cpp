// Renders the window icon's 32x32 XPM into the hicolor icon theme: one PNG per size, each pixel
// enlarged to a square block so the picture stays sharp, and an SVG with one rectangle per run of
// same-coloured pixels.
//
// Usage: icon_renderer <picture.xpm> <icon name> <theme directory>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>
#include <fstream>

namespace {

constexpr int kSizes[] = {32, 48, 64, 128, 256};

bool WritePng(const QImage& picture, int size, const QString& path) {
  // Qt::FastTransformation picks the nearest source pixel; smooth scaling would blur the pegs.
  const QImage scaled = picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  return scaled.save(path, "PNG");
}

bool WriteSvg(const QImage& picture, const QString& path) {
  std::ofstream svg(path.toStdString(), std::ios::binary);
  const int w = picture.width();
  const int h = picture.height();
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
      << "\" viewBox=\"0 0 " << w << ' ' << h << "\" shape-rendering=\"crispEdges\">\n";
  for (int y = 0; y < h; ++y) {
    int x = 0;
    while (x < w) {
      const QRgb pixel = picture.pixel(x, y);
      int run = 1;
      while (x + run < w && picture.pixel(x + run, y) == pixel) ++run;
      if (qAlpha(pixel) != 0) {
        svg << "  <rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << run
            << "\" height=\"1\" fill=\""
            << QColor(pixel).name(QColor::HexRgb).toUpper().toStdString() << "\"/>\n";
      }
      x += run;
    }
  }
  svg << "</svg>\n";
  return static_cast<bool>(svg.flush());
}

bool MakeDirectory(const QString& path) {
  if (QDir().mkpath(path)) return true;
  std::fprintf(stderr, "icon_renderer: cannot create %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: icon_renderer <picture.xpm> <icon name> <theme directory>\n");
    return 2;
  }
  const QString name = QString::fromLocal8Bit(argv[2]);
  const QString theme = QString::fromLocal8Bit(argv[3]);
  const QImage picture =
      QImage(QString::fromLocal8Bit(argv[1]), "XPM").convertToFormat(QImage::Format_ARGB32);
  if (picture.isNull()) {
    std::fprintf(stderr, "icon_renderer: cannot read %s\n", argv[1]);
    return 1;
  }

  for (const int size : kSizes) {
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(theme).arg(size);
    const QString path = QStringLiteral("%1/%2.png").arg(dir, name);
    if (!MakeDirectory(dir)) return 1;
    if (!WritePng(picture, size, path)) {
      std::fprintf(stderr, "icon_renderer: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }

  const QString dir = theme + QStringLiteral("/scalable/apps");
  const QString path = QStringLiteral("%1/%2.svg").arg(dir, name);
  if (!MakeDirectory(dir)) return 1;
  if (!WriteSvg(picture, path)) {
    std::fprintf(stderr, "icon_renderer: cannot write %s\n", qPrintable(path));
    return 1;
  }
  return 0;
}

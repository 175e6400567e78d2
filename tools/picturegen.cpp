// Renders the program's pictures from their drawings when the program is built, into a C++ source
// file that the ui library compiles in (src/ui/widgets/BuiltPictures.h describes the table):
//   picturegen DRAWINGS_FOLDER OUT.cpp
// Each picture is rendered at every size it is shown at, at one and at two device pixels per
// pixel, exactly as Qt's SVG icon engine renders it there (the drawing scaled to fit, its
// proportions kept, onto a transparent ground; the about picture onto white). The program then
// copies these pixels to the screen and never renders a drawing itself, so showing one costs
// neither the SVG renderer, nor an image decoder, nor the painter's helper threads.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Drawing {
  const char* name;          // the file is NAME.svg
  bool opaque;               // on white, as the about window shows it
  std::vector<QSize> shown;  // the sizes it is shown at; none: its own size
};

// Every picture the program shows, at the sizes it shows them; those that every run shows first.
const Drawing kDrawings[] = {
    // The window icon, at the sizes the X11 window system is given.
    {"icon", false, {{16, 16}, {32, 32}, {64, 64}, {128, 128}}},
    {"go", false, {}},
    {"stop", false, {}},
    {"printer", false, {}},
    {"about", true, {}},
    {"ribbon1", false, {}},
    {"ribbon2", false, {}},
    {"ribbon3", false, {}},
    {"ribbon4", false, {}},
};

constexpr int kRatios[] = {1, 2};

QImage render(QSvgRenderer& drawing, QSize size, bool opaque) {
  QImage image(size, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  image.fill(opaque ? Qt::white : Qt::transparent);
  QPainter painter(&image);
  drawing.render(&painter);
  painter.end();
  return image;
}

// The bytes as a string literal's pieces, 64 bytes a line.
void writeBytes(std::string& out, const uchar* bytes, qsizetype count) {
  for (qsizetype at = 0; at < count; at += 64) {
    out += '"';
    for (qsizetype i = at; i < std::min(count, at + 64); ++i) {
      const uchar b = bytes[i];
      if (b >= 0x20 && b < 0x7f && b != '"' && b != '\\' && b != '?') {
        out += static_cast<char>(b);
      } else {
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\%03o", b);
        out += escaped;
      }
    }
    out += "\"\n";
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);  // the drawings' text needs the fonts
  if (argc != 3) {
    std::fprintf(stderr, "usage: picturegen DRAWINGS_FOLDER OUT.cpp\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);

  // Every bitmap of every picture: the pixels of all those at one device pixel per pixel come
  // first, one after the other, then those at two, so that a screen of one reads only the first
  // part of the program's file.
  struct Bitmap {
    std::size_t drawing;
    int ratio;
    QImage image;
    qsizetype offset = 0;
  };
  std::vector<Bitmap> bitmaps;
  std::vector<QSize> own;
  std::vector<std::vector<QSize>> shown;
  for (const Drawing& d : kDrawings) {
    const QString file = folder + u'/' + QLatin1String(d.name) + QStringLiteral(".svg");
    QSvgRenderer drawing(file);
    if (!drawing.isValid()) {
      std::fprintf(stderr, "picturegen: %s is not a drawing\n", qPrintable(file));
      return 1;
    }
    own.push_back(drawing.defaultSize());
    shown.push_back(d.shown.empty() ? std::vector<QSize>{own.back()} : d.shown);
    // The device pixels each size takes at each ratio, as the icon engine asks for them.
    std::set<std::pair<int, int>> rendered;
    for (int ratio : kRatios) {
      for (const QSize& s : shown.back()) {
        const QSize device = own.back().scaled(s * ratio, Qt::KeepAspectRatio);
        if (!rendered.insert({device.width(), device.height()}).second) continue;
        bitmaps.push_back({own.size() - 1, ratio, render(drawing, device, d.opaque)});
      }
    }
  }
  std::string pixels;
  qsizetype offset = 0;
  for (int ratio : kRatios) {
    for (Bitmap& b : bitmaps) {
      if (b.ratio != ratio) continue;
      b.offset = offset;
      for (int y = 0; y < b.image.height(); ++y) writeBytes(pixels, b.image.constScanLine(y), b.image.width() * 4);
      offset += qsizetype(b.image.width()) * b.image.height() * 4;
    }
  }
  std::string tables, pictures;
  for (std::size_t i = 0; i < std::size(kDrawings); ++i) {
    const std::string id = kDrawings[i].name;
    std::string sizes, list;
    for (const QSize& s : shown[i]) sizes += std::to_string(s.width()) + ", " + std::to_string(s.height()) + ", ";
    for (const Bitmap& b : bitmaps) {
      if (b.drawing != i) continue;
      list += "    {" + std::to_string(b.image.width()) + ", " + std::to_string(b.image.height()) + ", kPixels + " +
              std::to_string(b.offset) + "},\n";
    }
    tables += "const int kSizes_" + id + "[] = {" + sizes + "};\n";
    tables += "const PictureBitmap kBitmaps_" + id + "[] = {\n" + list + "};\n";
    pictures += "    {\"" + id + "\", " + std::to_string(own[i].width()) + ", " + std::to_string(own[i].height()) +
                ", " + (kDrawings[i].opaque ? "true" : "false") + ", kSizes_" + id + ", " +
                std::to_string(shown[i].size()) + ", kBitmaps_" + id + ", static_cast<int>(std::size(kBitmaps_" + id +
                "))},\n";
  }

  std::string out =
      "// The program's pictures, rendered from resources/pictures by tools/picturegen when the program\n"
      "// was built. Generated: do not edit.\n"
      "#include <iterator>\n\n"
      "#include \"ui/widgets/BuiltPictures.h\"\n\n"
      "#pragma GCC diagnostic ignored \"-Woverlength-strings\"\n\n"
      "namespace quillbee {\n\nnamespace {\n\n"
      "alignas(16) const char kPixels[] =\n";
  out += pixels;
  out += ";\n\n" + tables + "\n}  // namespace\n\n";
  out += "const BuiltPicture kBuiltPictures[] = {\n" + pictures + "};\n";
  out += "const std::size_t kBuiltPictureCount = std::size(kBuiltPictures);\n\n}  // namespace quillbee\n";

  QFile file(QString::fromLocal8Bit(argv[2]));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(out.data(), qint64(out.size())) != qint64(out.size()) || !file.flush()) {
    std::fprintf(stderr, "picturegen: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}

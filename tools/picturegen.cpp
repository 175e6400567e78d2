// Renders a drawing that the program shows as a bitmap into PNG files when the program is
// built, once for each pixel ratio the program ships:
//   picturegen DRAWING.svg OUT.png
// writes OUT.png at the drawing's own size and OUT@2x.png at twice its size. The program then
// copies these pixels to the screen and never renders the drawing itself, so showing it costs
// neither the SVG renderer nor the painter's helper threads.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

bool render(QSvgRenderer& drawing, int ratio, const QString& file) {
  QImage image(drawing.defaultSize() * ratio, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  drawing.render(&painter);
  painter.end();
  return image.save(file, "PNG");
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);  // the drawing's text needs the fonts
  if (argc != 3) {
    std::fprintf(stderr, "usage: picturegen DRAWING.svg OUT.png\n");
    return 2;
  }
  QSvgRenderer drawing(QString::fromLocal8Bit(argv[1]));
  if (!drawing.isValid()) {
    std::fprintf(stderr, "picturegen: %s is not a drawing\n", argv[1]);
    return 1;
  }
  QString out = QString::fromLocal8Bit(argv[2]);
  QString doubled = out;
  doubled.insert(out.lastIndexOf(u'.'), QStringLiteral("@2x"));
  if (!render(drawing, 1, out) || !render(drawing, 2, doubled)) {
    std::fprintf(stderr, "picturegen: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}

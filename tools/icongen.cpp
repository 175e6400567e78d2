// Renders the window icon as the PNG pictures a desktop's icon theme takes beside the scalable
// drawing, when the program is built:
//   icongen ICON.svg OUT_FOLDER SIZE...
// writes OUT_FOLDER/SIZE.png for each SIZE, the drawing scaled to fill the square onto a
// transparent ground, as the window's own icon is rendered (tools/picturegen.cpp).
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 4) {
    std::fprintf(stderr, "usage: icongen ICON.svg OUT_FOLDER SIZE...\n");
    return 2;
  }
  const QString file = QString::fromLocal8Bit(argv[1]);
  const QString out = QString::fromLocal8Bit(argv[2]);
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "icongen: cannot read %s\n", argv[1]);
    return 1;
  }
  const QByteArray drawn = in.readAll();
  if (QSvgRenderer(drawn).defaultSize().isEmpty()) {
    std::fprintf(stderr, "icongen: %s is not a drawing\n", argv[1]);
    return 1;
  }
  if (!QDir().mkpath(out)) {
    std::fprintf(stderr, "icongen: cannot make %s\n", argv[2]);
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    bool number = false;
    const int size = QString::fromLatin1(argv[i]).toInt(&number);
    if (!number || size < 1 || size > 1024) {
      std::fprintf(stderr, "icongen: %s is not a size\n", argv[i]);
      return 2;
    }
    QSvgRenderer drawing(drawn);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    painter.end();
    const QString name = QStringLiteral("%1/%2.png").arg(out).arg(size);
    if (!image.save(name, "PNG")) {
      std::fprintf(stderr, "icongen: cannot write %s\n", qPrintable(name));
      return 1;
    }
  }
  return 0;
}

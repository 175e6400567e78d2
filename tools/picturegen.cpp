// Renders the program's pictures from their drawings when the program is built, into a C++ source
// file that the ui library compiles in (src/ui/widgets/BuiltPictures.h describes the table):
//   picturegen DRAWINGS_FOLDER OUT.cpp [TRANSLATIONS.ts...]
// The words of a picture (src/ui/widgets/PictureWords.h) are drawn again in each language whose
// translation (translations/quillbee_<language>.ts) gives other words, each line narrowed or set
// smaller where it is wider than its room; a line that cannot be fitted stops the build.
// Each picture is rendered at every size it is shown at, at one and at two device pixels per
// pixel, exactly as Qt's SVG icon engine renders it there (the drawing scaled to fit, its
// proportions kept, onto a transparent ground; the about picture onto white). The program then
// copies these pixels to the screen and never renders a drawing itself, so showing one costs
// neither the SVG renderer, nor an image decoder, nor the painter's helper threads.
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ui/widgets/PictureWords.h"

using quillbee::kNarrowestScale;
using quillbee::kPictureWords;
using quillbee::kSmallestSize;
using quillbee::PictureWords;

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

// The translations of the pictures' words in one .ts file: English words to translated ones.
// An unfinished or empty translation keeps the English words.
QMap<QString, QString> pictureTranslations(const QString& file, QString* error) {
  QMap<QString, QString> out;
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("cannot read ") + file;
    return out;
  }
  QXmlStreamReader xml(&f);
  QString context, source, translation;
  bool unfinished = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      if (xml.name() == u"context") context.clear();
      if (xml.name() == u"name") context = xml.readElementText();
      if (xml.name() == u"message") source.clear(), translation.clear(), unfinished = false;
      if (xml.name() == u"source") source = xml.readElementText();
      if (xml.name() == u"translation") {
        const QStringView type = xml.attributes().value(QStringLiteral("type"));
        unfinished = !type.isEmpty();
        translation = xml.readElementText();
      }
    } else if (xml.isEndElement() && xml.name() == u"message") {
      if (context == u"Pictures" && !unfinished && !translation.isEmpty()) out.insert(source, translation);
    }
  }
  if (xml.hasError()) *error = file + QStringLiteral(": ") + xml.errorString();
  return out;
}

// One line of words as it is set in a drawing.
struct SetLine {
  QString text;
  double size = 0;
  double drawnSize = 0;
  double drawnScale = 1;
  double narrowed = 1;
  double room = 0;
  QString family;
  bool bold = false;
};

double textWidth(const QString& family, bool bold, double size, const QString& text) {
  // Measured large and scaled down, as the drawing's renderer scales its outlines.
  QFont font(family);
  font.setBold(bold);
  font.setPixelSize(1000);
  font.setHintingPreference(QFont::PreferNoHinting);
  return QFontMetricsF(font).horizontalAdvance(text) * size / 1000.0;
}

QString attribute(const QString& element, const QString& name) {
  const QRegularExpression re(QStringLiteral("\\b%1=\"([^\"]*)\"").arg(name));
  const QRegularExpressionMatch m = re.match(element);
  return m.hasMatch() ? m.captured(1) : QString();
}

QString xmlEscaped(const QString& text) {
  QString out = text;
  return out.replace(u'&', QStringLiteral("&amp;"))
      .replace(u'<', QStringLiteral("&lt;"))
      .replace(u'>', QStringLiteral("&gt;"));
}

// The drawing with its words in `lines` (one for each line of the English words), and how each
// line is set; an empty drawing and a message when a line cannot be fitted or is missing.
QString withWords(const QString& drawing, const PictureWords& words, const QStringList& lines,
                  std::vector<SetLine>& set, QString* error) {
  const QStringList english = QString::fromUtf8(words.text).split(u'|');
  if (lines.size() != english.size()) {
    *error = QStringLiteral("\"%1\" has %2 lines where the picture has %3")
                 .arg(lines.join(u'|'))
                 .arg(lines.size())
                 .arg(english.size());
    return {};
  }
  QString out = drawing;
  for (qsizetype i = 0; i < english.size(); ++i) {
    // Every <text> element that holds the English line: the lettering and its shadow.
    const QRegularExpression re(
        QStringLiteral("(<g transform=\"translate\\(([-0-9.]+) [-0-9.]+\\) scale\\(([0-9.]+) 1\\)\">\\s*)?"
                       "(<text\\b[^>]*>)%1</text>")
            .arg(QRegularExpression::escape(xmlEscaped(english[i]))));
    QRegularExpressionMatchIterator it = re.globalMatch(out);
    if (!it.hasNext()) {
      *error = QStringLiteral("no <text> holds \"%1\"").arg(english[i]);
      return {};
    }
    QString result;
    qsizetype copied = 0;
    SetLine line;
    while (it.hasNext()) {
      const QRegularExpressionMatch m = it.next();
      const QString element = m.captured(4);
      line.text = lines[i];
      line.family = attribute(element, QStringLiteral("font-family"));
      line.bold = attribute(element, QStringLiteral("font-weight")) == u"bold";
      line.drawnSize = attribute(element, QStringLiteral("font-size")).toDouble();
      line.drawnScale = m.captured(3).isEmpty() ? 1.0 : m.captured(3).toDouble();
      line.room = words.rooms[i];
      line.size = line.drawnSize;
      line.narrowed = 1;
      const double wide = textWidth(line.family, line.bold, line.size, line.text) * line.drawnScale;
      if (wide > line.room) {
        const double need = line.room / wide;
        line.narrowed = std::max(need, kNarrowestScale);
        line.size = line.drawnSize * need / line.narrowed;
        if (line.size < kSmallestSize * line.drawnSize - 1e-9) {
          *error = QStringLiteral("\"%1\" is %2 wide where its room is %3: it cannot be fitted")
                       .arg(line.text)
                       .arg(wide)
                       .arg(line.room);
          return {};
        }
      }
      // The element with the new words, its size and, narrowed about its anchor, in a group.
      const double x = attribute(element, QStringLiteral("x")).toDouble();
      QString newElement = element;
      newElement.replace(QRegularExpression(QStringLiteral("\\bfont-size=\"[^\"]*\"")),
                         QStringLiteral("font-size=\"%1\"").arg(line.size, 0, 'g', 6));
      QString text = newElement + xmlEscaped(line.text) + QStringLiteral("</text>");
      if (line.narrowed != 1)
        text = QStringLiteral("<g transform=\"translate(%1 0) scale(%2 1) translate(%3 0)\">%4</g>")
                   .arg(x, 0, 'g', 6)
                   .arg(line.narrowed, 0, 'g', 6)
                   .arg(-x, 0, 'g', 6)
                   .arg(text);
      result += out.mid(copied, m.capturedStart(4) - copied) + text;
      copied = m.capturedEnd(0);
    }
    result += out.mid(copied);
    out = result;
    set.push_back(line);
  }
  return out;
}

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

// A C++ string literal of UTF-8 text.
std::string literal(const QString& text) {
  std::string out;
  const QByteArray utf8 = text.toUtf8();
  writeBytes(out, reinterpret_cast<const uchar*>(utf8.constData()), utf8.size());
  if (out.empty()) return "\"\"";
  out.pop_back();  // the last line's end
  for (std::size_t at = out.find('\n'); at != std::string::npos; at = out.find('\n', at)) out.erase(at, 1);
  return out;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);  // the drawings' text needs the fonts
  if (argc < 3) {
    std::fprintf(stderr, "usage: picturegen DRAWINGS_FOLDER OUT.cpp [TRANSLATIONS.ts...]\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);

  // The languages: English, the drawings' own words, then each translation's, named by its file
  // (quillbee_<language>.ts).
  QStringList languages{QString()};
  std::vector<QMap<QString, QString>> translations(1);
  for (int i = 3; i < argc; ++i) {
    const QString file = QString::fromLocal8Bit(argv[i]);
    QString error;
    translations.push_back(pictureTranslations(file, &error));
    if (!error.isEmpty()) {
      std::fprintf(stderr, "picturegen: %s\n", qPrintable(error));
      return 1;
    }
    languages << QFileInfo(file).completeBaseName().section(u'_', 1);
  }

  // Every bitmap of every picture: the pixels of all those at one device pixel per pixel come
  // first, one after the other, English first and then each language, then those at two; so a
  // screen of one reads only the first part of the program's file, and only its language's.
  struct Bitmap {
    std::size_t picture;
    int ratio;
    QImage image;
    qsizetype offset = 0;
  };
  struct Picture {
    std::size_t drawing;
    std::size_t language;
    QSize own;
    std::vector<QSize> shown;
    std::vector<SetLine> lines;
  };
  std::vector<Bitmap> bitmaps;
  std::vector<Picture> pictures;
  for (std::size_t di = 0; di < std::size(kDrawings); ++di) {
    const Drawing& d = kDrawings[di];
    const QString file = folder + u'/' + QLatin1String(d.name) + QStringLiteral(".svg");
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "picturegen: cannot read %s\n", qPrintable(file));
      return 1;
    }
    const QString drawn = QString::fromUtf8(in.readAll());
    const PictureWords* words = nullptr;
    for (const PictureWords& w : kPictureWords)
      if (QLatin1String(w.drawing) == QLatin1String(d.name)) words = &w;
    for (std::size_t li = 0; li < std::size_t(languages.size()); ++li) {
      QString svg = drawn;
      std::vector<SetLine> lines;
      if (words) {
        const QString english = QString::fromUtf8(words->text);
        const QString translated = translations[li].value(english, english);
        // A language that keeps the English words shows the English picture.
        if (li > 0 && translated == english) continue;
        QString error;
        svg = withWords(drawn, *words, translated.split(u'|'), lines, &error);
        if (svg.isEmpty()) {
          std::fprintf(stderr, "picturegen: %s in %s, language %s: %s\n", qPrintable(file), d.name,
                       li == 0 ? "en" : qPrintable(languages[qsizetype(li)]), qPrintable(error));
          return 1;
        }
      } else if (li > 0) {
        continue;
      }
      QSvgRenderer drawing(svg.toUtf8());
      if (!drawing.isValid()) {
        std::fprintf(stderr, "picturegen: %s is not a drawing\n", qPrintable(file));
        return 1;
      }
      Picture picture{di, li, drawing.defaultSize(), {}, lines};
      picture.shown = d.shown.empty() ? std::vector<QSize>{picture.own} : d.shown;
      pictures.push_back(picture);
      // The device pixels each size takes at each ratio, as the icon engine asks for them.
      std::set<std::pair<int, int>> rendered;
      for (int ratio : kRatios) {
        for (const QSize& sz : picture.shown) {
          const QSize device = picture.own.scaled(sz * ratio, Qt::KeepAspectRatio);
          if (!rendered.insert({device.width(), device.height()}).second) continue;
          bitmaps.push_back({pictures.size() - 1, ratio, render(drawing, device, d.opaque)});
        }
      }
    }
  }
  std::string pixels;
  qsizetype offset = 0;
  for (int ratio : kRatios) {
    for (std::size_t li = 0; li < std::size_t(languages.size()); ++li) {
      for (Bitmap& b : bitmaps) {
        if (b.ratio != ratio || pictures[b.picture].language != li) continue;
        b.offset = offset;
        for (int y = 0; y < b.image.height(); ++y) writeBytes(pixels, b.image.constScanLine(y), b.image.width() * 4);
        offset += qsizetype(b.image.width()) * b.image.height() * 4;
      }
    }
  }
  std::string tables, table;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const Picture& p = pictures[i];
    const std::string id = std::to_string(i);
    std::string sizes, list, lines;
    for (const QSize& sz : p.shown) sizes += std::to_string(sz.width()) + ", " + std::to_string(sz.height()) + ", ";
    for (const Bitmap& b : bitmaps) {
      if (b.picture != i) continue;
      list += "    {" + std::to_string(b.image.width()) + ", " + std::to_string(b.image.height()) + ", kPixels + " +
              std::to_string(b.offset) + "},\n";
    }
    for (const SetLine& l : p.lines) {
      lines += "    {" + literal(l.text) + ", " + QString::number(l.size, 'g', 17).toStdString() + ", " +
               QString::number(l.drawnSize, 'g', 17).toStdString() + ", " +
               QString::number(l.drawnScale, 'g', 17).toStdString() + ", " +
               QString::number(l.narrowed, 'g', 17).toStdString() + ", " +
               QString::number(l.room, 'g', 17).toStdString() + ", " + literal(l.family) + ", " +
               (l.bold ? "true" : "false") + "},\n";
    }
    tables += "const int kSizes_" + id + "[] = {" + sizes + "};\n";
    tables += "const PictureBitmap kBitmaps_" + id + "[] = {\n" + list + "};\n";
    if (!lines.empty()) tables += "const PictureLineSet kLines_" + id + "[] = {\n" + lines + "};\n";
    table += "    {\"" + std::string(kDrawings[p.drawing].name) + "\", " + literal(languages[qsizetype(p.language)]) +
             ", " + std::to_string(p.own.width()) + ", " + std::to_string(p.own.height()) + ", " +
             (kDrawings[p.drawing].opaque ? "true" : "false") + ", kSizes_" + id + ", " +
             std::to_string(p.shown.size()) + ", kBitmaps_" + id + ", static_cast<int>(std::size(kBitmaps_" + id +
             ")), " +
             (lines.empty() ? std::string("nullptr, 0")
                            : "kLines_" + id + ", static_cast<int>(std::size(kLines_" + id + "))") +
             "},\n";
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
  out += "const BuiltPicture kBuiltPictures[] = {\n" + table + "};\n";
  out += "const std::size_t kBuiltPictureCount = std::size(kBuiltPictures);\n\n}  // namespace quillbee\n";

  QFile file(QString::fromLocal8Bit(argv[2]));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(out.data(), qint64(out.size())) != qint64(out.size()) || !file.flush()) {
    std::fprintf(stderr, "picturegen: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}

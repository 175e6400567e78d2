// Renders the program's pictures from their drawings when the program is built:
//   picturegen DRAWINGS_FOLDER OUT_FOLDER [TRANSLATIONS.ts...]
// Each picture is rendered at every size it is shown at, at one, two and three device pixels per
// pixel, exactly as Qt's SVG icon engine renders it there (the drawing scaled to fit, its
// proportions kept, onto a transparent ground; the about picture onto white). A picture with words
// (src/ui/widgets/PictureWords.h) is rendered once without them, for every language, and its words
// once for each language whose translation (translations/quillbee_<language>.ts) gives words of its
// own, each line narrowed or set smaller where it is wider than its room; a line that cannot be
// fitted, or that ends with a hyphen splitting a word, stops the build once every language's
// words have been looked at, each one named. A line whose letters the drawing's face lacks is set
// in the first face of its language's letters (ui/widgets/ScriptFaces.h), which must be installed;
// one that has no bold of its own is drawn bold as the outline of its letters. The words are kept
// as a small layer of their own (core/drawing/WordsLayer.h), so that a language costs its words
// and not another copy of the drawing.
//
// It writes into OUT_FOLDER:
//   BuiltPictures_data.cpp: the table of the pictures (src/ui/widgets/BuiltPictures.h);
//   pictures.dat: their pixels, laid out in the order a program reads them: the drawings at one
//     device pixel per pixel first, as they are and each from a page boundary (the program maps
//     them), then at two and three, then each language's words by ratio, each bitmap and each
//     layer of words compressed on its own (qCompress). It lies in the
//     program's folder beside the program, which reads from it only what a picture it shows needs
//     (a start from a cold disk reads none of the rest, nor the other languages' words). It begins
//     with kPicturesFileMark and the digest of what follows, which the table names too, so that
//     the program never reads another build's file as its own (BuiltPictures.h);
//   drawings/<language>/<name>.svg: each drawing with the words of each language as they were set,
//     for the tests to render.
// The program then copies these pixels to the screen and never renders a drawing itself, so
// showing one costs neither the SVG renderer, nor an image decoder, nor the painter's helper
// threads.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRawFont>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/drawing/WordsLayer.h"
#include "ui/widgets/PictureWords.h"
#include "ui/widgets/PicturesFile.h"
#include "ui/widgets/ScriptFaces.h"

using quillbee::kNarrowestScale;
using quillbee::kPictureWords;
using quillbee::kScriptFaces;
using quillbee::kSmallestSize;
using quillbee::layWords;
using quillbee::PictureWords;
using quillbee::WordsBox;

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

// Screens of one, two and three device pixels per pixel each get bitmaps of their own; a ratio
// between two of them is drawn from the larger.
constexpr int kRatios[] = {1, 2, 3};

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

// The face `family` itself, when it is installed, and empty when it is not.
QRawFont installedFace(const QString& family, bool bold) {
  QFont font(family);
  font.setBold(bold);
  const QRawFont face = QRawFont::fromFont(font);
  return face.familyName() == family ? face : QRawFont();
}

bool hasBold(const QString& family) {
  for (const QString& style : QFontDatabase::styles(family))
    if (QFontDatabase::bold(family, style)) return true;
  return false;
}

bool hasEveryLetter(const QRawFont& face, const QString& text) {
  for (const char32_t c : text.toUcs4())
    if (!QChar::isSpace(c) && !face.supportsCharacter(c)) return false;
  return true;
}

// The face a line of words is drawn in: the drawing's own where it has every letter of them;
// otherwise the first face of the language's letters (ui/widgets/ScriptFaces.h), which must be
// installed, so that no line is left to whatever face fontconfig finds. Empty, and a message,
// when neither will do.
QString faceForWords(const QString& family, bool bold, const QString& text, const QString& language, QString* error) {
  const QRawFont own = installedFace(family, bold);
  if (!own.isValid()) {
    *error = QStringLiteral("the drawing's face %1 is not installed").arg(family);
    return {};
  }
  if (hasEveryLetter(own, text)) return family;
  for (const auto& script : kScriptFaces) {
    if (language != QLatin1String(script.language)) continue;
    const QString face = QString::fromUtf8(script.faces[0]);
    const QRawFont theirs = installedFace(face, bold);
    if (!theirs.isValid()) {
      *error = QStringLiteral("\"%1\" needs the face %2, which is not installed").arg(text, face);
      return {};
    }
    if (hasEveryLetter(theirs, text)) return face;
  }
  *error = QStringLiteral("no face of language %1 has every letter of \"%2\"").arg(language, text);
  return {};
}

QString attribute(const QString& element, const QString& name) {
  const QRegularExpression re(QStringLiteral("\\b%1=\"([^\"]*)\"").arg(name));
  const QRegularExpressionMatch m = re.match(element);
  return m.hasMatch() ? m.captured(1) : QString();
}

// The words of a <text> element set in a face that has no bold of its own, as the outline of their
// letters made bold as the windows make such a face bold (FreeType's emboldening: a twenty-fourth
// of the size wider), in the letters' own colour: the drawing's renderer would set them regular.
QString outlinedWords(const QString& element, const SetLine& line) {
  QFont font(line.family);
  font.setPixelSize(1000);
  font.setHintingPreference(QFont::PreferNoHinting);
  QPainterPath letters;
  letters.addText(0, 0, font, line.text);
  // Each letter grown by half a twenty-fourth of the size all round, as a filled outline (an
  // outline stroked over the letters would compress to half again as many bytes).
  QPainterPathStroker grow;
  grow.setWidth(1000.0 / 24);
  grow.setJoinStyle(Qt::RoundJoin);
  const QPainterPath outline = letters.united(grow.createStroke(letters));
  const double advance = QFontMetricsF(font).horizontalAdvance(line.text);
  const QString anchor = attribute(element, QStringLiteral("text-anchor"));
  const double shift = anchor == u"middle" ? -advance / 2 : anchor == u"end" ? -advance : 0;
  const double k = line.size / 1000;
  auto n = [](double v) { return QString::number(v, 'f', 3); };
  QString d;
  for (int i = 0; i < outline.elementCount(); ++i) {
    const QPainterPath::Element e = outline.elementAt(i);
    const QString point = n((e.x + shift) * k) + u' ' + n(e.y * k);
    if (e.isMoveTo())
      d += QStringLiteral("M") + point;
    else if (e.isLineTo())
      d += QStringLiteral("L") + point;
    else if (e.isCurveTo())
      d += QStringLiteral("C") + point;
    else
      d += u' ' + point;
  }
  QString path = QStringLiteral("<path class=\"words\" transform=\"translate(%1 %2)\" d=\"%3\"")
                     .arg(attribute(element, QStringLiteral("x")), attribute(element, QStringLiteral("y")), d);
  for (const char* paint : {"fill", "fill-opacity"}) {
    const QString value = attribute(element, QLatin1String(paint));
    if (!value.isEmpty()) path += QStringLiteral(" %1=\"%2\"").arg(QLatin1String(paint), value);
  }
  return path + QStringLiteral("/>");
}

QString xmlEscaped(const QString& text) {
  QString out = text;
  return out.replace(u'&', QStringLiteral("&amp;"))
      .replace(u'<', QStringLiteral("&lt;"))
      .replace(u'>', QStringLiteral("&gt;"));
}

// The drawing with its words in `lines` (one for each line of the English words), and how each
// line is set; an empty drawing and a message when a line cannot be fitted or is missing.
QString withWords(const QString& drawing, const PictureWords& words, const QStringList& lines, const QString& language,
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
      line.bold = attribute(element, QStringLiteral("font-weight")) == u"bold";
      line.family =
          faceForWords(attribute(element, QStringLiteral("font-family")), line.bold, line.text, language, error);
      if (line.family.isEmpty()) return {};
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
      newElement.replace(QRegularExpression(QStringLiteral("\\bfont-family=\"[^\"]*\"")),
                         QStringLiteral("font-family=\"%1\"").arg(line.family));
      // Marked as the words, so that they can be drawn alone (wordsAlone).
      newElement.insert(5, QStringLiteral(" class=\"words\""));
      QString text = line.bold && !hasBold(line.family)
                         ? outlinedWords(newElement, line)
                         : newElement + xmlEscaped(line.text) + QStringLiteral("</text>");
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

// The drawing with nothing but its words: every other shape and text hidden.
QString wordsAlone(const QString& drawing) {
  QString out = drawing;
  out.replace(QRegularExpression(QStringLiteral(
                  "<(path|polygon|polyline|line|rect|circle|ellipse|image|use)\\b(?![^>]*class=\"words\")")),
              QStringLiteral("<\\1 display=\"none\""));
  out.replace(QRegularExpression(QStringLiteral("<text\\b(?![^>]*class=\"words\")")),
              QStringLiteral("<text display=\"none\""));
  return out;
}

// Why a picture's words cannot be drawn as they are written, if they cannot: a line that ends with
// a hyphen splits a word over two lines, which a child's reward never does.
QString splitWord(const QString& words) {
  const QStringList lines = words.split(u'|');
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    if (!line.isEmpty() && QStringLiteral("-\u00ad\u2010\u2011").contains(line.back()))
      return QStringLiteral(
                 "\"%1\" splits a word with a hyphen at the end of its line %2: each line holds whole "
                 "words (choose words that fit, or set the words on one line)")
          .arg(words)
          .arg(i + 1);
  }
  return {};
}

QImage render(const QString& svg, QSize size, bool opaque) {
  QSvgRenderer drawing(svg.toUtf8());
  QImage image(size, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  image.fill(opaque ? Qt::white : Qt::transparent);
  QPainter painter(&image);
  drawing.render(&painter);
  painter.end();
  return image;
}

const std::uint32_t* pixelsOf(const QImage& image) { return reinterpret_cast<const std::uint32_t*>(image.constBits()); }

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
}

// A C++ string literal of UTF-8 text.
std::string literal(const QString& text) {
  std::string out = "\"";
  for (const char c : text.toUtf8()) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b < 0x7f && b != '"' && b != '\\' && b != '?') {
      out += c;
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\%03o", b);
      out += escaped;
    }
  }
  return out + '"';
}

std::string number(double value) { return QString::number(value, 'g', 17).toStdString(); }

// The bytes of an image's pixels, row after row.
QByteArray bytesOf(const QImage& image) {
  return QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);  // the drawings' text needs the fonts
  if (argc < 3) {
    std::fprintf(stderr, "usage: picturegen DRAWINGS_FOLDER OUT_FOLDER [TRANSLATIONS.ts...]\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const QString out = QString::fromLocal8Bit(argv[2]);
  auto fail = [](const QString& message) {
    std::fprintf(stderr, "picturegen: %s\n", qPrintable(message));
    return 1;
  };

  // The languages: English, the drawings' own words, then each translation's, named by its file
  // (quillbee_<language>.ts).
  QStringList languages{QStringLiteral("en")};
  std::vector<QMap<QString, QString>> translations(1);
  for (int i = 3; i < argc; ++i) {
    const QString file = QString::fromLocal8Bit(argv[i]);
    QString error;
    translations.push_back(pictureTranslations(file, &error));
    if (!error.isEmpty()) return fail(error);
    languages << QFileInfo(file).completeBaseName().section(u'_', 1);
  }
  QDir(out + QStringLiteral("/drawings")).removeRecursively();
  if (!QDir().mkpath(out)) return fail(QStringLiteral("cannot make ") + out);

  // The compressed pixels, each with its place in the order a program reads them: the drawings at
  // one device pixel per pixel, then at two and three; then each language's words, by ratio. The
  // table names each by its place until they are laid out.
  // The drawings at one device pixel per pixel, which nearly every screen shows, are kept as they
  // are, first, each from a page boundary, so that the program maps them.
  struct Compressed {
    int order;
    QByteArray bytes;
    bool asIs = false;
  };
  std::vector<Compressed> compressed;
  auto keep = [&compressed](int order, const QByteArray& pixels) {
    const bool asIs = order == 1 && !pixels.isEmpty();
    compressed.push_back({asIs ? 0 : order, asIs || pixels.isEmpty() ? pixels : qCompress(pixels, 9), asIs});
    std::string place = std::to_string(compressed.size() - 1);
    place.insert(place.begin(), '@');
    place.push_back('@');
    return place;
  };
  QStringList problems;  // the words that cannot be set
  std::string tables, table;
  for (std::size_t di = 0; di < std::size(kDrawings); ++di) {
    const Drawing& d = kDrawings[di];
    const QString file = folder + u'/' + QLatin1String(d.name) + QStringLiteral(".svg");
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return fail(QStringLiteral("cannot read ") + file);
    const QString drawn = QString::fromUtf8(in.readAll());
    const QSize own = QSvgRenderer(drawn.toUtf8()).defaultSize();
    if (own.isEmpty()) return fail(file + QStringLiteral(" is not a drawing"));
    const PictureWords* words = nullptr;
    for (const PictureWords& w : kPictureWords)
      if (QLatin1String(w.drawing) == QLatin1String(d.name)) words = &w;
    const std::vector<QSize> shown = d.shown.empty() ? std::vector<QSize>{own} : d.shown;
    const std::string id = std::to_string(di);

    // The device pixels each size takes at each ratio, as the icon engine asks for them.
    std::vector<std::pair<int, QSize>> bitmaps;  // (ratio, device size)
    std::set<std::pair<int, int>> seen;
    for (int ratio : kRatios) {
      for (const QSize& sz : shown) {
        const QSize device = own.scaled(sz * ratio, Qt::KeepAspectRatio);
        if (seen.insert({device.width(), device.height()}).second) bitmaps.emplace_back(ratio, device);
      }
    }

    // The drawing without its words, for every language.
    QString bare = drawn;
    if (words) {
      QStringList none;
      for (qsizetype i = 0; i < QString::fromUtf8(words->text).split(u'|').size(); ++i) none << QString();
      std::vector<SetLine> set;
      QString error;
      bare = withWords(drawn, *words, none, QStringLiteral("en"), set, &error);
      if (bare.isEmpty()) return fail(QStringLiteral("%1: %2").arg(file, error));
    }
    std::vector<QImage> bases;
    std::string sizes, list;
    for (const QSize& sz : shown) sizes += std::to_string(sz.width()) + ", " + std::to_string(sz.height()) + ", ";
    for (const auto& [ratio, device] : bitmaps) {
      bases.push_back(render(bare, device, d.opaque));
      const QString name =
          QStringLiteral("%1-%2x%3").arg(QLatin1String(d.name)).arg(device.width()).arg(device.height());
      list += "    {" + std::to_string(device.width()) + ", " + std::to_string(device.height()) + ", " +
              std::to_string(ratio) + ", " + literal(name) + ", " + keep(ratio, bytesOf(bases.back())) + "},\n";
    }
    tables += "const int kSizes_" + id + "[] = {" + sizes + "};\n";
    tables += "const PictureBitmap kBitmaps_" + id + "[] = {\n" + list + "};\n";
    const std::string drawing = std::string("{\"") + d.name + "\", " + std::to_string(own.width()) + ", " +
                                std::to_string(own.height()) + ", " + (d.opaque ? "true" : "false") + ", kSizes_" + id +
                                ", " + std::to_string(shown.size()) + ", kBitmaps_" + id +
                                ", static_cast<int>(std::size(kBitmaps_" + id + "))}";
    tables += "const BuiltDrawing kDrawing_" + id + " = " + drawing + ";\n";

    if (!words) {
      table += "    {&kDrawing_" + id + ", \"\", nullptr, nullptr, 0},\n";
      QDir().mkpath(out + QStringLiteral("/drawings/en"));
      writeFile(out + QStringLiteral("/drawings/en/") + QLatin1String(d.name) + QStringLiteral(".svg"), drawn.toUtf8());
      continue;
    }
    // Each language's words: the English ones, then each translation's where they differ.
    const QString english = QString::fromUtf8(words->text);
    for (std::size_t li = 0; li < std::size_t(languages.size()); ++li) {
      const QString& language = languages[qsizetype(li)];
      const QString translated = translations[li].value(english, english);
      if (li > 0 && translated == english) continue;  // the English picture
      std::vector<SetLine> lines;
      QString error = splitWord(translated);
      const QString svg =
          error.isEmpty() ? withWords(drawn, *words, translated.split(u'|'), language, lines, &error) : QString();
      if (svg.isEmpty()) {
        // Every language's words are looked at before the build stops.
        problems << QStringLiteral("%1 in %2, language %3: %4").arg(file, QLatin1String(d.name), language, error);
        continue;
      }
      QDir().mkpath(out + QStringLiteral("/drawings/") + language);
      writeFile(out + QStringLiteral("/drawings/%1/%2.svg").arg(language, QLatin1String(d.name)), svg.toUtf8());
      const QString alone = wordsAlone(svg);
      const std::string lid = id + "_" + std::to_string(li);
      std::string boxes, set;
      for (std::size_t b = 0; b < bitmaps.size(); ++b) {
        const auto& [ratio, device] = bitmaps[b];
        const QImage whole = render(svg, device, d.opaque);
        const QImage layer = render(alone, device, false);
        const QImage& base = bases[b];
        // The words' box: where they leave ink, or the whole picture differs from the drawing.
        QRect box;
        for (int y = 0; y < device.height(); ++y)
          for (int x = 0; x < device.width(); ++x) {
            const std::size_t i = std::size_t(y) * std::size_t(device.width()) + std::size_t(x);
            if (pixelsOf(layer)[i] != 0 || pixelsOf(whole)[i] != pixelsOf(base)[i]) box |= QRect(x, y, 1, 1);
          }
        QByteArray bytes;
        if (!box.isEmpty()) {
          const QImage ink = layer.copy(box);
          const QImage wholeBox = whole.copy(box);
          QImage laid = base.copy(box);
          QImage difference(box.size(), QImage::Format_ARGB32_Premultiplied);
          const WordsBox inBox{0, 0, box.width(), box.height()};
          std::vector<std::uint32_t> zero(std::size_t(box.width()) * std::size_t(box.height()), 0);
          layWords(reinterpret_cast<std::uint32_t*>(laid.bits()), std::size_t(box.width()), inBox, pixelsOf(ink),
                   zero.data());
          for (std::size_t i = 0; i < zero.size(); ++i)
            reinterpret_cast<std::uint32_t*>(difference.bits())[i] = pixelsOf(laid)[i] ^ pixelsOf(wholeBox)[i];
          bytes = bytesOf(ink) + bytesOf(difference);
          // What the program will show: the words laid on the drawing, checked against the whole.
          QImage shownThere = base.copy();
          layWords(reinterpret_cast<std::uint32_t*>(shownThere.bits()), std::size_t(device.width()),
                   WordsBox{box.x(), box.y(), box.width(), box.height()}, pixelsOf(ink), pixelsOf(difference));
          if (shownThere != whole)
            return fail(QStringLiteral("%1, language %2: the words do not lay").arg(file, language));
        }
        const QString name =
            QStringLiteral("%1/%2-%3x%4").arg(language, QLatin1String(d.name)).arg(device.width()).arg(device.height());
        boxes += "    {{" + std::to_string(box.x()) + ", " + std::to_string(box.y()) + ", " +
                 std::to_string(box.width()) + ", " + std::to_string(box.height()) + "}, " + literal(name) + ", " +
                 keep(ratio + 10 * int(li + 1), bytes) + "},\n";
      }
      for (const SetLine& l : lines) {
        set += "    {" + literal(l.text) + ", " + number(l.size) + ", " + number(l.drawnSize) + ", " +
               number(l.drawnScale) + ", " + number(l.narrowed) + ", " + number(l.room) + ", " + literal(l.family) +
               ", " + (l.bold ? "true" : "false") + "},\n";
      }
      tables += "const PictureWordsBitmap kWords_" + lid + "[] = {\n" + boxes + "};\n";
      tables += "const PictureLineSet kLines_" + lid + "[] = {\n" + set + "};\n";
      table += "    {&kDrawing_" + id + ", " + literal(li == 0 ? QString() : language) + ", kWords_" + lid +
               ", kLines_" + lid + ", static_cast<int>(std::size(kLines_" + lid + "))},\n";
    }
  }

  if (!problems.isEmpty()) {
    for (const QString& problem : problems) fail(problem);
    return 1;
  }

  // The pixels laid out in their order, and the table's places replaced by where each lies.
  std::vector<std::size_t> order(compressed.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return compressed[a].order < compressed[b].order; });
  std::vector<qsizetype> offsets(compressed.size());
  QByteArray pixels;
  for (const std::size_t i : order) {
    if (compressed[i].asIs)
      while ((quillbee::kPicturesFileHeaderSize + std::size_t(pixels.size())) % quillbee::kPicturesFilePage != 0)
        pixels += '\0';
    offsets[i] = pixels.size();
    pixels += compressed[i].bytes;
  }
  for (std::size_t i = 0; i < compressed.size(); ++i) {
    std::string place = std::to_string(i);
    place.insert(place.begin(), '@');
    place.push_back('@');
    const std::string where = std::to_string(offsets[i]) + ", " + std::to_string(compressed[i].bytes.size()) +
                              (compressed[i].asIs ? ", true" : "");
    tables.replace(tables.find(place), place.size(), where);
  }
  const QByteArray digest = QCryptographicHash::hash(pixels, QCryptographicHash::Sha256).left(16);
  std::string digestLiteral;
  for (const char c : digest) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02x, ", static_cast<unsigned char>(c));
    digestLiteral += hex;
  }

  std::string source =
      "// The program's pictures, rendered from resources/pictures by tools/picturegen when the program\n"
      "// was built; their pixels lie in pictures.dat, beside the program. Generated: do not edit.\n"
      "#include <iterator>\n\n"
      "#include \"ui/widgets/BuiltPictures.h\"\n"
      "#include \"ui/widgets/PicturesFile.h\"\n\n"
      "namespace quillbee {\n\nnamespace {\n\n";
  source += tables + "\n}  // namespace\n\n";
  source += "const unsigned char kPicturesFileDigest[kPicturesFileDigestSize] = {" + digestLiteral + "};\n";
  source += "const std::size_t kPicturesFileSize = " +
            std::to_string(quillbee::kPicturesFileHeaderSize + std::size_t(pixels.size())) + ";\n";
  source += "const BuiltPicture kBuiltPictures[] = {\n" + table + "};\n";
  source += "const std::size_t kBuiltPictureCount = std::size(kBuiltPictures);\n\n}  // namespace quillbee\n";

  if (!writeFile(out + QStringLiteral("/pictures.dat"), QByteArray(quillbee::kPicturesFileMark) + digest + pixels) ||
      !writeFile(out + QStringLiteral("/BuiltPictures_data.cpp"), QByteArray::fromStdString(source)))
    return fail(QStringLiteral("cannot write into ") + out);
  return 0;
}

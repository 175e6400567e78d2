// The program's own widgets where Qt's classes do the drawing: what they show, pixel by pixel.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <functional>
#include <set>

#include "support/Pixels.h"
#include "support/TempFolder.h"
#include "support/Windows.h"
#include "ui/about/frmAbout.h"
#include "ui/main/frmTable.h"
#include "ui/widgets/BitmapIconEngine.h"
#include "ui/widgets/BuiltPictures.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Frame.h"
#include "ui/widgets/ImageBox.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/PictureWords.h"
#include "ui/widgets/PicturesFile.h"
#include "ui/widgets/ThreeDButton.h"
#include "ui/widgets/WindowLook.h"

using namespace quillbee;
using namespace quillbee::test;

namespace {

QRgb at(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// The rows and columns that hold a colour far from `background`.
QRect inkBox(const QImage& image, QRect within, QRgb background) {
  QRect box;
  for (int y = within.top(); y <= within.bottom(); ++y)
    for (int x = within.left(); x <= within.right(); ++x)
      if (std::abs(qGray(image.pixel(x, y)) - qGray(background)) > 60) box |= QRect(x, y, 1, 1);
  return box;
}

// A drawing rendered straight onto `ground` (which may be transparent), `size` pixels large.
QImage drawnFrom(const QString& file, QSize size, QColor ground) {
  QSvgRenderer renderer(file);
  QImage image(size, ground.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  image.fill(ground);
  QPainter p(&image);
  renderer.render(&p);
  return image;
}

// The same for a drawing of resources/pictures.
QImage drawn(const char* drawing, QSize size, QColor ground) {
  return drawnFrom(QStringLiteral(QUILLBEE_SOURCE_DIR "/resources/pictures/") + QLatin1String(drawing), size, ground);
}

// The largest difference of a channel between two pictures of the same size (-1 if the sizes
// differ).
int largestDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int most = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      most = std::max(most, channelDistance(p, q));
    }
  }
  return most;
}

// Whether a file whose path holds `part` is mapped into this process.
bool mapped(const QString& part) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && QString::fromLocal8Bit(maps.readAll()).contains(part);
}

// Whether a test other than the one running has run in this process (and may have loaded what
// it needed).
bool anotherTestRanHere() {
  const ::testing::UnitTest& tests = *::testing::UnitTest::GetInstance();
  for (int i = 0; i < tests.total_test_suite_count(); ++i) {
    const ::testing::TestSuite& suite = *tests.GetTestSuite(i);
    for (int j = 0; j < suite.total_test_count(); ++j) {
      const ::testing::TestInfo& test = *suite.GetTestInfo(j);
      if (&test != tests.current_test_info() && test.result()->start_timestamp() != 0) return true;
    }
  }
  return false;
}

QStringList threadNames() {
  QStringList names;
  const QDir tasks(QStringLiteral("/proc/self/task"));
  for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
    if (comm.open(QIODevice::ReadOnly)) names << QString::fromLocal8Bit(comm.readAll()).trimmed();
  }
  return names;
}

}  // namespace

// A single border is one black pixel all round, whatever the caption's colour, and the caption
// stands where it stands without one, a pixel further in.
TEST(WidgetsTest, ALabelsSingleBorderIsOneBlackPixelAroundItsCaption) {
  Label plain, framed;
  for (Label* l : {&plain, &framed}) {
    l->resize(89, 41);
    l->setCaption(QStringLiteral("2:00"));
    setColours(l, rgbHex(0xFF0000), rgbHex(0xFFFFFF));
    setFontSpec(l, QStringLiteral("Times New Roman"), 24, true);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  }
  framed.setSingleBorder(true);
  EXPECT_TRUE(framed.singleBorder());
  EXPECT_FALSE(plain.singleBorder());
  const QImage p = plain.grab().toImage(), f = framed.grab().toImage();
  for (int x = 0; x < 89; ++x) {
    ASSERT_EQ(at(f, x, 0), 0x000000u) << x;
    ASSERT_EQ(at(f, x, 40), 0x000000u) << x;
    if (x > 0 && x < 88) {
      ASSERT_EQ(at(f, x, 1), 0xFFFFFFu) << x;  // one pixel wide
    }
  }
  for (int y = 0; y < 41; ++y) {
    ASSERT_EQ(at(f, 0, y), 0x000000u) << y;
    ASSERT_EQ(at(f, 88, y), 0x000000u) << y;
  }
  const QRect inside(1, 1, 87, 39);
  const QRect inkPlain = inkBox(p, inside, 0xFFFFFF), inkFramed = inkBox(f, inside, 0xFFFFFF);
  ASSERT_FALSE(inkPlain.isEmpty());
  EXPECT_EQ(inkFramed.top(), inkPlain.top() + 1);
  EXPECT_NEAR(inkFramed.center().x(), inkPlain.center().x(), 1);
  // The caption keeps its red.
  bool red = false;
  for (int y = inkFramed.top(); y <= inkFramed.bottom(); ++y)
    for (int x = inkFramed.left(); x <= inkFramed.right(); ++x) red = red || at(f, x, y) == 0xFF0000u;
  EXPECT_TRUE(red);
}

// The pictures show their drawings: the about picture (a bitmap rendered when the program is
// built), a ribbon stretched over the results and GO on the start button, each against the drawing
// rendered straight onto its ground. Where a drawing with soft edges is laid over its ground as a
// pixmap, an edge pixel may come out a few levels off.
TEST(WidgetsTest, EachPictureShowsItsDrawing) {
  ProgramWindows windows;
  frmTable& w = windows.main();
  frmAbout& about = windows.about();
  w.imgResults->setPicture(w.imgReward[0]->picture());
  w.fraResults->show();
  const QImage button = w.cmdStart->grab().toImage();
  const QImage go = button.copy(4, 4, 32, 32);  // in the middle of the 41 x 41 button
  const QColor face = button.pixelColor(3, 3);  // inside the bevel
  struct Case {
    const char* drawing;
    QImage shown, expected;
  };
  const Case cases[] = {
      {"about.svg", about.Image1->grab().toImage(), drawn("about.svg", QSize(180, 200), Qt::white)},
      {"ribbon1.svg", w.imgResults->grab().toImage(), drawn("ribbon1.svg", w.imgResults->size(), Qt::black)},
      {"go.svg", go, drawn("go.svg", QSize(32, 32), face)},
  };
  for (const Case& c : cases) {
    const QImage shown = c.shown.convertToFormat(QImage::Format_RGB32);
    const int difference = largestDifference(shown, c.expected);
    EXPECT_GE(difference, 0) << c.drawing;
    EXPECT_LE(difference, 4) << c.drawing;
  }
}

// Every picture, at every size it is shown at, on a screen of one, two and three device pixels per
// pixel, in English and in another language, is its drawing with that language's words as the SVG
// renderer draws it there, pixel for pixel; at a ratio between two it was built for, it is the
// larger bitmap scaled down; at a size it was not built for, it is scaled to that size.
TEST(WidgetsTest, EveryPictureAtEverySizeAndRatioIsItsDrawing) {
  struct Case {
    const char* drawing;
    QIcon (*picture)();
    QSize size;
    QColor ground;
  };
  const QColor none = Qt::transparent;
  const Case cases[] = {
      {"icon", look::programIcon, {16, 16}, none},
      {"icon", look::programIcon, {32, 32}, none},
      {"icon", look::programIcon, {64, 64}, none},
      {"icon", look::programIcon, {128, 128}, none},
      {"go", look::goPicture, {32, 32}, none},
      {"stop", look::stopPicture, {32, 32}, none},
      {"printer", look::printerPicture, {16, 16}, none},
      {"ribbon1", [] { return look::rewardPicture(0); }, {162, 177}, none},
      {"ribbon2", [] { return look::rewardPicture(1); }, {162, 177}, none},
      {"ribbon3", [] { return look::rewardPicture(2); }, {162, 177}, none},
      {"ribbon4", [] { return look::rewardPicture(3); }, {162, 177}, none},
      {"about", look::aboutPicture, {180, 200}, Qt::white},
  };
  for (const QString& language : {QStringLiteral("en"), QStringLiteral("de")}) {
    ScopedLanguage lang(language);
    for (const Case& c : cases) {
      // English: the drawing itself; another language: the drawing with its words as the build set them.
      const QString german =
          QStringLiteral(QUILLBEE_PICTURES_DIR "/drawings/de/") + QLatin1String(c.drawing) + QStringLiteral(".svg");
      const QString drawing = language == u"de" && QFile::exists(german)
                                  ? german
                                  : QStringLiteral(QUILLBEE_SOURCE_DIR "/resources/pictures/") +
                                        QLatin1String(c.drawing) + QStringLiteral(".svg");
      const QIcon picture = c.picture();
      for (const qreal ratio : {1.0, 2.0, 3.0}) {
        SCOPED_TRACE(testing::Message() << language.toStdString() << " " << c.drawing << " " << c.size.width() << " at "
                                        << ratio);
        const QPixmap shown = picture.pixmap(c.size, ratio);
        EXPECT_EQ(shown.devicePixelRatio(), ratio);
        const QImage expected = drawnFrom(drawing, c.size * ratio, c.ground);
        const QImage image = shown.toImage().convertToFormat(expected.format());
        EXPECT_EQ(image.size(), expected.size());
        EXPECT_TRUE(image == expected) << largestDifference(image, expected);
      }
      // Between two ratios: the larger bitmap, scaled down.
      const QImage between = picture.pixmap(c.size, 2.5).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
      const QImage larger = picture.pixmap(c.size, 3.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
      EXPECT_TRUE(between == larger.scaled(between.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation))
          << c.drawing;
    }
    EXPECT_EQ(look::aboutPicture().pixmap(QSize(90, 100), 1.0).size(), QSize(90, 100));
    EXPECT_EQ(look::goPicture().pixmap(QSize(24, 24), 1.5).size(), QSize(36, 36));
  }
}

// At every size a picture was built for, the engine gives that bitmap as it was prepared, not
// another one scaled, whether asked for a pixmap or to paint; and it prepares each bitmap once,
// however often it is shown.
TEST(WidgetsTest, AtEachBuiltSizeAPictureIsExactlyItsBitmapPreparedOnce) {
  for (std::size_t p = 0; p < kBuiltPictureCount; ++p) {
    const BuiltPicture& picture = kBuiltPictures[p];
    const BuiltDrawing& drawing = *picture.drawing;
    const QIcon icon(new BitmapIconEngine(picture));
    const QImage::Format format = drawing.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    for (int b = 0; b < drawing.bitmapCount; ++b) {
      const PictureBitmap& bitmap = drawing.bitmaps[b];
      const QSize size(bitmap.width, bitmap.height);
      SCOPED_TRACE(testing::Message() << drawing.name << " " << picture.language << " at " << bitmap.width << " x "
                                      << bitmap.height);
      const QImage prepared = preparedBitmap(picture, b);
      ASSERT_EQ(prepared.size(), size);
      const std::size_t before = picturePixelsRead().size();
      for (int again = 0; again < 2; ++again) {
        EXPECT_TRUE(icon.pixmap(size, 1.0).toImage().convertToFormat(format) == prepared);
        QImage painted(size, format);
        painted.fill(Qt::transparent);
        QPainter painter(&painted);
        icon.paint(&painter, QRect(QPoint(0, 0), size));
        painter.end();
        EXPECT_TRUE(painted == prepared);
      }
      EXPECT_EQ(picturePixelsRead().size() - before, picture.words && picture.words[b].box.width > 0 ? 2u : 1u);
    }
  }
}

// A program in one language reads the words of no other: each picture shown at every size and
// ratio, in the windows, reads the drawing's pixels and the words of the program's language (or
// the English words, for a picture whose words that language keeps), each once.
TEST(WidgetsTest, OnlyTheProgramsLanguagesWordsAreRead) {
  if (anotherTestRanHere()) GTEST_SKIP() << "another test ran in this process first; runs on its own under CTest";
  for (const QString& language : {QStringLiteral("de"), QStringLiteral("en")}) {
    SCOPED_TRACE(language.toStdString());
    ScopedLanguage lang(language);
    const std::size_t before = picturePixelsRead().size();
    {
      ProgramWindows windows;
      windows.about().show();
      windows.about().grab();
      frmTable& w = windows.main();
      w.show();
      for (int ribbon = 0; ribbon < 4; ++ribbon) {
        w.fraResults->show();
        w.imgResults->setPicture(look::rewardPicture(ribbon));
        w.grab();
      }
      w.cmdStart->setPicture(look::stopPicture());
      w.grab();
      for (const QIcon& picture : {look::programIcon(), look::goPicture(), look::stopPicture(), look::aboutPicture(),
                                   look::rewardPicture(0), look::rewardPicture(3)})
        for (const QSize& size : picture.availableSizes())
          for (const qreal ratio : {1.0, 1.5, 2.0, 3.0}) (void)picture.pixmap(size, ratio);
    }
    const std::vector<std::string> read(picturePixelsRead().begin() + std::ptrdiff_t(before),
                                        picturePixelsRead().end());
    EXPECT_FALSE(read.empty());
    std::set<std::string> once;
    for (const std::string& pixels : read) {
      EXPECT_TRUE(once.insert(pixels).second) << pixels << " read twice";
      const std::size_t slash = pixels.find('/');
      if (slash == std::string::npos) continue;  // a drawing's own pixels, shared by every language
      const std::string of = pixels.substr(0, slash);
      const std::string name = pixels.substr(slash + 1, pixels.find('-') - slash - 1);
      bool keepsEnglish = false;
      for (const PictureWords& w : kPictureWords)
        if (name == w.drawing) keepsEnglish = QCoreApplication::translate("Pictures", w.text) == QLatin1String(w.text);
      EXPECT_TRUE(of == language.toStdString() || (of == "en" && keepsEnglish)) << pixels;
    }
  }
}

// The pictures' file that is missing, another build's, cut short or a named pipe shows no
// picture, and costs nothing else: nothing waits, nothing breaks, and the right file, once it is
// there, shows them again.
TEST(WidgetsTest, APicturesFileThatCannotBeReadShowsNoPictureAndNothingElseChanges) {
  const BuiltPicture& about = *builtPicture("about", {});
  TempFolder folder;
  const QString file = folder.file(QString::fromLatin1(kPicturesFileName));
  QFile staged(QStringLiteral(QUILLBEE_STAGE_DIR "/") + QLatin1String(kPicturesFileName));
  ASSERT_TRUE(staged.open(QIODevice::ReadOnly));
  const QByteArray right = staged.readAll();
  struct Case {
    const char* what;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"missing", [] {}},
      {"another build's",
       [&] { folder.write(QString::fromLatin1(kPicturesFileName), QByteArray(right).replace(30, 1, "!")); }},
      {"cut short",
       [&] {
         folder.write(QString::fromLatin1(kPicturesFileName), right.left(qsizetype(kPicturesFileHeaderSize) + 100));
       }},
      {"a named pipe", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(file);
    c.make();
    setPicturesFolder(folder.path());
    EXPECT_TRUE(preparedBitmap(about, 0).isNull());
    ImageBox box;
    box.resize(180, 200);
    box.setPicture(QIcon(new BitmapIconEngine(about)));
    EXPECT_FALSE(box.grab().isNull());
  }
  QFile::remove(file);
  folder.write(QString::fromLatin1(kPicturesFileName), right);
  setPicturesFolder(folder.path());
  EXPECT_EQ(preparedBitmap(about, 0).size(), QSize(180, 200));
  setPicturesFolder(QStringLiteral(QUILLBEE_STAGE_DIR));
}

// The mapping of /proc/self/smaps that holds `address`: its file, its size and how much of it the
// process has copied, in kB; no file where none holds it.
struct MappingOf {
  QString file;
  long sizeKb = 0;
  long copiedKb = 0;
};

MappingOf mappingOf(const void* address) {
  QFile smaps(QStringLiteral("/proc/self/smaps"));
  if (!smaps.open(QIODevice::ReadOnly)) return {};
  const auto wanted = reinterpret_cast<quintptr>(address);
  MappingOf found;
  bool in = false;
  for (const QByteArray& line : smaps.readAll().split('\n')) {
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (fields.isEmpty() || fields[0].isEmpty()) continue;
    if (fields[0].contains('-') && !fields[0].endsWith(':')) {
      if (in) break;
      const QList<QByteArray> range = fields[0].split('-');
      in = range.size() == 2 && range[0].toULongLong(nullptr, 16) <= wanted &&
           wanted < range[1].toULongLong(nullptr, 16);
      if (in) found.file = fields.size() > 5 ? QString::fromUtf8(fields[5]) : QString();
    } else if (in && fields.size() > 1 && fields[0] == "Size:") {
      found.sizeKb = fields[1].toLong();
    } else if (in && fields.size() > 1 && fields[0] == "Anonymous:") {
      // The pages copied (a file's page written but not yet on disk counts as dirty, not as copied).
      found.copiedKb = fields[1].toLong();
    }
  }
  return found;
}

// At one device pixel per pixel a picture's pixels are the pictures' file's own pages, which the
// system can drop and read again, not the program's memory; laying words on them copies only the
// pages of the rows the words cross. (The other ratios are uncompressed into memory.)
TEST(WidgetsTest, AtOneDevicePixelPerPixelAPictureIsTheFilesOwnPagesAndOnlyItsWordsAreCopied) {
  if (::sysconf(_SC_PAGESIZE) != long(kPicturesFilePage))
    GTEST_SKIP() << "this machine's pages are not the file's: the pictures are read, not mapped";
  setPicturesFolder(QStringLiteral(QUILLBEE_STAGE_DIR));
  const long pageKb = long(kPicturesFilePage) / 1024;
  int mapped = 0;
  for (std::size_t p = 0; p < kBuiltPictureCount; ++p) {
    const BuiltPicture& picture = kBuiltPictures[p];
    const BuiltDrawing& drawing = *picture.drawing;
    for (int b = 0; b < drawing.bitmapCount; ++b) {
      const PictureBitmap& bitmap = drawing.bitmaps[b];
      SCOPED_TRACE(testing::Message() << drawing.name << " " << picture.language << " at " << bitmap.width << " x "
                                      << bitmap.height << ", ratio " << bitmap.ratio);
      EXPECT_EQ(bitmap.mapped, bitmap.ratio == 1);
      if (!bitmap.mapped) continue;
      const QImage image = preparedBitmap(picture, b);
      ASSERT_FALSE(image.isNull());
      EXPECT_TRUE(image == preparedBitmap(picture, b));  // every page read, and the same again
      const MappingOf m = mappingOf(image.constBits());
      ++mapped;
      ASSERT_TRUE(m.file.endsWith(QLatin1String(kPicturesFileName))) << m.file.toStdString();
      EXPECT_GE(m.sizeKb * 1024, qint64(image.sizeInBytes()));
      long mostCopiedKb = 0;
      if (picture.words && picture.words[b].box.width > 0) {
        const WordsBox& box = picture.words[b].box;
        const qint64 first = (qint64(box.y) * bitmap.width + box.x) * 4;
        const qint64 last = (qint64(box.y + box.height - 1) * bitmap.width + box.x + box.width) * 4 - 1;
        mostCopiedKb = long((last / 1024 / pageKb - first / 1024 / pageKb + 1) * pageKb);
      }
      EXPECT_LE(m.copiedKb, mostCopiedKb);
    }
  }
  EXPECT_GT(mapped, 0);
}

// The windows come up, painted, without loading an image decoder, the SVG icon engine or CUPS's
// library: the pictures are bitmaps made when the program is built, and CUPS's library waits for the first
// worksheet printed.
TEST(WidgetsTest, TheWindowsComeUpWithoutImageDecodersOrThePrintLibrary) {
  const QString notWanted[] = {QStringLiteral("/imageformats/"), QStringLiteral("/iconengines/"),
                               QStringLiteral("/libcups.so")};
  if (anotherTestRanHere()) GTEST_SKIP() << "another test ran in this process first; runs on its own under CTest";
  ProgramWindows windows;
  windows.about().show();
  windows.about().grab();
  frmTable& w = windows.main();
  w.fraResults->show();
  w.imgResults->setPicture(look::rewardPicture(0));
  w.grab();
  for (const QString& library : notWanted) EXPECT_FALSE(mapped(library)) << library.toStdString();
}

// The start-up window comes up and paints without starting the painter's helper threads: its
// picture is copied from a bitmap, not rendered from its drawing.
TEST(WidgetsTest, TheStartUpWindowPaintsWithoutHelperThreads) {
  if (threadNames().contains(QStringLiteral("Thread (pooled)")))
    GTEST_SKIP() << "an earlier test in this process started helper threads; runs on its own under CTest";
  ProgramWindows windows;
  QApplication::processEvents();
  windows.about().repaint();
  QApplication::processEvents();
  EXPECT_FALSE(threadNames().contains(QStringLiteral("Thread (pooled)"))) << threadNames().join(u' ').toStdString();
}

// The help file in each language the program speaks: staged beside the English one, laid out as
// it is (the same headings, paragraphs, lists and tables, the same anchors and links), written
// in its own language, and shown by the help viewer.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextBrowser>

#include "core/base/WritingDirection.h"
#include "support/Windows.h"
#include "ui/desktop/HelpViewer.h"
#include "ui/desktop/Translations.h"

using namespace quillbee;

namespace {

QString stagedHelp(const QString& language) {
  return QStringLiteral(QUILLBEE_STAGE_DIR "/") +
         (language.isEmpty() ? QStringLiteral("vordan.hlp") : QStringLiteral("vordan.%1.hlp").arg(language));
}

// The whole file as text; false where it cannot be read or is not UTF-8.
bool readHelp(const QString& path, QString& text) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  text = utf8.decode(file.readAll());
  return !utf8.hasError();
}

// What a help file is made of, in order: its headings, paragraphs, lists and tables (opened and
// closed), the anchors it names and the links it follows.
struct Outline {
  QStringList blocks, anchors, links;
};

Outline outlineOf(const QString& html) {
  Outline o;
  auto all = [&html](const char* pattern, QStringList& into, auto&& take) {
    auto it = QRegularExpression(QLatin1String(pattern), QRegularExpression::CaseInsensitiveOption).globalMatch(html);
    while (it.hasNext()) into << take(it.next());
  };
  all("<(/?(?:h[1-6]|p|ul|ol|li|table|tr|th|td))[\\s>]", o.blocks,
      [](const QRegularExpressionMatch& m) { return m.captured(1).toLower(); });
  all("<a\\s+name=\"([^\"]*)\"", o.anchors, [](const QRegularExpressionMatch& m) { return m.captured(1); });
  all("href=\"([^\"]*)\"", o.links, [](const QRegularExpressionMatch& m) { return m.captured(1); });
  return o;
}

QString titleOf(const QString& html) {
  const auto m = QRegularExpression(QStringLiteral("<title>([^<]*)</title>")).match(html);
  return m.hasMatch() ? m.captured(1) : QString();
}

}  // namespace

TEST(HelpFilesTest, EveryLanguageTheProgramSpeaksHasItsHelpLaidOutAsTheEnglishOne) {
  QString english;
  ASSERT_TRUE(readHelp(stagedHelp(QString()), english));
  const Outline base = outlineOf(english);
  ASSERT_TRUE(base.anchors.contains(QStringLiteral("contents")));
  for (const QString& link : base.links) {
    EXPECT_TRUE(link.startsWith(u'#') && base.anchors.contains(link.mid(1)))
        << "the English help's link " << link.toStdString();
  }

  const QStringList languages = translatedLanguages();
  ASSERT_FALSE(languages.isEmpty()) << "no compiled translation found in :/i18n";
  for (const QString& language : languages) {
    SCOPED_TRACE(language.toStdString());
    QString html;
    ASSERT_TRUE(readHelp(stagedHelp(language), html))
        << stagedHelp(language).toStdString() << " is missing or not UTF-8";
    const Outline o = outlineOf(html);
    EXPECT_EQ(o.blocks, base.blocks);
    EXPECT_EQ(o.anchors, base.anchors);
    EXPECT_EQ(o.links, base.links);

    // In its own language: its title is the help viewer's own title in that language.
    ASSERT_TRUE(useLanguage(QLocale(language)));
    const QString title = QCoreApplication::translate("quillbee::HelpViewer", "Quillbee Help");
    const bool fromRight = writtenRightToLeft();
    EXPECT_NE(title, QStringLiteral("Quillbee Help"));
    EXPECT_EQ(titleOf(html), title);

    HelpViewer& viewer = HelpViewer::instance();
    viewer.showContents(stagedHelp(language));
    EXPECT_TRUE(viewer.loaded());
    EXPECT_TRUE(viewer.browser()->toPlainText().startsWith(title))
        << viewer.browser()->toPlainText().left(80).toStdString();
    // A language written from right to left has its help set from the right, in a viewer laid out
    // so: every paragraph, the ones that start with a word written from the left too.
    EXPECT_EQ(viewer.layoutDirection(), fromRight ? Qt::RightToLeft : Qt::LeftToRight);
    int fromTheRight = 0, paragraphs = 0;
    for (QTextBlock block = viewer.browser()->document()->begin(); block.isValid(); block = block.next()) {
      if (block.text().trimmed().isEmpty()) continue;
      ++paragraphs;
      fromTheRight += block.textDirection() == Qt::RightToLeft;
    }
    EXPECT_EQ(fromTheRight, fromRight ? paragraphs : 0);
    test::screenshot(viewer, language + QStringLiteral("-the-help"));
    viewer.hide();
    useLanguage(QLocale(QLocale::English));
  }
}

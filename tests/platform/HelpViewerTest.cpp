/*
 * Checks what the help viewer shows for a missing file, for the staged help file and for a
 * generated page whose contents anchor stands far down. Each test takes the viewer from
 * HelpViewer::instance(), gives showContents() a path, then reads loaded() and the browser's text
 * or scroll position. Each ends by hiding the viewer, so a passing test leaves no help window up.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>

#include "platform/HelpViewer.h"
#include "support/TempFolder.h"

using namespace quillbee;

TEST(HelpViewerTest, AMissingFileIsReportedByTheViewer) {
  quillbee::test::TempFolder folder;
  HelpViewer& viewer = HelpViewer::instance();
  // Nothing is written to the folder, so this path names no file.
  const QString missing = folder.file(QStringLiteral("vordan.hlp"));
  viewer.showContents(missing);
  EXPECT_TRUE(viewer.isVisible());
  EXPECT_FALSE(viewer.loaded());
  EXPECT_TRUE(viewer.browser()->toPlainText().contains(missing));
  viewer.hide();
}

TEST(HelpViewerTest, TheProgramsHelpFileHasItsContentsAndTheTopics) {
  HelpViewer& viewer = HelpViewer::instance();
  viewer.showContents(QStringLiteral(QUILLBEE_STAGE_DIR "/vordan.hlp"));
  ASSERT_TRUE(viewer.loaded());
  const QString text = viewer.browser()->toPlainText();
  for (const char* topic : {"Quillbee Help", "Study", "Practice", "timer", "delay", "worksheet", "Keys"})
    EXPECT_TRUE(text.contains(QLatin1String(topic), Qt::CaseInsensitive)) << topic;
  // The contents page the viewer opens at is an anchor of the file.
  QFile file(QStringLiteral(QUILLBEE_STAGE_DIR "/vordan.hlp"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The raw bytes are searched because toPlainText() drops anchors; either spelling of the anchor
  // will do.
  const QByteArray html = file.readAll();
  EXPECT_TRUE(html.contains("name=\"contents\"") || html.contains("id=\"contents\""));
  viewer.hide();
}

TEST(HelpViewerTest, ItOpensAtTheContentsAnchorWhereverItStands) {
  quillbee::test::TempFolder folder;
  QByteArray html("<html><body><h1>Preface</h1>");
  // The preface pushes the anchor down, so a viewer left at the top keeps scroll value 0 and
  // fails. The paragraphs after the heading leave room to scroll it right up to the top edge.
  for (int i = 0; i < 80; ++i) html += "<p>A long preface, line " + QByteArray::number(i) + ".</p>";
  html += "<h2><a name=\"contents\"></a>The contents</h2><p>Study, Practice.</p>";
  for (int i = 0; i < 80; ++i) html += "<p>More " + QByteArray::number(i) + ".</p>";
  html += "</body></html>";
  folder.write(QStringLiteral("vordan.hlp"), html);

  HelpViewer& viewer = HelpViewer::instance();
  viewer.showContents(folder.file(QStringLiteral("vordan.hlp")));
  ASSERT_TRUE(viewer.loaded());
  QTextBrowser* browser = viewer.browser();
  EXPECT_GT(browser->verticalScrollBar()->value(), 0);
  // The heading with the anchor stands at the top of what is shown.
  const QTextCursor heading = browser->document()->find(QStringLiteral("The contents"));
  ASSERT_FALSE(heading.isNull());
  // cursorRect() is in viewport coordinates, so 0 is the top edge of what is shown.
  const QRect at = browser->cursorRect(heading);
  EXPECT_GE(at.top(), -2);
  EXPECT_LT(at.top(), 40);
  viewer.hide();
}

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTextBrowser>

#include "platform/HelpViewer.h"
#include "support/TempFolder.h"

using namespace quillbee;

TEST(HelpViewerTest, AMissingFileIsReportedByTheViewer) {
  quillbee::test::TempFolder folder;
  HelpViewer& viewer = HelpViewer::instance();
  const QString missing = folder.file(QStringLiteral("vordan.hlp"));
  viewer.showContents(missing);
  EXPECT_TRUE(viewer.isVisible());
  EXPECT_FALSE(viewer.loaded());
  EXPECT_TRUE(viewer.browser()->toPlainText().contains(missing));
  viewer.hide();
}

TEST(HelpViewerTest, TheProgramsHelpFileOpensAtItsContents) {
  const QByteArray stage(QUILLBEE_STAGE_DIR);
  
  HelpViewer& viewer = HelpViewer::instance();
  viewer.showContents(QString::fromLocal8Bit(stage) + QStringLiteral("/vordan.hlp"));
  ASSERT_TRUE(viewer.loaded());
  const QString text = viewer.browser()->toPlainText();
  for (const char* topic : {"Quillbee Help", "Study", "Practice", "timer", "delay", "worksheet", "Keys"})
    EXPECT_TRUE(text.contains(QLatin1String(topic), Qt::CaseInsensitive)) << topic;
  EXPECT_LT(viewer.browser()->verticalScrollBar()->value(), 40);  // the contents, near the top
  viewer.hide();
}

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#include "support/ScreenReader.h"
#include "support/TempFolder.h"
#include "support/Windows.h"
#include "ui/about/frmAbout.h"
#include "ui/accessibility/AccessibleControl.h"
#include "ui/desktop/HelpViewer.h"
#include "ui/desktop/Startup.h"
#include "ui/main/frmTable.h"
#include "ui/widgets/ThreeDButton.h"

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
  const QByteArray html = file.readAll();
  EXPECT_TRUE(html.contains("name=\"contents\"") || html.contains("id=\"contents\""));
  viewer.hide();
}

TEST(HelpViewerTest, ItOpensAtTheContentsAnchorWhereverItStands) {
  quillbee::test::TempFolder folder;
  QByteArray html("<html><body><h1>Preface</h1>");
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
  const QRect at = browser->cursorRect(heading);
  EXPECT_GE(at.top(), -2);
  EXPECT_LT(at.top(), 40);
  viewer.hide();
}

TEST(HelpViewerTest, AFileTooLargeOrNotTextOrNotAFileShowsTheNotAvailablePage) {
  quillbee::test::TempFolder folder;
  const QByteArray page("<html><body><a name=\"contents\"></a><h1>Help</h1>");
  const qsizetype largest = 1 << 20;  // a megabyte
  QByteArray atLimit = page + QByteArray(largest - page.size() - 14, ' ') + "</body></html>";
  ASSERT_EQ(atLimit.size(), largest);
  const struct {
    const char* name;
    QByteArray content;  // empty: a folder of that name
    const char* why;
  } cases[] = {
      {"one byte too large", atLimit + ' ', "too large"},
      {"huge", QByteArray(8 << 20, 'x'), "too large"},
      {"binary", QByteArray("?_\x03\x00\x0c\x00\x00\x00\xff\xff\xff\xff", 12) + page, "not a help file"},
      {"a folder", QByteArray(), "is not a file"},
  };
  HelpViewer& viewer = HelpViewer::instance();
  for (const auto& c : cases) {
    const QString name = QStringLiteral("%1.hlp").arg(QLatin1String(c.name));
    if (c.content.isEmpty()) {
      ASSERT_TRUE(QDir(folder.path()).mkdir(name));
    } else {
      folder.write(name, c.content);
    }
    viewer.showContents(folder.file(name));
    EXPECT_TRUE(viewer.isVisible()) << c.name;
    EXPECT_FALSE(viewer.loaded()) << c.name;
    const QString shown = viewer.browser()->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("Help is not available")) && shown.contains(QLatin1String(c.why)))
        << c.name << ": " << shown.left(200).toStdString();
  }
  // A file of exactly the limit is still shown.
  folder.write(QStringLiteral("vordan.hlp"), atLimit);
  viewer.showContents(folder.file(QStringLiteral("vordan.hlp")));
  EXPECT_TRUE(viewer.loaded());
  viewer.hide();
}

TEST(HelpViewerTest, EscAndItsCloseButtonsAccessKeyCloseIt) {
  HelpViewer& viewer = HelpViewer::instance();
  auto* close = viewer.findChild<QPushButton*>(QStringLiteral("helpClose"));
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->text(), QStringLiteral("Cl&ose"));
  for (const auto& key : {std::pair{Qt::Key_Escape, Qt::NoModifier}, std::pair{Qt::Key_O, Qt::AltModifier}}) {
    viewer.showContents(QStringLiteral(QUILLBEE_STAGE_DIR "/vordan.hlp"));
    QApplication::setActiveWindow(&viewer);
    QTest::keyClick(viewer.windowHandle(), key.first, key.second);
    EXPECT_FALSE(viewer.isVisible()) << key.first;
  }
}

// The about window shown again with Info is modal; help asked for from it (or already showing)
// is a window of its own that the modal window does not block, and it opens beside the window
// it was called from.
TEST(HelpViewerTest, HelpIsNotBlockedByTheModalAboutWindowAndDoesNotCoverIt) {
  quillbee::test::ProgramWindows windows;
  frmTable& main = windows.main();
  frmAbout& about = windows.about();
  HelpViewer& viewer = HelpViewer::instance();
  auto* close = viewer.findChild<QPushButton*>(QStringLiteral("helpClose"));
  auto clickClose = [&] {
    QTest::mouseClick(viewer.windowHandle(), Qt::LeftButton, {}, close->mapTo(&viewer, close->rect().center()));
  };

  about.move(0, 0);  // so that the screen has room beside it
  main.cmdInfo->click();
  ASSERT_EQ(QApplication::activeModalWidget(), &about);
  QTest::keyClick(about.windowHandle(), Qt::Key_F1);
  ASSERT_TRUE(viewer.isVisible());
  EXPECT_FALSE(viewer.frameGeometry().intersects(about.frameGeometry()))
      << "help " << viewer.frameGeometry().x() << "," << viewer.frameGeometry().width() << " about "
      << about.frameGeometry().width();
  EXPECT_TRUE(about.screen()->availableGeometry().contains(viewer.frameGeometry()));
  clickClose();
  EXPECT_FALSE(viewer.isVisible()) << "the modal about window blocks help";
  QTest::mouseClick(about.windowHandle(), Qt::LeftButton, {}, about.Command1->geometry().center());
  EXPECT_FALSE(about.isVisible());

  // Help already showing when the about window is shown again stays usable too.
  OpenHelp(&main);
  ASSERT_TRUE(viewer.isVisible());
  main.cmdInfo->click();
  QCoreApplication::sendPostedEvents();
  clickClose();
  EXPECT_FALSE(viewer.isVisible()) << "the modal about window blocks help that was open before it";
  about.Command1->click();

  // Where no side has room, help opens in the middle of the screen.
  centreOnScreen(main);
  OpenHelp(&main);
  const QRect screen = main.screen()->availableGeometry();
  EXPECT_LE(std::abs(viewer.frameGeometry().center().x() - screen.center().x()), 1);
  EXPECT_LE(std::abs(viewer.frameGeometry().center().y() - screen.center().y()), 1);
  viewer.hide();
}

TEST(HelpViewerTest, AScreenReaderReadsTheHelpByItsCaretLineByLineAndFollowsItsLinks) {
  HelpViewer& viewer = HelpViewer::instance();
  quillbee::test::ScreenReader heard;
  ASSERT_TRUE(heard.listening());
  viewer.showContents(QStringLiteral(QUILLBEE_STAGE_DIR "/vordan.hlp"));
  ASSERT_TRUE(viewer.loaded());
  QApplication::setActiveWindow(&viewer);
  QTextBrowser* browser = viewer.browser();
  // The keys read the help at once: the focus is in the text, with a caret they move.
  EXPECT_EQ(viewer.focusWidget(), browser);
  EXPECT_TRUE(browser->textInteractionFlags() & Qt::TextSelectableByKeyboard);
  EXPECT_TRUE(browser->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);

  // Text with a caret, not a label.
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(browser);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->role(), QAccessible::EditableText);
  EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Help text"));
  EXPECT_TRUE(face->state().readOnly && face->state().multiLine && face->state().focusable);
  QAccessibleTextInterface* text = face->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->characterCount(), browser->document()->characterCount() - 1);
  EXPECT_EQ(text->cursorPosition(), 0);
  int start = -1, end = -1;
  // The first heading, then the lines as they are laid out.
  EXPECT_EQ(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end).trimmed(), QStringLiteral("Quillbee Help"));
  EXPECT_EQ(start, 0);
  const QString second = text->textAfterOffset(0, QAccessible::LineBoundary, &start, &end);
  EXPECT_TRUE(second.startsWith(QLatin1String("Quillbee helps children learn the times tables")))
      << second.toStdString();
  EXPECT_FALSE(second.endsWith(u'\n'));  // the paragraph goes on on the next line of the screen
  EXPECT_EQ(text->textBeforeOffset(end, QAccessible::LineBoundary, &start, &end), second);
  QTest::keyClick(browser, Qt::Key_Down);
  EXPECT_EQ(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end), second);
  const QString paragraph = text->textAtOffset(text->cursorPosition(), QAccessible::ParagraphBoundary, &start, &end);
  EXPECT_TRUE(paragraph.startsWith(second) && paragraph.size() > second.size());
  EXPECT_EQ(text->text(0, 13), QStringLiteral("Quillbee Help"));
  // Ctrl+Down goes to the next paragraph, the contents' heading, which is said (the screen reader
  // says nothing of a move by paragraph); Ctrl+Up back to this one's start.
  heard.said.clear();
  QTest::keyClick(browser, Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed(),
            QStringLiteral("Contents"));
  EXPECT_EQ(start, text->cursorPosition());
  EXPECT_EQ(heard.said, QStringList{QStringLiteral("Contents")});
  QTest::keyClick(browser, Qt::Key_Up, Qt::ControlModifier);
  EXPECT_TRUE(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end)
                  .startsWith(QLatin1String("Quillbee helps children")));
  EXPECT_TRUE(heard.said.value(1).startsWith(QLatin1String("Quillbee helps children")));

  // Tab goes to the first link, said as a link, and not as text selected.
  heard.said.clear();
  heard.saidAs.clear();
  QTest::keyClick(browser, Qt::Key_Tab);
  QCoreApplication::processEvents();
  EXPECT_EQ(browser->textCursor().selectedText(), QStringLiteral("Getting started"));
  EXPECT_EQ(heard.said, QStringList{QStringLiteral("Getting started")});
  EXPECT_EQ(heard.saidAs, std::vector<QAccessible::Role>{QAccessible::Link});
  EXPECT_EQ(text->selectionCount(), 0);
  // Enter follows it: the caret goes to its topic, which is said.
  heard.focused.clear();
  QTest::keyClick(browser, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed(),
            QStringLiteral("Getting started"));
  EXPECT_FALSE(browser->textCursor().hasSelection());
  EXPECT_EQ(AccessibleControl::announced(&viewer), QStringLiteral("Getting started"));  // where it went is said
  // The keys read on from there through what was said, a part that reads the text from its caret:
  // the text's own name and role are not said again.
  QAccessibleInterface* part = face->parent()->child(face->parent()->childCount() - 1);
  ASSERT_NE(part, nullptr);
  ASSERT_NE(part->textInterface(), nullptr);
  EXPECT_EQ(part->text(QAccessible::Name), QString());
  QTest::keyClick(browser, Qt::Key_Down);
  QCoreApplication::processEvents();
  EXPECT_EQ(part->textInterface()->cursorPosition(), text->cursorPosition());
  EXPECT_TRUE(part->textInterface()
                  ->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end)
                  .startsWith(QLatin1String("When Quillbee starts")));
  EXPECT_EQ(heard.focused, QStringList());
  EXPECT_GT(browser->verticalScrollBar()->value(), 0);  // shown where it was scrolled to

  // Tab goes from link to link, and after the last one to the Contents button and Close.
  QStringList stops;
  for (int i = 0; i < 60 && QApplication::focusWidget() == browser; ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  stops << QApplication::focusWidget()->objectName();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  stops << QApplication::focusWidget()->objectName();
  EXPECT_EQ(stops, (QStringList{"helpContents", "helpClose"}));
  viewer.hide();
}

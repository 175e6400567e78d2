#include "ui/desktop/HelpViewer.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QWindow>
#include <cstring>

#include "core/base/Centring.h"
#include "core/base/RegularFile.h"
#include "ui/accessibility/AccessibleControl.h"
#include "ui/widgets/PushButton.h"

namespace quillbee {

namespace {

QString helpFile;

// The size the window opens at, and the smallest it is made to fit beside another window.
constexpr QSize kOpeningSize(560, 480);
constexpr QSize kSmallestSize(320, 240);

// Watches the whole program for F1.
class HelpKeyFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        !helpFile.isEmpty() && watched->isWidgetType()) {
      HelpViewer::instance().showContents(helpFile, static_cast<QWidget*>(watched)->window());
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

// Why a help file cannot be shown, or nothing when it can.
QString unshowable(const FileRead& file) {
  switch (file.status) {
    case FileRead::Status::Read:
      //: The end of the sentence "The help file NAME ..." in the help window, when the help file is
      //: larger than any help (the text that starts "<h2>Help is not available"): in lower case,
      //: without a full stop.
      if (file.truncated) return QCoreApplication::translate("HelpViewer", "is too large to be a help file");
      if (file.data.contains('\0'))
        //: The end of the sentence "The help file NAME ..." in the help window, when the file is not
        //: text: in lower case, without a full stop.
        return QCoreApplication::translate("HelpViewer", "is not a help file that this viewer can show");
      return {};
    case FileRead::Status::Missing:
      //: The end of the sentence "The help file NAME ..." in the help window, when there is no help
      //: file: in lower case, without a full stop.
      return QCoreApplication::translate("HelpViewer", "could not be found");
    case FileRead::Status::NotRegular:
      //: The end of the sentence "The help file NAME ..." in the help window, when the help file is a
      //: folder or a device: in lower case, without a full stop.
      return QCoreApplication::translate("HelpViewer", "is not a file");
    case FileRead::Status::Failed:
      break;
  }
  //: The end of the sentence "The help file NAME ..." in the help window, when the file cannot be read:
  //: %1 the system's own words for why; in lower case, without a full stop.
  return QCoreApplication::translate("HelpViewer", "could not be opened: %1")
      .arg(QString::fromLocal8Bit(std::strerror(file.error)));
}

}  // namespace

// The keys that read the help. Ctrl+Down and Ctrl+Up move the caret to the start of the next
// paragraph (or heading) and of this one or the one before; with Shift they select to there. Tab
// and Shift+Tab select the next or the previous link. The browser tells a screen reader of none of
// these, so it is told here: a link as a link, a paragraph by its first line. Once something has
// been said there, the keys go on reading the text from the caret through what was said (a part
// that reads the text, AccessibleControl::announceReading): the screen reader does not take the
// text's focus back, with its name and role, to read on.
class ReadingKeys : public QObject {
 public:
  explicit ReadingKeys(QTextBrowser* browser) : QObject(browser), browser_(browser) {
    connect(browser, &QTextEdit::cursorPositionChanged, this, [this] { caretMoved(false); });
    connect(browser, &QTextEdit::selectionChanged, this, [this] { caretMoved(true); });
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // The focus comes back to the text: the screen reader hears the text itself again.
    if (event->type() == QEvent::FocusIn) AccessibleControl::clearAnnouncement(browser_->window());
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    key_ = key->key();
    QMetaObject::invokeMethod(
        this, [this] { key_ = 0; }, Qt::QueuedConnection);
    if (key_ == Qt::Key_Tab || key_ == Qt::Key_Backtab) {
      QMetaObject::invokeMethod(
          this, [this, before = browser_->textCursor()] { tellOfLink(before); }, Qt::QueuedConnection);
      return QObject::eventFilter(watched, event);
    }
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const bool down = key_ == Qt::Key_Down, up = key_ == Qt::Key_Up;
    if ((!down && !up) || (mods != Qt::ControlModifier && mods != (Qt::ControlModifier | Qt::ShiftModifier)))
      return QObject::eventFilter(watched, event);
    const auto mode = mods & Qt::ShiftModifier ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    QTextCursor c = browser_->textCursor();
    if (down) {
      if (!c.movePosition(QTextCursor::NextBlock, mode)) c.movePosition(QTextCursor::End, mode);
    } else if (c.atBlockStart()) {
      c.movePosition(QTextCursor::PreviousBlock, mode);
    } else {
      c.movePosition(QTextCursor::StartOfBlock, mode);
    }
    paragraphMove_ = true;
    browser_->setTextCursor(c);
    paragraphMove_ = false;
    browser_->ensureCursorVisible();
    // Orca 43 says nothing of a caret moved by a paragraph: the line it has come to is said here.
    if (mode == QTextCursor::MoveAnchor) readOnFromCaret();
    return true;
  }

  // Says the line at the caret, and reading goes on from there.
  void readOnFromCaret() {
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(browser_);
    int start = 0, end = 0;
    const QString line = text && text->textInterface()
                             ? text->textInterface()->textAtOffset(browser_->textCursor().position(),
                                                                   QAccessible::LineBoundary, &start, &end)
                             : QString();
    AccessibleControl::announceReading(browser_->window(), browser_, line.trimmed());
  }

 private:
  void caretMoved(bool selection) {
    if (paragraphMove_) return;  // said once the move is done
    QWidget* viewer = browser_->window();
    if (AccessibleControl::reading(viewer)) {
      AccessibleControl::readingMoved(viewer, selection);
      return;
    }
    // A key moved the caret on from a link that was said: reading goes on from the caret. A link
    // selected or followed says itself (where it led).
    const bool moveKey =
        key_ != 0 && key_ != Qt::Key_Tab && key_ != Qt::Key_Backtab && key_ != Qt::Key_Return && key_ != Qt::Key_Enter;
    if (moveKey && !AccessibleControl::announced(viewer).isEmpty()) readOnFromCaret();
  }

  void tellOfLink(const QTextCursor& before) {
    const QTextCursor now = browser_->textCursor();
    if (!now.hasSelection() || now == before) return;
    AccessibleControl::announce(browser_->window(), now.selectedText().simplified(), QAccessible::Link);
  }

  QTextBrowser* browser_;
  int key_ = 0;  // the key being taken, 0 between keys
  bool paragraphMove_ = false;
};

HelpViewer& HelpViewer::instance() {
  static HelpViewer* viewer = new HelpViewer;  // lives as long as the program
  return *viewer;
}

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("helpViewer"));
  //: The help window's title; the <title> of the language's help file (resources/vordan.<language>.hlp)
  //: is the same.
  setWindowTitle(tr("Quillbee Help"));
  resize(kOpeningSize);
  auto* layout = new QVBoxLayout(this);
  browser_->setOpenLinks(true);
  browser_->setOpenExternalLinks(false);
  // A caret the keyboard moves, so that a screen reader reads the help line by line and
  // paragraph by paragraph, where it follows the caret; Tab goes from link to link, and Enter
  // follows one.
  browser_->setObjectName(QStringLiteral("helpText"));
  browser_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
  //: What a screen reader calls the help window's text.
  browser_->setAccessibleName(tr("Help text"));
  reading_ = new ReadingKeys(browser_);
  browser_->installEventFilter(reading_);
  // A link followed within the help puts the caret at the topic it leads to, where the keys
  // (and a screen reader) read on; the view scrolls there as before.
  connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
    if (!link.fragment().isEmpty() && link.path().isEmpty())
      QMetaObject::invokeMethod(
          this, [this, name = link.fragment()] { caretToAnchor(name); }, Qt::QueuedConnection);
  });
  layout->addWidget(browser_);
  //: The help window's button that goes back to the help's contents; the letter after "&" is its key
  //: with Alt.
  auto* contents = new PushButton(tr("&Contents"), this);
  contents->setObjectName(QStringLiteral("helpContents"));
  connect(contents, &QPushButton::clicked, this, [this] { showContents(file_, this); });
  //: The help window's button that closes it; the letter after "&" is its key with Alt.
  auto* close = new PushButton(tr("Cl&ose"), this);
  close->setObjectName(QStringLiteral("helpClose"));
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  auto* row = new QHBoxLayout;
  row->addWidget(contents);
  row->addStretch();
  row->addWidget(close);
  layout->addLayout(row);
  new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
}

void HelpViewer::load(const QString& path) {
  file_ = path;
  const FileRead file = readRegularFile(path, kMaxHelpBytes);
  const QString why = unshowable(file);
  loaded_ = why.isEmpty();
  if (loaded_) {
    browser_->setHtml(QString::fromUtf8(file.data));
  } else {
    //: Shown in the help window in place of the help when its file cannot be shown: %1 the file's name,
    //: %2 why (a text of the context HelpViewer, such as "could not be found"). Keep the markup.
    browser_->setHtml(tr("<h2>Help is not available</h2><p>The help file <b>%1</b> %2.</p>")
                          .arg(path.toHtmlEscaped(), why.toHtmlEscaped()));
  }
  // What was said of the text before goes with it.
  AccessibleControl::clearAnnouncement(this);
  // The contents page is the top of the file.
  browser_->moveCursor(QTextCursor::Start);
  browser_->scrollToAnchor(QStringLiteral("contents"));
}

void HelpViewer::caretToAnchor(const QString& name) {
  const QTextDocument* doc = browser_->document();
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (!it.fragment().charFormat().anchorNames().contains(name)) continue;
      QTextCursor at(block);
      const int scrolled = browser_->verticalScrollBar()->value();
      browser_->setTextCursor(at);
      browser_->verticalScrollBar()->setValue(scrolled);
      // Said as where the reading goes on, which the keys read on from.
      reading_->readOnFromCaret();
      return;
    }
  }
}

void HelpViewer::showContents(const QString& path, QWidget* caller) {
  const bool opening = !isVisible();
  load(path);
  if (!caller) caller = QApplication::activeWindow();
  if (caller) caller = caller->window();
  QWidget* modal = QApplication::activeModalWidget();
  stayUsableOver(modal != this ? modal : nullptr);
  if (caller && caller != this && (opening || frameGeometry().intersects(caller->frameGeometry()))) {
    placeBeside(caller);
  } else if (opening && !caller) {
    resize(kOpeningSize);
    if (QScreen* s = screen()) move(centredOrigin(s->availableGeometry(), frameGeometry().size()));
  }
  show();
  raise();
  activateWindow();
  browser_->setFocus(Qt::OtherFocusReason);  // the keys read the help at once
}

void HelpViewer::placeBeside(QWidget* caller) {
  QScreen* screen = caller->screen() ? caller->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  // Window frames count: the frame is what would cover the other window.
  const QSize frame = frameGeometry().size() - size();
  const QRect at =
      placedBeside(screen->availableGeometry(), caller->frameGeometry(), kOpeningSize + frame, kSmallestSize + frame);
  resize(at.size() - frame);
  move(at.topLeft());
}

void HelpViewer::stayUsableOver(QWidget* modal) {
  // A modal window blocks every window but its own transient ones: help opened from it (or
  // showing when it opens) becomes one, so it can still be read, scrolled and closed.
  if (!windowHandle()) create();
  QWindow* over = modal ? modal->windowHandle() : nullptr;
  if (windowHandle() && windowHandle()->transientParent() != over) windowHandle()->setTransientParent(over);
}

bool HelpViewer::event(QEvent* event) {
  if (event->type() == QEvent::WindowBlocked) {
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this) stayUsableOver(modal);
        },
        Qt::QueuedConnection);
  }
  return QWidget::event(event);
}

void registerHelpFile(const QString& path) {
  static HelpKeyFilter* filter = nullptr;
  helpFile = path;
  if (!filter && qApp) {
    filter = new HelpKeyFilter(qApp);
    qApp->installEventFilter(filter);
  }
}

QString registeredHelpFile() { return helpFile; }

}  // namespace quillbee

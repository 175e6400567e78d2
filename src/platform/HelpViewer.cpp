#include "platform/HelpViewer.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace quillbee {

namespace {

QString helpFile;

// Watches the whole program for F1.
class HelpKeyFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        !helpFile.isEmpty() && watched->isWidgetType()) {
      HelpViewer::instance().showContents(helpFile);
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

HelpViewer& HelpViewer::instance() {
  static HelpViewer* viewer = new HelpViewer;  // lives as long as the program
  return *viewer;
}

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("helpViewer"));
  setWindowTitle(QStringLiteral("Quillbee Help"));
  resize(560, 480);
  auto* layout = new QVBoxLayout(this);
  browser_->setOpenLinks(true);
  browser_->setOpenExternalLinks(false);
  layout->addWidget(browser_);
  auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
  contents->setObjectName(QStringLiteral("helpContents"));
  connect(contents, &QPushButton::clicked, this, [this] { showContents(file_); });
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  auto* row = new QHBoxLayout;
  row->addWidget(contents);
  row->addStretch();
  row->addWidget(close);
  layout->addLayout(row);
}

void HelpViewer::showContents(const QString& path) {
  file_ = path;
  QFile f(path);
  if (f.open(QIODevice::ReadOnly)) {
    browser_->setHtml(QString::fromUtf8(f.readAll()));
    loaded_ = true;
  } else {
    browser_->setHtml(QStringLiteral("<h2>Help is not available</h2><p>The help file <b>%1</b> could not be "
                                     "opened: %2.</p>")
                          .arg(path.toHtmlEscaped(), f.errorString().toHtmlEscaped()));
    loaded_ = false;
  }
  // The contents page is the top of the file.
  browser_->moveCursor(QTextCursor::Start);
  browser_->scrollToAnchor(QStringLiteral("contents"));
  show();
  raise();
  activateWindow();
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

#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace quillbee {

class ReadingKeys;

// The program's help window: shows an HTML help file, opened at its contents page. A file
// that cannot be shown (missing, not a file, too large, not text) is reported in the window
// itself. It is a window of its own, as a separate help program would be: a modal window of
// the program does not block it.
class HelpViewer : public QWidget {
  Q_OBJECT
 public:
  // A help file is a few kilobytes; anything larger than this is not shown.
  static constexpr qint64 kMaxHelpBytes = 1 << 20;

  static HelpViewer& instance();

  // Opens `path` at its contents page and brings the window to the front. When it opens, it
  // goes where it does not cover `caller` (the active window when none is given) if the
  // screen has room, and in the middle of the screen otherwise.
  void showContents(const QString& path, QWidget* caller = nullptr);

  QString shownFile() const { return file_; }
  bool loaded() const { return loaded_; }
  QTextBrowser* browser() const { return browser_; }

 protected:
  bool event(QEvent* event) override;

 private:
  explicit HelpViewer(QWidget* parent = nullptr);
  void load(const QString& path);
  void placeBeside(QWidget* caller);
  void stayUsableOver(QWidget* modal);
  // Puts the caret at the start of the paragraph that holds the anchor `name`.
  void caretToAnchor(const QString& name);

  QTextBrowser* browser_;
  ReadingKeys* reading_ = nullptr;
  QString file_;
  bool loaded_ = false;
};

// Registers the program's help file: F1 anywhere in the program opens it at its contents.
void registerHelpFile(const QString& path);
QString registeredHelpFile();

}  // namespace quillbee

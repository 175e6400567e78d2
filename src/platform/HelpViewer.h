#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace quillbee {

// The program's help window: shows an HTML help file, opened at its contents page.
// A file that cannot be read is reported in the window itself.
class HelpViewer : public QWidget {
  Q_OBJECT
 public:
  static HelpViewer& instance();

  // Opens `path` at its contents page and brings the window to the front.
  void showContents(const QString& path);

  QString shownFile() const { return file_; }
  bool loaded() const { return loaded_; }
  QTextBrowser* browser() const { return browser_; }

 private:
  explicit HelpViewer(QWidget* parent = nullptr);

  QTextBrowser* browser_;
  QString file_;
  bool loaded_ = false;
};

// Registers the program's help file: F1 anywhere in the program opens it at its contents.
void registerHelpFile(const QString& path);
QString registeredHelpFile();

}  // namespace quillbee

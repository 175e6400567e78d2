#pragma once

#include <QObject>
#include <QString>
#include <memory>

class frmAbout;
class frmTable;

namespace quillbee {

// The program's two lasting windows and the way between them. The start-up window comes
// first (its load step reads the options); its OK loads the main window the first time and
// only brings it to the front afterwards; the main window's Info shows the start-up window
// again, modally, until its OK.
class Program : public QObject {
  Q_OBJECT
 public:
  explicit Program(const QString& programFolder);
  ~Program() override;

  frmAbout& about() { return *about_; }
  // The main window once the first OK has loaded it, else nullptr.
  frmTable* main() { return main_.get(); }

 private:
  void showMain();

  std::unique_ptr<frmAbout> about_;
  std::unique_ptr<frmTable> main_;
};

}  // namespace quillbee

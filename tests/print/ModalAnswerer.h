#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <vector>

namespace quillbee::test {

// Answers the modal boxes and dialogs that come up while it lives, one answer each in turn:
// Accept presses a message box's default button (or accepts a dialog), Reject its escape
// button (or rejects it). A box beyond the script is rejected, so no modal box can hold a
// test up. What each box showed is kept for the test to check. A window with no button to
// press (a notice that something is under way) is not answered: it is only noted, and takes no
// answer of the script. Of several answerers alive, the newest answers.
class ModalAnswerer : public QObject {
 public:
  enum class Answer { Accept, Reject };
  struct Seen {
    QString className;
    QString objectName;
    QString title;
    QString text;
    QString informativeText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons standardButtons;
    QStringList buttons;
    QStringList selectedFiles;  // a file dialog's suggestion
    QImage picture;             // as it showed
    qint64 shownAfterMs = 0;    // from the answerer's start
  };

  explicit ModalAnswerer(std::vector<Answer> answers = {});
  ~ModalAnswerer() override;
  const std::vector<Seen>& seen() const { return seen_; }
  const std::vector<Seen>& notices() const { return notices_; }

 private:
  void check();

  QTimer timer_;
  QElapsedTimer clock_;
  std::vector<Answer> answers_;
  std::vector<Seen> seen_;
  std::vector<Seen> notices_;
  std::vector<QPointer<QWidget>> answered_;
};

}  // namespace quillbee::test

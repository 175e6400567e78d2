#pragma once

#include <QWidget>
#include <array>

class QPushButton;
class ThreeDPanel;

namespace quillbee {
class ImageBox;
class TextBox;
}  // namespace quillbee

// The start-up window, which is also the about box: the title, the publisher's word, its
// contact block and picture, and OK, which leads to (or back to) the main window.
class frmAbout : public QWidget {
  Q_OBJECT
 public:
  // Runs the start-up sequence for the program in `programFolder`.
  explicit frmAbout(const QString& programFolder);
  ~frmAbout() override;

  QPushButton* Command1;
  std::array<quillbee::TextBox*, 1> Text2;
  std::array<ThreeDPanel*, 2> SSPanel1;
  quillbee::ImageBox* Image1;

  void Command1_Click();
  // Shown again from the main window: modal, until OK.
  void ShowModal();

 signals:
  // OK was pressed and the window is hidden: the main window comes (back) up.
  void okClicked();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createControls();
  // Once OK has led to the main window, closing this window leads back to it too.
  bool ledToMain_ = false;
};

#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "core/events/HandlerGate.h"

class QPushButton;
class ThreeDPanel;

namespace quillbee {
class ImageBox;
class TextBox;
}  // namespace quillbee

// The start-up window, which is also the about box: the title, the publisher's word, its
// contact block and picture, and OK, which leads to (or back to) the main window. It is shown
// first as an ordinary window, later as a modal dialog over the main window.
class frmAbout : public QDialog {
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
  // Shown again from the main window `over`: modal until OK, and placed by the desktop over that
  // window (its transient parent).
  void ShowModal(QWidget* over = nullptr);

 signals:
  // OK was pressed and the window is hidden: the main window comes (back) up.
  void okClicked();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void createControls();
  // Once OK has led to the main window, closing this window leads back to it too.
  bool ledToMain_ = false;
  // Shown modally under Info, yet with show() rather than execModal: this window stays for the
  // whole run, Info's handler returns at once and OK only hides it. So it holds the gate itself,
  // from ShowModal to OK, as execModal does for the boxes and dialogs: the main window's
  // handlers wait until OK.
  std::optional<quillbee::ModalScope> modal_;
};

#pragma once

#include <QByteArray>
#include <QDialog>
#include <QImage>
#include <array>
#include <cstdint>
#include <memory>

#include "core/drawing/Surface.h"

class QFrame;
class QPushButton;

namespace quillbee {
class Frame;
class Label;
class PainterSurface;
class PixelSurface;
}  // namespace quillbee

// The fact picture window: one multiplication fact, number x factor, built as rows of shapes
// with sounds. On the left the fact stands as a column sum; on the right the objects are laid
// out in a grid of nine by nine cells, with row and column numbers. In a language written from
// right to left the window is mirrored: the column sum on the right, and the rows laid out from
// the right under column numbers that count from there. The window's coordinates are pixels.
// It is created anew for every opening and shown as a modal dialog over the main window;
// whatever ends it (OK, the title bar's close, the desktop closing or unmapping it) gives the
// main window back.
class frmHMath : public QDialog {
  Q_OBJECT
 public:
  // The window with every control in place, before its load step; the desktop places it over
  // `over`.
  explicit frmHMath(QWidget* over = nullptr);
  ~frmHMath() override;

  // ---- Controls, named and indexed as the handlers know them ----
  quillbee::Frame* Frame1;
  QFrame* Line1;
  std::array<quillbee::Label*, 3> lbltutor;
  QPushButton* Command1;
  std::array<quillbee::Label*, 10> lblFact;  // [0..8] the row numbers 1..9, [9] the corner "0"
  // The grid lines, one pixel wide: each line's start point (its top or left end) is its frame's
  // top-left corner, as placeOf measures it (from the right in a mirrored window).
  std::array<QFrame*, 10> Line3;              // the vertical grid lines
  std::array<QFrame*, 10> Line2;              // the horizontal grid lines
  std::array<quillbee::Label*, 10> lblFact1;  // [1..9] the column numbers; there is no [0]

  // ---- Per-window state ----
  std::int16_t mPictureStarted = 0;
  std::array<std::int16_t, 5> mColours{};  // elements 1..4: palette colour numbers
  std::int16_t mPerRow = 0;
  std::int16_t mRows = 0;
  std::int16_t mProduct = 0;
  QByteArray mSoundSingle;
  QByteArray mSoundBoing;
  std::int16_t mShape = 0;
  std::int16_t mColour = 0;
  std::int16_t mColStep = 0;
  std::int16_t mRowStep = 0;

  // ---- Load step and handlers ----
  void Form_Load();
  // The window has come up on the screen: the picture is built, once.
  void Form_Activate();
  void Command1_Click();

  // ---- Procedures ----
  void AnimatePicture();
  void DrawRow(std::int16_t withSound, std::int16_t row);
  void DrawObject(std::int16_t top, std::int16_t left);

  // Shows the window modally; returns when it has been closed.
  void ShowModal();
  // Ends the modal showing, however the window is closed.
  void done(int result) override;
  // The caption is empty: the title bar reads blank (Qt would show the program's name there).
  static constexpr const char* kBlankTitle = " ";

  // What has been drawn on the window (without its controls), kept for repainting.
  const QImage& drawing() const { return image_; }
  // Sends the drawing to another surface instead of the window (tests); nullptr: the window.
  void drawOn(quillbee::Surface* surface) { other_ = surface; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createControls();
  quillbee::Surface& surface();
  // Shows what has just been drawn at once: the program goes on drawing without returning
  // to the event loop.
  void showDrawn(const QRect& area);

  QImage image_;
  std::unique_ptr<quillbee::PainterSurface> painter_;
  std::unique_ptr<quillbee::PixelSurface> pixels_;
  quillbee::Surface* other_ = nullptr;
  bool activationQueued_ = false;
  bool open_ = false;     // shown and not yet ended
  bool exposed_ = false;  // the desktop has put the window on the screen since it was shown
  // The window's drawing colours, set by DrawRow.
  quillbee::Rgb foreColour_{0, 0, 0};
  quillbee::Rgb fillColour_{0, 0, 0};
};

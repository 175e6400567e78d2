#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QScrollBar;
class SpinButton;
class ThreeDButton;

namespace quillbee {
class ButtonRoles;
class Frame;
class IntervalTimer;
class ImageBox;
class Label;
class PictureBox;
}  // namespace quillbee

// The main window: study a table, practise, read the results and review wrong answers.
// Its controls are created exactly as laid out; the handlers live with the part of the
// program that owns them.
class frmTable : public QWidget {
  Q_OBJECT
 public:
  // The program's one main window, created (and loaded, which shows it) on first use.
  static frmTable& instance();
  static bool exists();
  static void destroyInstance();  // for tests

  // Brings the main window up: the first time through its load step, later just to the front.
  static void ShowMain();

  // A window as laid out, before its load step has run (the program uses instance()).
  frmTable();

  // ---- Controls, as laid out ----
  quillbee::Frame* fraStudy;
  quillbee::Label* Label1;

  quillbee::Frame* fraDelay;
  QScrollBar* hsbDelay;
  quillbee::Label* lblDelay;

  quillbee::IntervalTimer* Timer1;

  quillbee::Frame* fraTimer;
  std::array<QRadioButton*, 3> optTimer;
  quillbee::Label* lblTimer;
  SpinButton* spnTimer;

  quillbee::Frame* fraPractice;
  quillbee::Label* lblStart;
  ThreeDButton* cmdStart;
  quillbee::Label* lblPrint;
  ThreeDButton* cmdPrint;

  quillbee::PictureBox* picPractice;
  quillbee::Frame* fraReview;
  QPushButton* cmdRevStop;
  QPushButton* cmdRevNext;
  quillbee::Frame* fraResults;
  QPushButton* cmdResults;
  quillbee::ImageBox* imgResults;
  std::array<quillbee::Label*, 4> lblResults;
  quillbee::Frame* fraKey;
  std::array<quillbee::Label*, 10> lblKey;  // indexed by the digit: lblKey[7] is the key 7
  quillbee::Label* lblWrong;
  quillbee::Label* lblProblem;

  quillbee::Frame* fraMode;
  std::array<QRadioButton*, 2> optMode;

  quillbee::Frame* fraFactor;
  std::array<QRadioButton*, 11> optFactor;  // [0] "Random", [k] the factor k - 1

  quillbee::Frame* fraType;
  std::array<QCheckBox*, 4> chkType;
  std::array<QRadioButton*, 4> optType;

  quillbee::Frame* fraChoice;
  ThreeDButton* cmdInfo;
  ThreeDButton* cmdHelp;
  ThreeDButton* cmdExit;

  quillbee::PictureBox* picFactor;
  std::array<quillbee::ImageBox*, 2> imgButton;
  std::array<quillbee::ImageBox*, 4> imgReward;
  quillbee::Label* lbltitle;

  quillbee::ButtonRoles* roles;

  // ---- Per-window state ----
  std::int16_t mRunning = 0;
  std::int16_t mLoading = 0;
  std::int16_t mTried = 0;
  std::int16_t mWrongCount = 0;
  QString mTyped;
  std::int16_t mCellX = 0;
  std::int16_t mCellY = 0;
  std::array<std::int16_t, 101> mWrongFirst{};
  std::array<std::int16_t, 101> mWrongSecond{};
  std::array<std::int16_t, 101> mWrongGiven{};
  std::array<std::int16_t, 101> mWrongOp{};
  std::int16_t mFirst = 0;
  std::int16_t mSecond = 0;
  std::int16_t mAnswer = 0;
  std::int16_t mOpCode = 0;
  std::int16_t mOpIndex = 0;
  std::int16_t mDigitsNeeded = 0;
  std::int16_t mDigitPos = 0;
  std::int16_t mTypeCount = 0;
  std::int16_t mClock = 0;
  std::int16_t mReviewPending = 0;
  std::int16_t mReviewPos = 0;
  QByteArray mSoundTada;
  QByteArray mSoundUhoh;
  QByteArray mSoundDing;

  // ---- Load step and handlers ----
  void Form_Load();
  void optMode_Click(int Index);
  void optType_Click(int Index);
  void chkType_Click(int Index);
  void optFactor_Click(int Index);
  void cmdInfo_Click();
  void cmdHelp_Click();
  void cmdExit_Click();
  void picFactor_MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, double X, double Y);

  // ---- Procedures ----
  void DrawStudyTable();
  void ShowClock(std::int16_t seconds);

  // Setting a value from code raises the control's Click once, as a click by the child does:
  // also when the option is already selected or the box already has that value.
  void setValue(QRadioButton* option);
  void setValue(QCheckBox* box, bool ticked);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void createControls();
  void GuardDivision(bool division, std::int16_t& factor);
  void setTabOrder();
  void connectHandlers();
  // Each option button's and check box's Click handler, for setValue.
  std::unordered_map<const QObject*, std::function<void()>> clickOf_;
};

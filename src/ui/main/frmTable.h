#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "core/drawing/Surface.h"
#include "core/practice/PracticeRun.h"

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
// This header is the one list of its controls and state; the handlers live in the files of
// this folder by what they handle (options, the study display, the run, the answers, the
// clock, the review, the worksheet), and the run's rules in core/practice.
class frmTable : public QWidget {
  Q_OBJECT
 public:
  // The window with every control in place, before its load step has run.
  frmTable();

  // ---- Controls, named and indexed as the handlers know them ----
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
  // The practice run: its phase and its fields (mRunning, mTried, mWrongCount, the wrong-answer
  // list, the problem on display, mClock, the review position), read as run.mTried() and so on
  // and changed only by its own operations.
  quillbee::PracticeRun run;
  // Where in picPractice the next typed digit goes: the answer cell's top-left corner.
  std::int16_t mCellX = 0;
  std::int16_t mCellY = 0;
  std::int16_t mLoading = 0;
  std::int16_t mTypeCount = 0;
  // The key being taken: when it was pressed (0 for a keypad click, or a key a screen reader
  // handed back), and whether it came during a wait; and the end of the last pause in the keys'
  // milliseconds. A key that came during the pause, or was pressed before its end, waited through
  // it, and the problem it answers has not been heard yet.
  unsigned long mKeyTime = 0;
  bool mKeyWaited = false;
  unsigned long mPausedUntil = 0;
  // The study table says its fact again once the focus is back on it after a fact picture.
  bool mSayFactOnReturn = false;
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
  void cmdPrint_Click();

  // Practice: the run, the answers, the clock and the pause (src/practice).
  void cmdStart_Click();
  void picPractice_KeyPress(std::int16_t& KeyAscii);
  void lblKey_Click(int Index);
  void Timer1_Timer();
  void optTimer_Click(int Index);
  void spnTimer_SpinUp();
  void spnTimer_SpinDown();
  void hsbDelay_Change();
  void hsbDelay_Scroll();
  // Results and review (src/review).
  void cmdResults_Click();
  void ShowNextWrong();
  void EndReview();
  void picFactor_MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, double X, double Y);
  // The study table from the keyboard: an arrow key, Home or End moves the current fact; Enter
  // or Space opens its picture, as a click on it does.
  void picFactor_KeyDown(int key);
  void picFactor_KeyPress(int KeyAscii);

  // ---- Procedures ----
  void DrawStudyTable();
  // The fact of the study table that the keyboard is on (0..9), marked while the table has the
  // keyboard's focus and said to a screen reader.
  void SelectStudyFact(int fact);
  void SayStudyFact();
  // Opens the fact picture of the study table's fact, gPicNumber, modally; returns once it is closed.
  void ShowFactPicture(int fact);
  int mStudyFact = 0;
  void ShowClock(std::int16_t seconds);
  // The clock as a run starts it: 0:00 counting up, the whole length counting down; with the
  // timer off it is left as it is.
  void ResetClock();
  void NextProblem();
  // What the practice picture shows, for a screen reader that comes back to it: the problem,
  // the digits typed, the score and the clock during a run; the results, the reviewed entry, or
  // what Enter does while idle.
  QString DescribePractice() const;
  // The results as they are said, with the button that Enter presses.
  QString SayResults() const;
  void DrawProblem(std::int16_t opIndex, float position, const QString& answerText, quillbee::Rgb answerColour);

  // Puts the window in the view of its mode and, in practice, of the run's phase (study;
  // practice idle, running, results, review): viewFor chooses it, this applies it whole.
  void ShowView();
  // The title line for the mode (and the study operation), centred over the mode's picture.
  void ShowTitle();

  // Setting a value from code raises the control's Click once, as a click by the child does:
  // also when the option is already selected or the box already has that value.
  void setValue(QRadioButton* option);
  void setValue(QCheckBox* box, bool ticked);

 signals:
  // Info was pressed: the about window is to be shown again, modally.
  void infoClicked();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void createControls();
  void createStudyDelayAndTimerFrames();
  void createChooseFrame();
  void createPracticePicture();
  void createModeFactorAndTypeFrames();
  void createCommandsAndPictures();
  void nameForScreenReaders();
  void GuardDivision(bool division, std::int16_t& factor);
  void setTabOrder();
  void connectHandlers();
  // One press of the spin button: the count-down length a step longer or shorter.
  void stepTimeLimit(bool up);
  // Each option button's and check box's Click handler, for setValue.
  std::unordered_map<const QObject*, std::function<void()>> clickOf_;
  // The option that was already selected when the mouse or a key pressed it.
  const QRadioButton* selectedWhenPressed_ = nullptr;
};

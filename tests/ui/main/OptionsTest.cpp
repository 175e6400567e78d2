#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>

#include "core/options/Globals.h"
#include "support/Windows.h"
#include "ui/main/frmTable.h"
#include "ui/widgets/Frame.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/SpinButton.h"
#include "ui/widgets/ThreeDButton.h"

using namespace quillbee;
using namespace quillbee::test;

namespace {

QByteArray settings(int mode, int studyFactor, int practiceFactor, int timerMode = 0, int timeLimit = 4,
                    int delay = 1000) {
  return QStringLiteral("%1\r\n3,%2\r\n0,0,1,0,%3\r\n%4,%5,%6\r\n")
      .arg(mode)
      .arg(studyFactor)
      .arg(practiceFactor)
      .arg(timerMode)
      .arg(timeLimit)
      .arg(delay)
      .toLatin1();
}

int checkedFactor(const frmTable& w) {
  for (int i = 0; i < 11; ++i)
    if (w.optFactor[static_cast<std::size_t>(i)]->isChecked()) return i;
  return -100;
}

// What the window shows for a mode.
void expectMode(frmTable& w, int mode) {
  const bool study = mode == 0;
  EXPECT_EQ(w.fraStudy->isVisible(), study);
  EXPECT_EQ(w.picFactor->isVisible(), study);
  for (QWidget* practice : std::initializer_list<QWidget*>{w.picPractice, w.fraPractice, w.fraTimer, w.fraDelay})
    EXPECT_EQ(practice->isVisible(), !study) << practice->objectName().toStdString();
  EXPECT_TRUE(w.fraMode->isVisible());
  EXPECT_TRUE(w.fraFactor->isVisible());
  EXPECT_FALSE(w.fraType->isVisible());  // never shown
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(w.optType[static_cast<std::size_t>(i)]->isVisibleTo(w.fraType), study);
    EXPECT_EQ(w.chkType[static_cast<std::size_t>(i)]->isVisibleTo(w.fraType), !study);
  }
  EXPECT_EQ(w.fraType->caption(), study ? QStringLiteral("Type") : QStringLiteral("Type(s)"));
  EXPECT_EQ(w.optFactor[0]->isEnabled(), !study);
  EXPECT_EQ(w.lbltitle->caption(), study ? QStringLiteral("Study Quillbee") : QStringLiteral("Practice Quillbee"));
  // Title and command frame centred over the visible picture: (2160 + (7335 - 6255) / 2) / 15 and so on.
  EXPECT_EQ(w.lbltitle->x(), study ? 180 : 108);
  EXPECT_EQ(w.fraChoice->x(), study ? 264 : 192);
  EXPECT_EQ(checkedFactor(w), (study ? gStudyFactor : gPracticeFactor) + 1);
  EXPECT_EQ(gMode, mode);
}

}  // namespace

TEST(OptionsTest, TheWindowOpensInTheStoredModeWithTheStoredOptions) {
  struct Case {
    QByteArray stored;
    int mode;
    int timerOption;
    const char* clock;
  };
  const Case cases[] = {
      {settings(0, 7, -1), 0, 0, "0:00"},        {settings(1, 7, 5), 1, 0, "0:00"},
      {settings(1, 2, -1, 1), 1, 1, "0:00"},     {settings(1, 2, 9, 2, 4), 1, 2, "2:00"},
      {settings(1, 2, 9, 2, 60), 1, 2, "30:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.toStdString());
    ProgramWindows windows(c.stored);
    frmTable& w = windows.main();
    EXPECT_EQ(w.mLoading, 0);
    expectMode(w, c.mode);
    EXPECT_TRUE(w.optType[2]->isChecked());
    EXPECT_TRUE(w.optMode[static_cast<std::size_t>(c.mode)]->isChecked());
    EXPECT_TRUE(w.optTimer[static_cast<std::size_t>(c.timerOption)]->isChecked());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w.chkType[static_cast<std::size_t>(i)]->isChecked(), i == 2);
    EXPECT_EQ(w.mTypeCount, 1);
    EXPECT_EQ(w.lblTimer->caption(), QLatin1String(c.clock));
    // The timer option's own handling has not run: the clock and its arrows stay where they are.
    EXPECT_FALSE(w.lblTimer->isHidden());
    EXPECT_FALSE(w.spnTimer->isHidden());
    EXPECT_EQ(w.run.mRunning(), 0);
  }
}

TEST(OptionsTest, TheWindowLoadsItsThreeSoundsAndAMissingOneIsSilent) {
  ProgramWindows windows(settings(1, 1, -1));
  const QByteArray tada = silentWave(0.1), ding = silentWave(0.05);
  windows.folder().write(QStringLiteral("tada.wav"), tada);
  windows.folder().write(QStringLiteral("ding.wav"), ding);
  frmTable& w = windows.main();
  EXPECT_EQ(w.mSoundTada, tada);
  EXPECT_EQ(w.mSoundDing, ding);
  EXPECT_TRUE(w.mSoundUhoh.isEmpty());
}

TEST(OptionsTest, TheDelayLabelShowsTheStoredDelayInSeconds) {
  for (const auto& [delay, text] : {std::pair{250, "0.25 sec"}, std::pair{1000, "1.00 sec"},
                                    std::pair{5000, "5.00 sec"}, std::pair{0, "0.00 sec"}, std::pair{50, "0.05 sec"}}) {
    ProgramWindows windows(settings(1, 1, -1, 0, 4, delay));
    frmTable& w = windows.main();
    EXPECT_EQ(w.hsbDelay->value(), delay);
    EXPECT_EQ(w.lblDelay->caption(), QLatin1String(text));
  }
}

TEST(OptionsTest, EachModeKeepsItsOwnFactorAcrossSwitches) {
  ProgramWindows windows(settings(1, 4, -1));
  frmTable& w = windows.main();
  EXPECT_TRUE(w.optFactor[0]->isChecked());  // Random
  w.optMode[0]->click();
  expectMode(w, 0);
  EXPECT_TRUE(w.optFactor[5]->isChecked());
  EXPECT_EQ(gPracticeFactor, -1);
  w.optFactor[9]->click();  // study the 8s
  EXPECT_EQ(gStudyFactor, 8);
  EXPECT_EQ(gPicFactor, 8);
  w.optMode[1]->click();
  expectMode(w, 1);
  EXPECT_TRUE(w.optFactor[0]->isChecked());
  EXPECT_EQ(gPracticeFactor, -1);
  w.optMode[0]->click();
  EXPECT_TRUE(w.optFactor[9]->isChecked());
}

TEST(OptionsTest, DivisionNeverMeetsTheFactorZero) {
  // Study: choosing division with the factor 0 moves it to 1 and locks 0 out; another
  // operation frees it again.
  {
    ProgramWindows windows(settings(0, 0, 4));
    frmTable& w = windows.main();
    EXPECT_TRUE(w.optFactor[1]->isEnabled());
    w.optType[3]->setChecked(true);
    EXPECT_EQ(gStudyType, 4);
    EXPECT_EQ(gStudyFactor, 1);
    EXPECT_TRUE(w.optFactor[2]->isChecked());
    EXPECT_FALSE(w.optFactor[1]->isEnabled());
    EXPECT_EQ(w.lbltitle->caption(), QStringLiteral("Study Numblossom (/)"));
    w.optType[0]->setChecked(true);
    EXPECT_TRUE(w.optFactor[1]->isEnabled());
    EXPECT_EQ(w.lbltitle->caption(), QStringLiteral("Study Numblossom (+)"));
    // Entering Study mode with division chosen applies the same guard.
    w.optType[3]->setChecked(true);
    w.optMode[1]->click();
    gStudyFactor = 0;
    w.optMode[0]->click();
    EXPECT_EQ(gStudyFactor, 1);
    EXPECT_FALSE(w.optFactor[1]->isEnabled());
  }
  // Practice: ticking division with the factor 0 selected.
  {
    ProgramWindows windows(settings(1, 3, 0));
    frmTable& w = windows.main();
    EXPECT_TRUE(w.optFactor[1]->isChecked());
    w.chkType[3]->setChecked(true);
    EXPECT_EQ(gPracticeTypes[4], 1);
    EXPECT_EQ(w.mTypeCount, 2);
    EXPECT_EQ(gPracticeFactor, 1);
    EXPECT_TRUE(w.optFactor[2]->isChecked());
    EXPECT_FALSE(w.optFactor[1]->isEnabled());
    EXPECT_EQ(gStudyFactor, 3);  // the study factor is not touched in Practice mode
    w.chkType[3]->setChecked(false);
    EXPECT_TRUE(w.optFactor[1]->isEnabled());
    EXPECT_EQ(w.mTypeCount, 1);
  }
  // Practice: entering the mode with division ticked and a stored practice factor of 0.
  {
    ProgramWindows windows(settings(0, 3, 0));
    frmTable& w = windows.main();
    w.chkType[3]->setChecked(true);  // the guard moves the practice factor at once...
    EXPECT_EQ(gPracticeFactor, 1);
    gPracticeFactor = 0;  // ...so put it back as a stored option would have it
    w.optMode[1]->click();
    EXPECT_EQ(gPracticeFactor, 1);
    EXPECT_TRUE(w.optFactor[2]->isChecked());
    EXPECT_FALSE(w.optFactor[1]->isEnabled());
    w.optMode[0]->click();  // study (multiplication) frees the factor 0 again
    EXPECT_TRUE(w.optFactor[1]->isEnabled());
  }
}

TEST(OptionsTest, TheLastOperationCannotBeUnticked) {
  ProgramWindows windows(settings(1, 3, 6));
  frmTable& w = windows.main();
  w.chkType[2]->setChecked(false);
  EXPECT_TRUE(w.chkType[2]->isChecked());
  EXPECT_EQ(gPracticeTypes[3], 1);
  EXPECT_EQ(w.mTypeCount, 1);
  w.chkType[0]->setChecked(true);  // with two ticked, one may go
  w.chkType[2]->setChecked(false);
  EXPECT_FALSE(w.chkType[2]->isChecked());
  EXPECT_EQ(gPracticeTypes, (std::array<std::int16_t, 5>{0, 1, 0, 0, 0}));
  EXPECT_EQ(w.mTypeCount, 1);
}

TEST(OptionsTest, AFactorRedrawsTheStudyTableButChangesNothingOnScreenInPractice) {
  ProgramWindows windows(settings(0, 2, -1));
  frmTable& w = windows.main();
  const QImage twos = w.picFactor->image();
  w.optFactor[6]->click();
  EXPECT_EQ(gStudyFactor, 5);
  EXPECT_EQ(gPicFactor, 5);
  const QImage fives = w.picFactor->image();
  EXPECT_NE(fives, twos);

  w.optMode[1]->click();
  const QImage practice = w.picPractice->image();
  const QImage study = w.picFactor->image();
  w.optFactor[8]->click();
  EXPECT_EQ(gPracticeFactor, 7);
  EXPECT_EQ(gStudyFactor, 5);
  EXPECT_EQ(gPicFactor, 5);
  EXPECT_EQ(w.picPractice->image(), practice);
  EXPECT_EQ(w.picFactor->image(), study);

  // Back in Study, the table the child left is drawn again.
  w.optMode[0]->click();
  EXPECT_EQ(w.picFactor->image(), fives);
}

TEST(OptionsTest, DuringARunTheOptionsGiveTheFocusBackToThePracticePicture) {
  ProgramWindows windows(settings(1, 2, 3));
  frmTable& w = windows.main();
  QApplication::setActiveWindow(&w);
  w.cmdStart->click();
  w.optFactor[5]->setFocus();
  w.optFactor[5]->click();
  EXPECT_EQ(QApplication::focusWidget(), w.picPractice);
  w.optFactor[6]->setFocus();
  w.chkType[0]->setChecked(true);
  EXPECT_EQ(QApplication::focusWidget(), w.picPractice);
}

TEST(OptionsTest, TheLoadStepSetsTheOptionsWithoutRunningTheirHandlers) {
  // Stored: Practice, the timer off, a delay of 250. Had the timer option's handler run while
  // the window loaded, the clock and its arrows would be hidden; they stay shown until a
  // timer option is clicked.
  ProgramWindows windows(settings(1, 2, 3, 0, 4, 250));
  frmTable& w = windows.main();
  EXPECT_TRUE(w.optTimer[0]->isChecked());
  EXPECT_TRUE(w.lblTimer->isVisible());
  EXPECT_TRUE(w.spnTimer->isVisible());
  EXPECT_EQ(w.lblDelay->caption(), QStringLiteral("0.25 sec"));
  EXPECT_EQ(gDelay, 250);
  // The option already selected, clicked, applies itself.
  w.optTimer[0]->click();
  EXPECT_FALSE(w.lblTimer->isVisible());
  EXPECT_FALSE(w.spnTimer->isVisible());
}

TEST(OptionsTest, SettingAValueFromCodeRaisesClickAlsoWhenItIsAlreadySo) {
  ProgramWindows windows(settings(1, 2, 3));
  frmTable& w = windows.main();
  // An option button already selected: its Click runs all the same.
  ASSERT_TRUE(w.optFactor[4]->isChecked());
  gPracticeFactor = 7;
  w.setValue(w.optFactor[4]);
  EXPECT_EQ(gPracticeFactor, 3);
  // A check box given the value it has: its Click runs and recounts.
  ASSERT_TRUE(w.chkType[2]->isChecked());
  gPracticeTypes[1] = 1;  // out of step with its unticked box
  w.setValue(w.chkType[2], true);
  EXPECT_EQ(w.mTypeCount, 2);  // recounted
  w.setValue(w.chkType[0], false);
  EXPECT_EQ(gPracticeTypes[1], 0);
  EXPECT_EQ(w.mTypeCount, 1);
  // A change raises Click once, through the change itself.
  QSignalSpy toggles(w.chkType[0], &QCheckBox::toggled);
  w.setValue(w.chkType[0], true);
  EXPECT_EQ(toggles.count(), 1);
  EXPECT_EQ(gPracticeTypes[1], 1);
  EXPECT_EQ(w.mTypeCount, 2);
  // Selecting an option that is not selected raises its Click through the change.
  w.setValue(w.optFactor[0]);
  EXPECT_EQ(gPracticeFactor, -1);
}

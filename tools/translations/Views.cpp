#include "translations/Views.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <memory>

#include "core/base/Random.h"
#include "core/options/Globals.h"
#include "core/sound/Pacing.h"
#include "ui/about/frmAbout.h"
#include "ui/app/Program.h"
#include "ui/desktop/HelpViewer.h"
#include "ui/desktop/Startup.h"
#include "ui/main/frmTable.h"
#include "ui/picture/frmHMath.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/ThreeDButton.h"

namespace quillbee::check {

namespace {

// Every wait and sound returns at once; the clock never ticks by itself.
class ImmediatePacing : public Pacing {
 public:
  void wait(double) override {}
  void play(const QByteArray&, bool) override {}
  std::unique_ptr<Ticker> ticker(std::function<void()>) override { return std::make_unique<Still>(); }
  double now() const override { return 0; }

 private:
  class Still : public Ticker {
   public:
    void start(int) override { active_ = true; }
    void stop() override { active_ = false; }
    bool isActive() const override { return active_; }

   private:
    bool active_ = false;
  };
};

// The generator's draws for multiplication problems by a fixed factor: for each problem the
// operation's draw, then the digit's (8, 9, 6, then 6 again).
class FixedProblems : public RandomSource {
 public:
  FixedProblems() : previous_(setRandomSource(this)) {}
  ~FixedProblems() override { setRandomSource(previous_); }
  double next() override {
    static constexpr double kDraws[] = {0.0, 0.85, 0.0, 0.95, 0.0, 0.65};
    const double d = kDraws[taken_ < std::size(kDraws) ? taken_ : std::size(kDraws) - 2 + taken_ % 2];
    ++taken_;
    return d;
  }

 private:
  RandomSource* previous_;
  std::size_t taken_ = 0;
};

void typeKey(QWidget* into, char key) {
  const QString text(QLatin1Char{key});
  QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (key - '0'), Qt::NoModifier, text);
  QCoreApplication::sendEvent(into, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_0 + (key - '0'), Qt::NoModifier, text);
  QCoreApplication::sendEvent(into, &release);
}

}  // namespace

void walkEveryView(const std::function<void(QWidget& window, const QString& where)>& look) {
  ImmediatePacing immediate;
  Pacing* previousPacing = setPacing(&immediate);
  std::function<void()> previousEnd = setEndProgram([] {});
  resetGlobals();
  {
    // Study mode, multiplication by 7, the timer counting up, no pause.
    QTemporaryDir folder;
    QFile options(folder.filePath(QStringLiteral("vordan.ini")));
    if (options.open(QIODevice::WriteOnly)) options.write("0\r\n3,7\r\n0,0,1,0,7\r\n1,4,0\r\n");
    options.close();
    Program program(folder.path());
    program.about().show();
    look(program.about(), QStringLiteral("about"));
    program.about().Command1->click();
    frmTable& w = *program.main();
    look(w, QStringLiteral("study"));
    w.optMode[1]->click();
    look(w, QStringLiteral("practice"));
    FixedProblems problems;
    w.cmdStart->click();
    for (const char key : {'5', '6', '5', '5'}) typeKey(w.picPractice, key);  // 8 x 7 right, 9 x 7 wrong
    look(w, QStringLiteral("a run"));
    w.cmdStart->click();
    look(w, QStringLiteral("the results"));
    w.cmdResults->click();
    look(w, QStringLiteral("the review"));
    // The fact picture once it is built, its column sum written in full.
    gPicNumber = 9;
    gPicFactor = 7;
    frmHMath picture(&w);
    picture.Form_Load();
    picture.AnimatePicture();
    look(picture, QStringLiteral("the fact picture"));
    HelpViewer& help = HelpViewer::instance();
    if (help.layout()) help.layout()->activate();
    look(help, QStringLiteral("the help window"));
  }
  resetGlobals();
  setEndProgram(std::move(previousEnd));
  setPacing(previousPacing);
}

}  // namespace quillbee::check

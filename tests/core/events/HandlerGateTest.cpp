#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/HandlerGate.h"

using namespace quillbee;

namespace {

using Ran = std::vector<std::string>;

// The gate runs what it held from the event loop; the tests turn it by hand.
class HandlerGateTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!QCoreApplication::instance()) {
      static int argc = 1;
      static char name[] = "core_tests";
      static char* argv[] = {name, nullptr};
      app_ = std::make_unique<QCoreApplication>(argc, argv);
    }
  }
  static void TearDownTestSuite() { app_.reset(); }

  // The event loop gets its turn: whatever was queued meanwhile is served.
  static void turnEventLoop() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  // Something the event loop serves on its next turn (a timer, a queued call).
  static void queue(std::function<void()> call) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
  }

  std::function<void()> note(const std::string& what) {
    return [this, what] { ran.push_back(what); };
  }

  HandlerGate gate;
  Ran ran;
  const int tick = 0;  // the clock's tag

 private:
  static inline std::unique_ptr<QCoreApplication> app_;
};

TEST_F(HandlerGateTest, WhatComesDuringAWaitAndABoxRunsOnceAfterTheHandlerInTheOrderItCame) {
  gate.pass([&] {
    ran.push_back("print");
    {
      const WaitScope waiting(gate);
      gate.pass(note("click"));
      gate.pass(note("tick"), &tick);
      gate.pass(note("tick"), &tick);  // owed twice, kept once
      turnEventLoop();
    }
    {
      // The handler goes on to show a box, whose loop serves the queued run of what was held.
      const ModalScope box(gate);
      gate.pass(note("close"));
      turnEventLoop();
    }
    EXPECT_EQ(ran, Ran{"print"});
  });
  turnEventLoop();
  EXPECT_EQ(ran, (Ran{"print", "click", "tick", "close"}));
}

TEST_F(HandlerGateTest, NothingHeldRunsInsideALaterWaitOrBox) {
  for (const bool box : {false, true}) {
    SCOPED_TRACE(box ? "a box" : "a wait");
    ran.clear();
    gate.pass([&] {
      {
        const WaitScope waiting(gate);
        gate.pass(note("click"));
      }
      // Over; the held click is queued to run, but the handler waits again before it returns.
      if (box) {
        const ModalScope later(gate);
        turnEventLoop();
      } else {
        const WaitScope later(gate);
        turnEventLoop();
      }
      ran.push_back("handler returns");
    });
    turnEventLoop();
    EXPECT_EQ(ran, (Ran{"handler returns", "click"}));
  }
}

TEST_F(HandlerGateTest, ATickPassedInsideAModalWindowsLoopRunsAfterTheHandlerThatOpenedIt) {
  gate.pass([&] {
    ran.push_back("opens");
    {
      const ModalScope window(gate);
      queue([&] { gate.pass(note("tick"), &tick); });
      turnEventLoop();
      EXPECT_EQ(ran, Ran{"opens"});
    }
    ran.push_back("returns");
  });
  turnEventLoop();
  EXPECT_EQ(ran, (Ran{"opens", "returns", "tick"}));
}

TEST_F(HandlerGateTest, TheModalWindowsOwnHandlersWaitOnlyForItsOwnWaits) {
  // The fact picture: its OK, pressed while it is being built, acts once the building is over,
  // while the main window's tick waits for the picture to close.
  gate.pass([&] {
    const ModalScope picture(gate);
    queue([&] {
      gate.passInModalWindow([&] {
        ran.push_back("build");
        const WaitScope pause(gate);
        gate.passInModalWindow(note("OK"));
        gate.pass(note("tick"), &tick);
        turnEventLoop();
        ran.push_back("built");
      });
    });
    turnEventLoop();
    EXPECT_EQ(ran, (Ran{"build", "built", "OK"}));
    // Left held when the window closes, its own handler goes with it.
    const WaitScope pause(gate);
    gate.passInModalWindow(note("OK again"));
  });
  turnEventLoop();
  EXPECT_EQ(ran, (Ran{"build", "built", "OK", "tick"}));
  // With no modal window open, the same as any other handler.
  gate.passInModalWindow(note("now"));
  EXPECT_EQ(ran.back(), "now");
}

TEST_F(HandlerGateTest, WhatAModalWindowLeftHeldGoesWithItAndNeverRunsInTheNextOne) {
  gate.pass([&] {
    {
      // An OK pressed during the window's last wait, left held as the window closes.
      const ModalScope first(gate);
      const WaitScope pause(gate);
      gate.passInModalWindow(note("stale OK"));
    }
    {
      const ModalScope next(gate);
      gate.passInModalWindow(note("next OK"));
      turnEventLoop();
    }
  });
  turnEventLoop();
  EXPECT_EQ(ran, Ran{"next OK"});
}

TEST_F(HandlerGateTest, AHandlerThatThrowsLeavesTheGateAsItWas) {
  EXPECT_THROW(gate.pass([&] {
    const WaitScope waiting(gate);
    const ModalScope box(gate);
    throw std::runtime_error("gone");
  }),
               std::runtime_error);
  EXPECT_FALSE(gate.waiting());
  EXPECT_FALSE(gate.modalOpen());
  {
    const WaitScope waiting(gate);
    gate.pass(note("held"));
  }
  gate.pass(note("after"));  // behind what is held, not before it
  turnEventLoop();
  EXPECT_EQ(ran, (Ran{"held", "after"}));
}

}  // namespace

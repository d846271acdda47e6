// The real-time driver: ticks on the wall clock, none while a handler's box
// is up, and a late timer catching up with a single tick.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "app/art/artwork.h"
#include "app/game/game_config.h"
#include "core/model/message_line.h"
#include "gui_support.h"

namespace velorim::game::testing {
namespace {

using DriverTest = GuiTest;

TEST_F(DriverTest, TicksArriveOnTheWallClock) {
  restart(true);
  startGame();
  // Docked, the alert tick blinks the eject lamp every 500 ms.
  int changes = 0;
  Color last = cockpit().panel.ejectLamp.BackColor;
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 1700) {
    QTest::qWait(20);
    if (cockpit().panel.ejectLamp.BackColor != last) {
      last = cockpit().panel.ejectLamp.BackColor;
      ++changes;
    }
  }
  EXPECT_GE(changes, 2);
  EXPECT_LE(changes, 4);
}

TEST_F(DriverTest, NoTickWhileAHandlersBoxIsUpThenOneLateTick) {
  restart(true);
  startGame();
  Color atOpen = 0, atClose = 0;
  SeenBox box;
  box.holdMs = 1300;  // more than two blinks of the eject lamp
  box.beforeClose = [&] { atClose = cockpit().panel.ejectLamp.BackColor; };
  closeNextBox(&box);
  shell->run([&](Program::Edit& e) {
    atOpen = e.cockpit()->panel.ejectLamp.BackColor;
    e.cockpit()->messageBox("Uma caixa qualquer");
  });
  ASSERT_TRUE(box.seen);
  EXPECT_EQ(atClose, atOpen);
  // Afterwards the late alert tick comes at once, and only one.
  QTest::qWait(150);
  EXPECT_NE(cockpit().panel.ejectLamp.BackColor, atOpen);
  const Color afterLate = cockpit().panel.ejectLamp.BackColor;
  QTest::qWait(200);
  EXPECT_EQ(cockpit().panel.ejectLamp.BackColor, afterLate);
}

TEST_F(DriverTest, NothingDueMeansNoTimerArmed) {
  restart(true);
  startGame();
  shell->run([&](Program::Edit& e) { e.cockpit()->timers.Timer10.disable(); });
  EXPECT_FALSE(program().nextDue());
  const Color lamp = cockpit().panel.ejectLamp.BackColor;
  QTest::qWait(700);
  EXPECT_EQ(cockpit().panel.ejectLamp.BackColor, lamp);
}

// The windows' icon is decoded only once the start screen has been painted,
// and then every size of it is there.
TEST_F(DriverTest, TheWindowIconComesAfterTheFirstPaint) {
  struct FirstPaint : QObject {
    bool seen = false, iconAtFirstPaint = true;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (!seen && e->type() == QEvent::Paint && qobject_cast<FormWindow*>(o)) {
        seen = true;
        iconAtFirstPaint = !QApplication::windowIcon().isNull();
      }
      return false;
    }
  } watch;
  // The game's own start: the application set up, then the shell.
  support::endShell(shell);
  QApplication::setWindowIcon(QIcon());
  setUpApplication();
  qApp->installEventFilter(&watch);
  restart(true);
  EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::windowIcon().isNull(); }, 3000));
  qApp->removeEventFilter(&watch);
  ASSERT_TRUE(watch.seen);
  EXPECT_FALSE(watch.iconAtFirstPaint);
  const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
  EXPECT_EQ(sizes.size(), static_cast<qsizetype>(art::kIconSizes.size()));
  for (int size : art::kIconSizes) EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
}

}  // namespace
}  // namespace velorim::game::testing

// Windows destroyed by another program: which end the game (its own four, as they are now,
// never the toolkit's tooltips, which it makes anew as they show), and what becomes of a
// box of the game destroyed so. The notices go through the application's native event
// filters as the X server's would.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <optional>

#include <xcb/xcb.h>

#include "app/game/quit_signals.h"
#include "gui_support.h"
#include "record/recorder.h"
#include "record/replay.h"

namespace velorim::game {
void PrintTo(DestroyedWindow d, std::ostream* os) {
  *os << (d == DestroyedWindow::GameWindow    ? "a window of the game"
          : d == DestroyedWindow::OtherWindow ? "another window of the game's"
                                              : "nothing of the game's");
}
}  // namespace velorim::game

namespace velorim::game::testing {
namespace {

WId idOf(QWidget* w) {
  return w->windowHandle()->winId();
}

QWidget* shownTooltip() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->inherits("QTipLabel") && w->isVisible()) return w;
  return nullptr;
}

// The X server's notice that `window` was destroyed, through the application's native
// event filters as it would come from the wire; true when a filter took it.
bool destroyNotice(WId window) {
  xcb_destroy_notify_event_t e{};
  e.response_type = XCB_DESTROY_NOTIFY;
  e.event = e.window = static_cast<xcb_window_t>(window);
  qintptr result = 0;
  return QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &e,
                                                                 &result);
}

bool errorFor(WId window) {
  xcb_generic_error_t e{};
  e.response_type = 0;
  e.error_code = XCB_WINDOW;
  e.resource_id = static_cast<uint32_t>(window);
  qintptr result = 0;
  return QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &e,
                                                                 &result);
}

class DestroyedWindowTest : public GuiTest {
 protected:
  void TearDown() override {
    QToolTip::hideText();
    GuiTest::TearDown();
  }
};

TEST_F(DestroyedWindowTest, OnlyTheGamesOwnWindowsAsTheyAreNowEndTheGame) {
  startGame();
  click(Window::Cockpit, "Command7");  // "Controle Geral"
  click(Window::ControlPanel, "Image1");
  for (Window w : {Window::Cockpit, Window::ControlPanel, Window::About}) {
    ASSERT_TRUE(win(w)) << windowName(w);
    EXPECT_EQ(classifyDestroyed(*shell, idOf(win(w))), DestroyedWindow::GameWindow)
        << windowName(w);
  }
  EXPECT_EQ(classifyDestroyed(*shell, WId(0x7fff1234)), DestroyedWindow::NotOurs);

  // A tooltip's window is the toolkit's, made and unmade as it shows.
  FormWindow* cockpit = win(Window::Cockpit);
  QToolTip::showText(cockpit->mapToGlobal(QPoint(20, 20)), QStringLiteral("dica"), cockpit);
  settle();
  QWidget* tip = shownTooltip();
  ASSERT_TRUE(tip);
  EXPECT_EQ(classifyDestroyed(*shell, idOf(tip)), DestroyedWindow::NotOurs);

  // A window the toolkit makes anew leaves its old id behind, and takes a new one.
  QWindow* handle = cockpit->windowHandle();
  const WId old = handle->winId();
  handle->destroy();
  handle->create();
  ASSERT_NE(idOf(cockpit), old);
  EXPECT_EQ(classifyDestroyed(*shell, old), DestroyedWindow::NotOurs);
  EXPECT_EQ(classifyDestroyed(*shell, idOf(cockpit)), DestroyedWindow::GameWindow);
}

TEST_F(DestroyedWindowTest, ATooltipsWindowDestroyedLeavesTheGameRunning) {
  quitOnWindowDestroyed(*shell);
  startGame();
  FormWindow* cockpit = win(Window::Cockpit);
  const QPoint gsr = cockpit->controlRect("Command6").center();
  QToolTip::showText(cockpit->mapToGlobal(gsr), QStringLiteral("GSR"), cockpit);
  settle();
  QWidget* tip = shownTooltip();
  ASSERT_TRUE(tip);
  const WId first = idOf(tip);
  // The toolkit puts the tooltip's window on another screen by making it anew.
  tip->windowHandle()->destroy();
  tip->windowHandle()->create();
  destroyNotice(first);
  destroyNotice(idOf(tip));
  settle();
  EXPECT_TRUE(program().running());
  EXPECT_TRUE(program().cockpit());
  EXPECT_TRUE(win(Window::Cockpit));
}

TEST_F(DestroyedWindowTest, AGameWindowDestroyedFromOutsideEndsTheGame) {
  quitOnWindowDestroyed(*shell);
  startGame();
  bool quitAsked = false;
  QObject::connect(shell.get(), &GameShell::quitRequested, [&] { quitAsked = true; });
  EXPECT_FALSE(destroyNotice(idOf(win(Window::Cockpit))));  // others may want it too
  EXPECT_TRUE(program().running());                         // once the event loop is free
  settle();
  EXPECT_FALSE(program().running());
  EXPECT_TRUE(quitAsked);
}

// The box's only answer is OK: destroyed by another program, it is answered so and the
// game goes on, rather than waiting for a window no one can see or click.
TEST_F(DestroyedWindowTest, ABoxDestroyedFromOutsideIsAnsweredAndTheGameGoesOn) {
  restart(true);  // a real box on the real clock
  quitOnWindowDestroyed(*shell);
  startGame();
  WId boxId = 0;
  bool filtered = false;
  QTimer::singleShot(300, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_TRUE(box);
    EXPECT_EQ(classifyDestroyed(*shell, idOf(box)), DestroyedWindow::OtherWindow);
    boxId = idOf(box);
    destroyNotice(boxId);
    // The toolkit hides and destroys what is already gone: nobody needs to hear of it.
    filtered = errorFor(boxId);
  });
  QTimer watchdog;
  watchdog.setSingleShot(true);
  watchdog.start(10000);
  QObject::connect(&watchdog, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      box->done(QMessageBox::Ok);
    ADD_FAILURE() << "the box stayed up after its window was destroyed";
  });
  ASSERT_TRUE(shell->showHelpFromCockpit());  // returns once the box has closed
  watchdog.stop();
  EXPECT_NE(boxId, WId(0));
  EXPECT_TRUE(filtered);
  EXPECT_FALSE(errorFor(idOf(win(Window::Cockpit))));  // errors of live windows stay loud
  settle();
  EXPECT_TRUE(program().running());
  EXPECT_TRUE(program().cockpit());
  EXPECT_FALSE(program().busy());
}

// The desktop's request to quit ends a game in flight at the time it came, as the flight
// recorder keeps it: not at the last tick the game had before.
TEST(DesktopQuit, AGameEndedByTheDesktopIsKeptEndingWhenItDid) {
  int64_t wallNs = 0;
  record::FlightRecorder recorder;
  std::optional<record::Recording> kept;
  recorder.onFinished([&](record::Recording&& r) { kept = std::move(r); });
  ShellOptions o = support::headlessOptions(5);
  o.realTime = true;
  o.wallClock = [&] { return wallNs; };
  o.platformLayer = [&](Platform& inner) -> Platform& { return recorder.wrap(inner); };
  std::unique_ptr<GameShell> shell = support::startShell(o);
  recorder.attach(shell->program());
  ASSERT_TRUE(support::clickControl(*shell, Window::StartScreen, "Command1"));
  ASSERT_TRUE(shell->program().cockpit());
  const int64_t started = shell->program().clock().now();
  wallNs += 7'000'000'000;  // seven seconds on, before the driver has woken
  shell->requestQuit();
  recorder.detach();
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->summary.ending, record::Ending::Quit);
  EXPECT_EQ(kept->inputs.back().kind, record::InputKind::Quit);
  EXPECT_EQ(kept->inputs.back().time, started + 7000);
  EXPECT_EQ(kept->summary.flownMs, 7000);
  record::Replay again(*kept);
  EXPECT_TRUE(again.run()) << again.failure();
  support::endShell(shell);
}

}  // namespace
}  // namespace velorim::game::testing

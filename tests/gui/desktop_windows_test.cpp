// Every window and box of the game placed wholly on the screen together with the frame a
// window manager draws around it, at the sizes of the desktops players have.
#include <QApplication>
#include <QTimer>

#include "app/game/desktop_windows.h"
#include "gui_support.h"

namespace velorim::game::testing {
namespace {

// Every window and box of the game, as the game places it, lies wholly on the screen
// together with the frame the window manager draws around it (the frame it drew around
// the game's earlier windows: a window is placed before it is framed).
struct Desktop {
  QSize screen;
  QMargins frame;  // left, top, right, bottom
};
void PrintTo(const Desktop& d, std::ostream* os) {
  *os << d.screen.width() << "x" << d.screen.height() << ", frame " << d.frame.left() << ","
      << d.frame.top() << "," << d.frame.right() << "," << d.frame.bottom();
}

class FramedPlacementTest : public GuiTest, public ::testing::WithParamInterface<Desktop> {
 protected:
  void SetUp() override {
    assumeFrame(GetParam().frame);
    support::endShell(shell);
    ShellOptions o = support::headlessOptions(11);
    o.scale = 0;  // as the game picks it for the screen
    o.screen = QRect(QPoint(0, 0), GetParam().screen);
    shell = support::startShell(o);
  }
  void TearDown() override {
    assumeFrame(std::nullopt);
    GuiTest::TearDown();
  }

  // `placed` is where the game put the window: its frame's top left (the offscreen
  // display platform draws no frame) and its client's size.
  void expectOnScreen(const QRect& placed, const std::string& what) {
    const QRect screen(QPoint(0, 0), GetParam().screen);
    const QRect framed(placed.topLeft(), placed.size() + frameGrowth(GetParam().frame));
    EXPECT_TRUE(screen.contains(framed))
        << what << " with its frame at " << framed.x() << "," << framed.y() << " " << framed.width()
        << "x" << framed.height() << " leaves the " << screen.width() << "x" << screen.height()
        << " screen";
  }

  // The box the next action shows, where it stood while it was up; closed with OK.
  QRect nextBoxAt(const std::function<void()>& action) {
    QRect at;
    QTimer::singleShot(200, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        at = box->geometry();
        box->done(QMessageBox::Ok);
      }
    });
    action();
    settle();
    return at;
  }
};

TEST_P(FramedPlacementTest, EveryWindowAndBoxLiesOnTheScreenWithItsFrame) {
  expectOnScreen(win(Window::StartScreen)->geometry(), "the start screen");
  startGame();
  expectOnScreen(win(Window::Cockpit)->geometry(), "the cockpit");

  const QRect help = nextBoxAt([&] { shell->showHelpFromCockpit(); });
  ASSERT_FALSE(help.isEmpty()) << "F1 showed no box";
  expectOnScreen(help, "the help box over the cockpit (F1)");

  click(Window::Cockpit, "Command7");  // "Controle Geral"
  ASSERT_TRUE(win(Window::ControlPanel));
  expectOnScreen(win(Window::ControlPanel)->geometry(), "the control panel");
  const QRect fromPanel = nextBoxAt([&] { click(Window::ControlPanel, "Command2"); });
  ASSERT_FALSE(fromPanel.isEmpty()) << "\"Ajuda\" showed no box";
  expectOnScreen(fromPanel, "the help box over the control panel");

  click(Window::ControlPanel, "Image1");
  ASSERT_TRUE(win(Window::About));
  expectOnScreen(win(Window::About)->geometry(), "the about box");
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, FramedPlacementTest,
    ::testing::Values(Desktop{{1366, 768}, {}}, Desktop{{1366, 768}, {1, 20, 1, 1}},
                      Desktop{{1366, 768}, {4, 30, 4, 4}}, Desktop{{1920, 1080}, {1, 20, 1, 1}},
                      Desktop{{1920, 1080}, {6, 40, 6, 6}}, Desktop{{3840, 2160}, {2, 44, 2, 2}}),
    [](const ::testing::TestParamInfo<Desktop>& i) {
      return std::to_string(i.param.screen.width()) + "x" +
             std::to_string(i.param.screen.height()) + "_frame" +
             std::to_string(i.param.frame.top());
    });

}  // namespace
}  // namespace velorim::game::testing

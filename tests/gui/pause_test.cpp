// Pause (P and Pause in the cockpit): the game's time stops and the cockpit
// refuses input under the "PAUSA" sign; the game then goes on exactly where it
// stood, tick for tick in its own time. Also F1's help and Return on the start
// screen, the two other keys the front end gives a meaning.
#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "app/game/pause_sign.h"
#include "gui_support.h"
#include "sim/dump.h"

namespace velorim::game::testing {
namespace {

// Every tick the game handles, by timer and game time.
struct Tick {
  TimerId timer;
  int64_t at;
  bool operator==(const Tick&) const = default;
};

std::vector<Tick>* gTicks = nullptr;
std::array<CockpitHandler, kTimerCount> gHandlers{};

template <size_t I>
void loggedTick(Cockpit& c) {
  if (gTicks) gTicks->push_back({static_cast<TimerId>(I), c.now()});
  gHandlers[I](c);
}

template <size_t... I>
constexpr std::array<CockpitHandler, kTimerCount> loggedTicks(std::index_sequence<I...>) {
  return {&loggedTick<I>...};
}

// From now on every tick of `p` is written to `into`.
void logTicks(Program& p, std::vector<Tick>& into) {
  static constexpr auto logged = loggedTicks(std::make_index_sequence<kTimerCount>{});
  p.runAsHandler([](Program::Edit& e) {
    for (size_t i = 0; i < kTimerCount; ++i) {
      CockpitHandler& tick = e.handlers().tick[i];
      if (!tick || tick == logged[i]) continue;
      gHandlers[i] = tick;
      tick = logged[i];
    }
  });
  gTicks = &into;
}

// Closes every message box that comes up while it lives, and remembers the last.
class BoxHand {
 public:
  BoxHand() {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      ++count;
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      if (whileUp) whileUp(box);
      if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
    });
    poll_.start(20);
  }
  int count = 0;
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  std::function<void(QMessageBox*)> whileUp;

 private:
  QTimer poll_;
};

class PauseTest : public GuiTest {
 protected:
  void TearDown() override {
    gTicks = nullptr;
    GuiTest::TearDown();
  }

  // A game on the real-time driver with a wall clock the test moves: the
  // driver wakes on its own timer and reads the time from this clock.
  void startOnTestClock() {
    support::endShell(shell);
    ShellOptions o = support::headlessOptions(11);
    o.realTime = true;
    o.wallClock = [this] { return wallNs; };
    shell = support::startShell(o);
    logTicks(program(), ticks);
  }

  // The wall clock goes to game time `ms` (plus the time spent paused), and
  // each tick on the way is delivered by the driver when it falls due.
  void runTo(int64_t ms) {
    for (;;) {
      const std::optional<int64_t> due = program().nextDue();
      if (!due || *due > ms) break;
      wallNs = *due * 1'000'000 + pausedNs;
      const bool delivered = QTest::qWaitFor(
          [&] {
            const std::optional<int64_t> next = program().nextDue();
            return !next || *next > *due;
          },
          5000);
      ASSERT_TRUE(delivered) << "no tick at " << *due;
    }
    wallNs = ms * 1'000'000 + pausedNs;
  }

  void keyTo(Window w, Qt::Key k) {
    ASSERT_TRUE(win(w));
    QTest::keyClick(win(w)->windowHandle(), k);
    settle();
  }

  PauseSign* sign() const {
    return win(Window::Cockpit) ? win(Window::Cockpit)->findChild<PauseSign*>() : nullptr;
  }

  // The same game, paused for seven seconds of the wall clock or not: braking,
  // steering, and the clock, reentry, navigation, heat and alert ticks.
  std::pair<std::vector<Tick>, std::string> play(bool pause) {
    ticks.clear();
    wallNs = pausedNs = 0;
    startOnTestClock();
    runTo(400);
    startGame();
    runTo(900);
    click(Window::Cockpit, "Command8");
    runTo(1700);
    for (Qt::Key k : {Qt::Key_Space, Qt::Key_Space, Qt::Key_Left, Qt::Key_Up}) key(k);
    runTo(2650);
    if (pause) {
      key(Qt::Key_P);
      EXPECT_TRUE(shell->paused());
      const size_t before = ticks.size();
      const int64_t clock = program().clock().now();
      const double speed = program().vars().ForwardSpeed;
      wallNs += 7'000'000'000;
      pausedNs += 7'000'000'000;
      QTest::qWait(150);
      // Refused: a burn, "Controle Geral", the view.
      key(Qt::Key_Space);
      click(Window::Cockpit, "Command7");
      click(Window::Cockpit, "Picture1");
      EXPECT_EQ(ticks.size(), before);
      EXPECT_EQ(program().clock().now(), clock);
      EXPECT_EQ(program().vars().ForwardSpeed, speed);
      EXPECT_FALSE(win(Window::ControlPanel));
      key(Qt::Key_Pause);
      EXPECT_FALSE(shell->paused());
    }
    runTo(5200);
    return {ticks, sim::dumpJson(program(), shell->history())};
  }

  std::vector<Tick> ticks;
  int64_t wallNs = 0;
  int64_t pausedNs = 0;
};

TEST_F(PauseTest, APausedGameGoesOnTickForTickAsOneNeverPaused) {
  const auto [steady, steadyState] = play(false);
  const auto [paused, pausedState] = play(true);
  // Some of every timer the flight runs, and no tick twice at one instant.
  for (TimerId t :
       {TimerId::Timer3, TimerId::Timer4, TimerId::Timer5, TimerId::Timer9, TimerId::Timer10})
    EXPECT_TRUE(std::any_of(steady.begin(), steady.end(), [t](const Tick& k) {
      return k.timer == t;
    })) << timerName(t);
  ASSERT_EQ(paused.size(), steady.size());
  for (size_t i = 0; i < steady.size(); ++i) {
    EXPECT_EQ(timerName(paused[i].timer), std::string(timerName(steady[i].timer))) << i;
    EXPECT_EQ(paused[i].at, steady[i].at) << i;
  }
  EXPECT_EQ(pausedState, steadyState);
}

TEST_F(PauseTest, OnTheRealClockNothingMovesWhilePausedAndNoBurstAfter) {
  restart(true);
  logTicks(program(), ticks);
  startGame();
  click(Window::Cockpit, "Command8");
  QTest::qWait(350);
  key(Qt::Key_P);
  ASSERT_TRUE(shell->paused());
  ASSERT_TRUE(sign());
  EXPECT_TRUE(sign()->isVisible());
  EXPECT_EQ(sign()->view(), win(Window::Cockpit)->controlRect("Picture1"));
  const int64_t stopped = program().clock().now();
  const size_t before = ticks.size();
  const std::optional<int64_t> due = program().nextDue();
  ASSERT_TRUE(due);
  QTest::qWait(900);  // longer than every interval but the heat tick's
  EXPECT_EQ(ticks.size(), before);
  EXPECT_EQ(program().nextDue(), due);
  key(Qt::Key_P);
  EXPECT_FALSE(shell->paused());
  EXPECT_FALSE(sign());
  QTest::qWait(400);
  ASSERT_GT(ticks.size(), before);
  // The game went on from where it stood: the next tick came when it was due
  // in the game's time, and the ticks after it each at their own due time,
  // one by one, not a burst of late ones.
  EXPECT_GE(ticks[before].at, *due);
  EXPECT_LT(ticks[before].at, *due + 100);
  EXPECT_LT(ticks.back().at, stopped + 400 + 100);
  for (size_t i = before + 1; i < ticks.size(); ++i)
    for (size_t j = before; j < i; ++j)
      EXPECT_FALSE(ticks[i].timer == ticks[j].timer && ticks[i].at - ticks[j].at < 100)
          << timerName(ticks[i].timer) << " twice within 100 ms of game time";
}

TEST_F(PauseTest, APausedCockpitRefusesKeysAndClicksButThePauseKeys) {
  startGame();
  click(Window::Cockpit, "Command8");
  // An arrow held before the pause and let go during it goes up when the game goes on.
  QTest::keyPress(win(Window::Cockpit)->windowHandle(), Qt::Key_Left);
  EXPECT_EQ(program().vars().HoldLeft, -1);
  key(Qt::Key_Pause);
  ASSERT_TRUE(shell->paused());
  QTest::keyRelease(win(Window::Cockpit)->windowHandle(), Qt::Key_Left);
  EXPECT_EQ(program().vars().HoldLeft, -1);

  const std::string before = sim::dumpJson(program(), shell->history());
  BoxHand boxes;
  for (Qt::Key k : {Qt::Key_Space, Qt::Key_Left, Qt::Key_D, Qt::Key_Z, Qt::Key_F1, Qt::Key_Tab})
    key(k);
  for (const char* c : {"Command7", "Command6", "Label11", "SSPanel13", "Picture1", "Check1"})
    click(Window::Cockpit, c);
  static_cast<QAbstractButton*>(win(Window::Cockpit)->controlWidget("Command6"))->click();
  shell->advance(5000);
  settle();
  EXPECT_EQ(sim::dumpJson(program(), shell->history()), before);
  EXPECT_EQ(boxes.count, 0);
  EXPECT_FALSE(win(Window::ControlPanel));

  key(Qt::Key_P);
  EXPECT_FALSE(shell->paused());
  EXPECT_EQ(program().vars().HoldLeft, 0);
  // and the game takes keys again
  const double speed = program().vars().ForwardSpeed;
  key(Qt::Key_Space);
  EXPECT_DOUBLE_EQ(program().vars().ForwardSpeed, speed + program().vars().ThrustStep);
}

// The pause keys belong to the front end: the game's "any key" rules never
// see them (with no manoeuvre fuel left, every other key gives the message).
TEST_F(PauseTest, ThePauseKeysNeverReachTheGame) {
  startGame();
  click(Window::Cockpit, "Command8");
  shell->run([&](Program::Edit& e) { e.cockpit()->panel.manoeuvreFuelGauge.Width = 10; });
  const std::string noFuel = "Alerta !!! A nave não possui mais controle direcional !";
  for (int i = 0; i < 2; ++i) {
    key(Qt::Key_P);
    key(Qt::Key_Pause);
  }
  EXPECT_FALSE(shell->paused());
  EXPECT_NE(cockpit().panel.messageLine.Caption, noFuel);
  key(Qt::Key_A);
  EXPECT_EQ(cockpit().panel.messageLine.Caption, noFuel);
}

TEST_F(PauseTest, PauseDoesNothingOnTheStartScreenUnderThePanelOrABox) {
  keyTo(Window::StartScreen, Qt::Key_P);
  EXPECT_FALSE(shell->paused());
  EXPECT_FALSE(shell->setPaused(true));

  startGame();
  click(Window::Cockpit, "Command7");
  ASSERT_TRUE(win(Window::ControlPanel));
  keyTo(Window::ControlPanel, Qt::Key_P);
  keyTo(Window::Cockpit, Qt::Key_Pause);
  EXPECT_FALSE(shell->paused());
  EXPECT_FALSE(shell->setPaused(true));
  clickAt(Window::ControlPanel, QPoint(5, 5));
  ASSERT_FALSE(win(Window::ControlPanel));

  BoxHand boxes;
  bool pausedUnderBox = true;
  boxes.whileUp = [&](QMessageBox* box) {
    QTest::keyClick(box, Qt::Key_P);
    pausedUnderBox = shell->paused() || shell->setPaused(true);
  };
  shell->run([&](Program::Edit& e) { e.cockpit()->messageBox("Uma caixa qualquer"); });
  EXPECT_EQ(boxes.count, 1);
  EXPECT_FALSE(pausedUnderBox);
  EXPECT_FALSE(shell->paused());
}

TEST_F(PauseTest, F1InTheCockpitShowsTheVeryHelpOfAjuda) {
  startGame();
  BoxHand boxes;
  click(Window::Cockpit, "Command7");
  click(Window::ControlPanel, "Command2");  // "Ajuda"
  ASSERT_EQ(boxes.count, 1);
  const QString title = boxes.title, text = boxes.text;
  const QMessageBox::Icon icon = boxes.icon;
  // Under the control panel the cockpit takes no keys: no help from F1.
  keyTo(Window::ControlPanel, Qt::Key_F1);
  keyTo(Window::Cockpit, Qt::Key_F1);
  EXPECT_EQ(boxes.count, 1);
  clickAt(Window::ControlPanel, QPoint(5, 5));

  key(Qt::Key_F1);
  ASSERT_EQ(boxes.count, 2);
  EXPECT_EQ(boxes.title, title);
  EXPECT_EQ(boxes.text, text);
  EXPECT_EQ(boxes.icon, icon);
  EXPECT_EQ(shell->history().boxes.size(), 2u);
  EXPECT_EQ(shell->history().boxes[0].text, shell->history().boxes[1].text);
}

TEST_F(PauseTest, F1IsStillAKeyForTheGameBeforeItsHelp) {
  startGame();
  click(Window::Cockpit, "Command8");
  shell->run([&](Program::Edit& e) { e.cockpit()->panel.manoeuvreFuelGauge.Width = 10; });
  BoxHand boxes;
  key(Qt::Key_F1);
  EXPECT_EQ(cockpit().panel.messageLine.Caption,
            "Alerta !!! A nave não possui mais controle direcional !");
  EXPECT_EQ(boxes.count, 1);
}

TEST_F(PauseTest, ReturnOnTheStartScreenStartsAGameEscapeDoesNot) {
  auto* inicia = qobject_cast<QPushButton*>(win(Window::StartScreen)->controlWidget("Command1"));
  ASSERT_TRUE(inicia);
  EXPECT_TRUE(inicia->isDefault());
  keyTo(Window::StartScreen, Qt::Key_Escape);
  EXPECT_FALSE(program().cockpit());
  keyTo(Window::StartScreen, Qt::Key_Return);
  EXPECT_TRUE(program().cockpit());
  click(Window::Cockpit, "Command7");
  click(Window::ControlPanel, "Command3");  // "Finalizar"
  ASSERT_TRUE(win(Window::StartScreen));
  keyTo(Window::StartScreen, Qt::Key_Enter);
  EXPECT_TRUE(program().cockpit());
  click(Window::Cockpit, "Command7");
  click(Window::ControlPanel, "Command3");
  // Return presses the button that has the focus: here "Sai do jogo".
  ASSERT_TRUE(win(Window::StartScreen));
  win(Window::StartScreen)->controlWidget("Command2")->setFocus();
  keyTo(Window::StartScreen, Qt::Key_Return);
  EXPECT_FALSE(program().running());
}

}  // namespace
}  // namespace velorim::game::testing

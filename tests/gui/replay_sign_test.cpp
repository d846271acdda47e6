// A replay says what it is inside its windows, with no title bar needed: the sign on the
// game's window on top reads "REPRODUÇÃO n×" at each speed, "PAUSA" while paused and
// "FIM DA REPRODUÇÃO — Esc sai" at the end (exactly: the real-desktop tests read them from
// the screen), large enough to read and within its place at every scale. At the end the
// start screen's buttons, Return, Esc and the close request leave the replay, and none of
// them starts a live game.
#include <QTest>
#include <QTimer>
#include <optional>

#include "app/art/artwork.h"
#include "app/game/pause_sign.h"
#include "app/game/replay_driver.h"
#include "core/screens/windows.h"
#include "gui_support.h"
#include "record/recorder.h"
#include "record/replay.h"

namespace velorim::game::testing {
namespace {

// A short game played through the windows and recorded as the game records it: ejected,
// a few seconds of flight, then "Finalizar".
record::Recording recordShortGame() {
  record::FlightRecorder recorder;
  std::optional<record::Recording> made;
  recorder.onFinished([&](record::Recording&& r) { made = std::move(r); });
  ShellOptions o = support::headlessOptions(21);
  o.record = false;
  o.answerBoxes = true;
  o.platformLayer = [&](Platform& inner) -> Platform& { return recorder.wrap(inner); };
  auto shell = support::startShell(o);
  recorder.attach(shell->program());
  support::clickControl(*shell, Window::StartScreen, "Command1");  // "Inicia"
  support::clickControl(*shell, Window::Cockpit, "Command8");      // "EJETAR"
  shell->advance(3000);
  support::clickControl(*shell, Window::Cockpit, "Command7");       // "Controle Geral"
  support::clickControl(*shell, Window::ControlPanel, "Command3");  // "Finalizar"
  recorder.detach();
  support::endShell(shell);
  EXPECT_TRUE(made) << "the game was not recorded";
  return made.value_or(record::Recording{});
}

const record::Recording& shortGame() {
  static const record::Recording r = recordShortGame();
  return r;
}

class ReplaySignTest : public ::testing::Test {
 protected:
  void SetUp() override {
    replay = std::make_unique<record::Replay>(shortGame(), record::Replay::Deferred{});
    ShellOptions o = support::headlessOptions(shortGame().randomState | 1);
    o.record = false;
    o.config = shortGame().config;
    o.platformLayer = [this](Platform& inner) -> Platform& { return replay->layer(inner); };
    shell = support::startShell(o);
    replay->attach(shell->program());
    driver = std::make_unique<ReplayDriver>(*shell, *replay);
    QObject::connect(driver.get(), &ReplayDriver::leave, [this] { ++left; });
    driver->start();
  }
  void TearDown() override {
    driver.reset();
    support::endShell(shell);
  }

  // The sign's text, and the window it is on.
  QString sign() const { return driver->sign() ? driver->sign()->text() : QStringLiteral("none"); }
  bool signOn(Window w) const {
    return driver->sign() && shell->window(w) &&
           driver->sign()->parentWidget() == shell->window(w) && driver->sign()->isVisible();
  }
  void key(Window w, Qt::Key k) {
    QTest::keyClick(shell->window(w)->windowHandle(), k);
    support::settle();
  }
  void toTheEnd() {
    driver->setSpeed(8);
    QTRY_VERIFY_WITH_TIMEOUT(driver->finished(), 20000);
    support::settle();
  }

  std::unique_ptr<record::Replay> replay;
  std::unique_ptr<GameShell> shell;
  std::unique_ptr<ReplayDriver> driver;
  int left = 0;
};

TEST_F(ReplaySignTest, TheSignReadsTheSpeedThePauseAndTheEnd) {
  QTRY_VERIFY_WITH_TIMEOUT(shell->window(Window::Cockpit), 5000);
  support::settle();
  EXPECT_TRUE(signOn(Window::Cockpit));
  EXPECT_EQ(sign(), QStringLiteral("REPRODUÇÃO 1×"));
  const std::pair<Qt::Key, const char*> keys[] = {
      {Qt::Key_2, "REPRODUÇÃO 2×"}, {Qt::Key_8, "REPRODUÇÃO 8×"},
      {Qt::Key_4, "REPRODUÇÃO 4×"}, {Qt::Key_Minus, "REPRODUÇÃO 2×"},
      {Qt::Key_1, "REPRODUÇÃO 1×"}, {Qt::Key_P, "PAUSA"},
      {Qt::Key_P, "REPRODUÇÃO 1×"}, {Qt::Key_Plus, "REPRODUÇÃO 2×"},
      {Qt::Key_Pause, "PAUSA"}};
  for (const auto& [k, reads] : keys) {
    key(Window::Cockpit, k);
    EXPECT_EQ(sign(), QString::fromUtf8(reads)) << "after key " << QTest::toString(k);
  }
  // A paused replay stands still under its sign.
  ASSERT_TRUE(driver->paused());
  const int64_t at = shell->program().clock().now();
  QTest::qWait(300);
  EXPECT_EQ(shell->program().clock().now(), at);
  EXPECT_EQ(sign(), QStringLiteral("PAUSA"));
  key(Window::Cockpit, Qt::Key_P);

  // The game ended with "Finalizar": the start screen is on top, and says so.
  toTheEnd();
  EXPECT_FALSE(replay->failed()) << replay->failure();
  ASSERT_TRUE(shell->window(Window::StartScreen));
  EXPECT_TRUE(signOn(Window::StartScreen));
  EXPECT_EQ(sign(), QStringLiteral("FIM DA REPRODUÇÃO — Esc sai"));
  // Paused or not, the end is the end.
  key(Window::StartScreen, Qt::Key_P);
  EXPECT_EQ(sign(), QStringLiteral("FIM DA REPRODUÇÃO — Esc sai"));
  EXPECT_EQ(left, 0);
}

// Each way a player would start or leave a game, on the start screen of an ended replay.
TEST_F(ReplaySignTest, AtTheEndEveryWayOutOfTheStartScreenLeavesTheReplay) {
  toTheEnd();
  FormWindow* start = shell->window(Window::StartScreen);
  ASSERT_TRUE(start);
  struct Way {
    const char* what;
    std::function<void()> act;
  };
  const Way ways[] = {
      {"a click on \"Inicia\"",
       [&] { support::clickControl(*shell, Window::StartScreen, "Command1"); }},
      {"a click on \"Sai do jogo\"",
       [&] { support::clickControl(*shell, Window::StartScreen, "Command2"); }},
      {"Return", [&] { key(Window::StartScreen, Qt::Key_Return); }},
      {"Enter", [&] { key(Window::StartScreen, Qt::Key_Enter); }},
      {"Esc", [&] { key(Window::StartScreen, Qt::Key_Escape); }},
      {"the desktop's close request",
       [&] {
         start->close();
         support::settle();
       }},
  };
  for (const Way& way : ways) {
    const int before = left;
    way.act();
    support::settle();
    EXPECT_EQ(left, before + 1) << way.what << " did not leave the replay";
    EXPECT_FALSE(shell->program().cockpit()) << way.what << " started a game";
    EXPECT_TRUE(shell->program().running()) << way.what << " ended the program, not the replay";
  }
}

// While the replay plays, the start screen's buttons and Return are the replay's to ignore.
TEST_F(ReplaySignTest, BeforeTheEndReturnAndClicksDoNotLeave) {
  QTRY_VERIFY_WITH_TIMEOUT(shell->window(Window::Cockpit), 5000);
  key(Window::Cockpit, Qt::Key_Return);
  support::clickControl(*shell, Window::Cockpit, "Command7");
  EXPECT_EQ(left, 0);
  EXPECT_FALSE(driver->finished());
}

// The sign at every scale the game picks: its text as it must read, on one line, in type
// as large as the pause sign's or near it, inside the place it was given on the window.
class ReplaySignScaleTest : public ::testing::TestWithParam<double> {};

TEST_P(ReplaySignScaleTest, TheSignIsReadableAndInsideItsPlace) {
  const Scale scale{GetParam()};
  const std::unique_ptr<GameWindow> design = designWindow(Window::Cockpit);
  const Control* view = design->find("Picture1", -1);
  ASSERT_TRUE(view);
  QWidget window;
  window.resize(scale.size(design->form().Width, design->form().Height));
  const QRect area = scale.rect(view->Left, view->Top, view->Width, view->Height);
  ReplaySign sign(&window, area, true, scale);
  struct Case {
    ReplaySign::State state;
    int speed;
    const char* reads;
  };
  const Case cases[] = {{ReplaySign::State::Playing, 1, "REPRODUÇÃO 1×"},
                        {ReplaySign::State::Playing, 8, "REPRODUÇÃO 8×"},
                        {ReplaySign::State::Paused, 8, "PAUSA"},
                        {ReplaySign::State::Ended, 8, "FIM DA REPRODUÇÃO — Esc sai"}};
  for (const Case& c : cases) {
    sign.setState(c.state, c.speed);
    art::PaintLog log;
    {
      art::PaintLogScope scope(log);
      QImage picture(window.size(), QImage::Format_ARGB32_Premultiplied);
      sign.render(&picture);
    }
    const QString reads = QString::fromUtf8(c.reads);
    EXPECT_EQ(sign.text(), reads);
    const auto it = std::find_if(log.captions.begin(), log.captions.end(),
                                 [&](const art::PaintedCaption& p) { return p.text == reads; });
    ASSERT_NE(it, log.captions.end()) << c.reads << " was not painted";
    const QRectF room = it->transform.mapRect(it->room);
    const double pixels = it->font.pixelSize() * it->transform.m22();
    // The end's sign may spread over the panel either side of the view, by half its width.
    const QRect place = c.state == ReplaySign::State::Ended
                            ? area.adjusted(-area.width() / 4, 0, area.width() / 4, 0)
                            : area;
    EXPECT_TRUE(QRectF(place.intersected(window.rect())).adjusted(-1, -1, 1, 1).contains(room))
        << c.reads << " goes outside its place on the window";
    EXPECT_FALSE(it->squeezed) << c.reads << " is set narrower than its type";
    // The pause sign's subtitle is 8 pixels at scale 1; the replay's sign is read at a glance.
    EXPECT_GE(pixels, std::min(15.0, 15.0 * scale.factor)) << c.reads;
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, ReplaySignScaleTest,
                         ::testing::Values(0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.25),
                         [](const ::testing::TestParamInfo<double>& i) {
                           return "x" + std::to_string(static_cast<int>(i.param * 100));
                         });

}  // namespace
}  // namespace velorim::game::testing

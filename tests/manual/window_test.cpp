// The manual's window and the ways to it, on the offscreen display platform: F1 and
// the footer link on the start screen, F3 in the cockpit (which pauses the
// game and never reaches it), Esc, the pages in both languages, and the window
// wholly on the desktop and legible at every scale the game picks.
#include <gtest/gtest.h>

#include <QFont>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#include "app/game/debrief_access.h"
#include "app/game/debrief_window.h"
#include "app/game/flight_log.h"
#include "app/game/form_window.h"
#include "app/game/manual_access.h"
#include "app/game/manual_window.h"
#include "app/game/pause_sign.h"
#include "support/headless.h"

namespace velorim::game {
namespace {

using support::settle;

class ManualAccessTest : public ::testing::Test {
 protected:
  void SetUp() override { start(support::headlessOptions(1)); }
  void TearDown() override {
    access.reset();
    support::endShell(shell);
  }
  void start(const ShellOptions& options) {
    access.reset();
    if (shell) support::endShell(shell);
    shell = support::startShell(options);
    access = std::make_unique<ManualAccess>(*shell);
  }
  // A real key on the window, where the window system gives it: to its focus.
  void key(Window w, Qt::Key k) {
    QWidget* top = shell->window(w);
    ASSERT_NE(top, nullptr);
    QWidget* target = top->focusWidget() ? top->focusWidget() : top;
    QTest::keyClick(target, k);
    settle();
  }
  void fly() {
    ASSERT_TRUE(support::clickControl(*shell, Window::StartScreen, "Command1"));
    ASSERT_TRUE(support::clickControl(*shell, Window::Cockpit, "Command8"));
    shell->advance(2000);
  }
  bool manualShown() const { return access->window() && access->window()->isVisible(); }

  std::unique_ptr<GameShell> shell;
  std::unique_ptr<ManualAccess> access;
};

TEST_F(ManualAccessTest, F1OnTheStartScreenOpensTheManualOnItsFirstPage) {
  key(Window::StartScreen, Qt::Key_F1);
  ASSERT_TRUE(manualShown());
  EXPECT_EQ(access->window()->page(), 0);
  EXPECT_EQ(access->window()->windowTitle(), QStringLiteral("Manual de voo"));
  EXPECT_FALSE(access->pausedGame());
}

TEST_F(ManualAccessTest, TheFootersLinkOpensTheManual) {
  auto* link = shell->window(Window::StartScreen)->findChild<QWidget*>("manualLink");
  ASSERT_NE(link, nullptr);
  const QPoint centre = link->geometry().center();
  ASSERT_TRUE(support::clickAt(*shell, Window::StartScreen, centre));
  EXPECT_TRUE(manualShown());
}

// The link sits beside the debrief's, in the footer, on neither of the start
// screen's controls, and both links take their own clicks.
TEST_F(ManualAccessTest, TheLinkSitsBesideTheDebriefsAndCoversNoControl) {
  QTemporaryDir folder;
  FlightLog log(folder.path());
  DebriefAccess debrief(*shell, log);
  FormWindow* start = shell->window(Window::StartScreen);
  auto* mine = start->findChild<QWidget*>("manualLink");
  auto* theirs = start->findChild<QWidget*>("debriefLink");
  ASSERT_TRUE(mine && theirs);
  EXPECT_EQ(mine->geometry().top(), theirs->geometry().top());
  EXPECT_GT(mine->geometry().left(), theirs->geometry().left());
  for (const char* control : {"Command1", "Command2", "Check1"})
    EXPECT_FALSE(mine->geometry().intersects(start->controlRect(control))) << control;
  EXPECT_TRUE(start->rect().contains(mine->geometry()));
  ASSERT_TRUE(
      support::clickAt(*shell, Window::StartScreen, theirs->geometry().topLeft() + QPoint(3, 3)));
  EXPECT_FALSE(manualShown());
  EXPECT_TRUE(debrief.window() && debrief.window()->isVisible());
}

// manual: log.diario
TEST_F(ManualAccessTest, F2OnTheStartScreenStillOpensTheFlightLog) {
  QTemporaryDir folder;
  FlightLog log(folder.path());
  DebriefAccess debrief(*shell, log);
  key(Window::StartScreen, Qt::Key_F2);
  EXPECT_TRUE(debrief.window() && debrief.window()->isVisible());
  EXPECT_FALSE(manualShown());
}

// manual: manual.f3
TEST_F(ManualAccessTest, F3InFlightPausesUnderTheSignAndClosingTheManualGoesOn) {
  fly();
  const int64_t before = shell->program().clock().now();
  key(Window::Cockpit, Qt::Key_F3);
  ASSERT_TRUE(manualShown());
  EXPECT_TRUE(shell->paused());
  EXPECT_TRUE(access->pausedGame());
  EXPECT_NE(shell->window(Window::Cockpit)->findChild<PauseSign*>(), nullptr);
  shell->advance(5000);  // the game's time stands still
  EXPECT_EQ(shell->program().clock().now(), before);
  QTest::keyClick(access->window(), Qt::Key_Escape);
  settle();
  EXPECT_FALSE(manualShown());
  EXPECT_FALSE(shell->paused());
  shell->advance(1000);
  EXPECT_EQ(shell->program().clock().now(), before + 1000);
}

// The game counts every key it sees (with no manoeuvre fuel left, any key
// repeats "no directional control"): F3 is the front end's, never the game's.
TEST_F(ManualAccessTest, F3NeverReachesTheGame) {
  fly();
  const Cockpit& c = *shell->program().cockpit();
  shell->run([&](Program::Edit& e) {
    e.cockpit()->panel.manoeuvreFuelGauge.Width = 10;
    e.cockpit()->panel.messageLine.Caption = "";
  });
  key(Window::Cockpit, Qt::Key_F3);
  ASSERT_TRUE(manualShown());
  EXPECT_EQ(c.panel.messageLine.Caption, "");
  EXPECT_EQ(c.panel.manoeuvreFuelGauge.Width, 10);
}

TEST_F(ManualAccessTest, AGamePausedBeforeTheManualStaysPausedAfterIt) {
  fly();
  key(Window::Cockpit, Qt::Key_P);
  ASSERT_TRUE(shell->paused());
  key(Window::Cockpit, Qt::Key_F3);
  ASSERT_TRUE(manualShown());
  EXPECT_FALSE(access->pausedGame());
  access->window()->close();
  settle();
  EXPECT_TRUE(shell->paused());
}

TEST_F(ManualAccessTest, APauseThePlayerTookOverWhileTheManualWasOpenOutlivesIt) {
  fly();
  key(Window::Cockpit, Qt::Key_F3);
  ASSERT_TRUE(access->pausedGame());
  key(Window::Cockpit, Qt::Key_P);  // goes on
  ASSERT_FALSE(shell->paused());
  key(Window::Cockpit, Qt::Key_P);  // the player's own pause
  ASSERT_TRUE(shell->paused());
  access->window()->close();
  settle();
  EXPECT_TRUE(shell->paused());
}

// manual: pause.keys
TEST_F(ManualAccessTest, PAndPausePauseTheGameAndTheSameKeyGoesOnWhereItStood) {
  fly();
  for (Qt::Key k : {Qt::Key_P, Qt::Key_Pause}) {
    const int64_t before = shell->program().clock().now();
    const double speed = shell->program().cockpit()->vars.ForwardSpeed;
    key(Window::Cockpit, k);
    ASSERT_TRUE(shell->paused());
    shell->advance(3000);
    key(Window::Cockpit, Qt::Key_Space);  // the cockpit's controls stop too
    EXPECT_EQ(shell->program().clock().now(), before);
    EXPECT_EQ(shell->program().cockpit()->vars.ForwardSpeed, speed);
    key(Window::Cockpit, k);
    EXPECT_FALSE(shell->paused());
    shell->advance(300);
    EXPECT_EQ(shell->program().clock().now(), before + 300);
  }
}

TEST_F(ManualAccessTest, F3WhileDockedOpensTheManualAndPausesTheGame) {
  ASSERT_TRUE(support::clickControl(*shell, Window::StartScreen, "Command1"));
  key(Window::Cockpit, Qt::Key_F3);
  EXPECT_TRUE(manualShown());
  EXPECT_TRUE(shell->paused());
}

// The window's own logic.
class ManualWindowTest : public ::testing::Test {};

TEST_F(ManualWindowTest, NextPreviousAndTheContentsListMoveThroughThePages) {
  ManualWindow w(QLocale(QLocale::Portuguese, QLocale::Brazil), 1);
  const int count = static_cast<int>(w.content().pages.size());
  ASSERT_GT(count, 2);
  EXPECT_FALSE(w.previousButton()->isEnabled());
  w.nextButton()->click();
  EXPECT_EQ(w.page(), 1);
  EXPECT_EQ(w.contents()->currentRow(), 1);
  w.previousButton()->click();
  EXPECT_EQ(w.page(), 0);
  w.contents()->setCurrentRow(count - 1);
  EXPECT_EQ(w.page(), count - 1);
  EXPECT_FALSE(w.nextButton()->isEnabled());
  EXPECT_TRUE(w.text()->toPlainText().contains(w.content().pages.back().title));
}

TEST_F(ManualWindowTest, EscClosesIt) {
  ManualWindow w(QLocale(QLocale::Portuguese, QLocale::Brazil), 1);
  w.show();
  settle();
  QTest::keyClick(w.text(), Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
}

// Each page shows its picture (the game's own windows), the legend of its
// marks and its text without the claim ids, in each language.
TEST_F(ManualWindowTest, EveryPageShowsItsPictureLegendAndTextInEachLanguage) {
  for (const QLocale& language : {QLocale(QLocale::Portuguese, QLocale::Brazil),
                                  QLocale(QLocale::English, QLocale::UnitedStates)}) {
    ManualWindow w(language, 1);
    w.show();
    settle();
    ASSERT_TRUE(w.content().ok());
    for (int i = 0; i < static_cast<int>(w.content().pages.size()); ++i) {
      const manual::Page& p = w.content().pages[i];
      SCOPED_TRACE(p.id.toStdString());
      w.showPage(i);
      const QImage shown =
          w.text()
              ->document()
              ->resource(QTextDocument::ImageResource, QUrl("manual-picture:" + p.id))
              .value<QImage>();
      ASSERT_FALSE(shown.isNull());
      EXPECT_LE(shown.width(), w.text()->viewport()->width());
      const QString text = w.text()->toPlainText();
      EXPECT_FALSE(text.contains(QLatin1String("[[")));
      EXPECT_FALSE(text.contains(QLatin1String("<b>")));
      EXPECT_TRUE(text.contains(manual::withoutClaims(p.marks.back().text)
                                    .remove(QRegularExpression("<[^>]*>"))
                                    .left(12)));
    }
  }
}

// On the desktops players have, at every scale the game picks there, the
// manual lies wholly on the desktop and its text never shrinks below the
// desktop's reading size.
TEST_F(ManualAccessTest, WhollyOnTheDesktopAndLegibleAtEveryScale) {
  struct Desktop {
    QRect area;
    std::vector<double> scales;
  };
  const Desktop desktops[] = {
      {QRect(0, 0, 1366, 738), {0.5, 1, 1.25}},
      {QRect(0, 0, 1024, 738), {0.5, 1}},
      {QRect(0, 0, 3840, 2130), {1, 2, 3, 4.25}},
  };
  for (const Desktop& d : desktops)
    for (double scale : d.scales) {
      SCOPED_TRACE(std::to_string(d.area.width()) + " at " + std::to_string(scale));
      ShellOptions o = support::headlessOptions(1);
      o.screen = d.area;
      o.scale = scale;
      start(o);
      access->open();
      settle();
      ManualWindow* w = access->window();
      ASSERT_TRUE(w && w->isVisible());
      EXPECT_TRUE(d.area.contains(w->frameGeometry())) << w->frameGeometry().width();
      EXPECT_GE(w->text()->font().pixelSize(), 15);
      EXPECT_GE(w->contents()->font().pixelSize(), 14);
      EXPECT_GE(w->scale(), std::min(scale, manualScale(scale, d.area)));
      access->window()->close();
    }
}

}  // namespace
}  // namespace velorim::game

// Games played through the real windows with real clicks and keys, recorded by
// the game's flight log, end in the very state that the headless replay
// (velorim-sim --replay --dump) and the replay through the windows reach: for
// every kind of ending, both modes and several seeds.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/game/form_window.h"
#include "record_support.h"
#include "support/headless.h"

namespace velorim::record::testing {
namespace {

struct Case {
  const Plan* plan;
  size_t seeds;    // how many seeds to play
  uint64_t tries;  // how far to look for them
};

// The plan's name in the test's name and in its messages.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.plan->name;
}

std::vector<Case> cases() {
  std::vector<Case> all;
  for (const Plan& p : plans()) {
    // Rare endings once; the common ones on two seeds.
    const bool rare = p.aim == Ending::HeatExplosion || p.aim == Ending::OxygenDeath;
    all.push_back({&p, rare ? 1u : 2u, rare ? 400u : 100u});
  }
  return all;
}

class EveryEnding : public ::testing::TestWithParam<Case> {};

TEST_P(EveryEnding, TheLiveGameAndBothReplaysEndInTheSameState) {
  const Case& c = GetParam();
  const std::vector<uint64_t> seeds = seedsFor(*c.plan, c.seeds, c.tries);
  ASSERT_FALSE(seeds.empty()) << "no seed in 1.." << c.tries << " leads " << c.plan->name << " to "
                              << endingName(c.plan->aim);
  for (uint64_t seed : seeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    QTemporaryDir folder;
    RecordedShell game(seed, folder.path());
    game.play(*c.plan);
    ASSERT_EQ(game.kept.size(), 1u);
    const QString file = game.kept[0].file;
    const std::string& live = game.kept[0].liveDump;

    const SimRun summary = simReplay(file, false);
    ASSERT_EQ(summary.status, 0) << summary.err;
    EXPECT_EQ(summary.out.substr(0, summary.out.find('\n')),
              "ending: " + std::string(endingName(c.plan->aim)));
    const SimRun headless = simReplay(file, true);
    ASSERT_EQ(headless.status, 0) << headless.err;
    EXPECT_EQ(headless.out, live + "\n");

    std::string failure;
    EXPECT_EQ(windowReplayDump(file, &failure), live);
    EXPECT_EQ(failure, "");
  }
}

INSTANTIATE_TEST_SUITE_P(Record, EveryEnding, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.plan->name);
                         });

// Several games in one run: each starts from what the one before left (the
// variables, the generator's state, the clock), and each replays on its own.
TEST(RecordedRun, EachGameOfARunReplaysOnItsOwn) {
  QTemporaryDir folder;
  RecordedShell game(3, folder.path());
  for (const char* name : {"finalizar", "energy_death_hard", "finalizar_hard"})
    for (const Plan& p : plans())
      if (std::string_view(p.name) == name) game.play(p);
  ASSERT_EQ(game.kept.size(), 3u);
  EXPECT_EQ(game.log().files().size(), 3);
  for (const auto& k : game.kept) {
    const SimRun r = simReplay(k.file, true);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, k.liveDump + "\n");
  }
}

// On the real clock, with the real-time driver's wakes, and a real box the
// player reads for a while (the clock moves on meanwhile) and closes.
TEST(RecordedRun, AGameOnTheRealClockWithARealBoxReplays) {
  QTemporaryDir folder;
  RecordedShell game(21, folder.path(), true);
  game::GameShell& s = game.shell();
  const auto click = [&](Window w, const char* name) {
    ASSERT_TRUE(support::clickControl(s, w, name)) << name;
  };
  click(Window::StartScreen, "Command1");
  click(Window::Cockpit, "Command8");
  QTest::qWait(700);
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(s.window(Window::Cockpit)->windowHandle(), Qt::Key_Space);
    QTest::qWait(120);
  }
  // F1's help over the cockpit, read for 300 ms while the clock runs on.
  QTimer::singleShot(300, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      box->button(QMessageBox::Ok)->click();
  });
  QTest::keyClick(s.window(Window::Cockpit)->windowHandle(), Qt::Key_F1);
  QTest::qWait(200);
  click(Window::Cockpit, "Command7");
  // Help: a real box, up for 400 ms while a click on the panel behind is refused.
  QTimer::singleShot(400, [&] {
    QTest::mouseMove(s.window(Window::ControlPanel)->windowHandle(), QPoint(5, 5));
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      box->button(QMessageBox::Ok)->click();
  });
  click(Window::ControlPanel, "Command2");
  QTest::qWait(300);
  click(Window::ControlPanel, "Command3");
  ASSERT_EQ(game.kept.size(), 1u);
  const SimRun r = simReplay(game.kept[0].file, true);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, game.kept[0].liveDump + "\n");
  EXPECT_GT(game.shell().program().clock().now(), 1000);
  EXPECT_EQ(game.shell().history().boxes.size(), 2u);  // F1's and Ajuda's
}

}  // namespace
}  // namespace velorim::record::testing

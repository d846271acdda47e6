// The replay check of every test's shell (replay_check.h) catches a game that
// took a way in the recording does not carry, and leaves out only the games a
// test changed through GameShell::run.
#include <gtest/gtest.h>

#include <QFile>
#include <string>
#include <vector>

#include "app/game/shell.h"
#include "headless.h"
#include "program_back_door.h"
#include "replay_check.h"

namespace velorim::support {
namespace {

class ReplayCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    onReplayMismatch([this](const std::string& why) { reports.push_back(why); });
    before = replayCounts();
    shell = startShell(headlessOptions(5));
  }
  void TearDown() override {
    endShell(shell);
    onReplayMismatch(nullptr);
  }
  // A game: "Inicia", the eject button, a few seconds of flight.
  void fly() {
    ASSERT_TRUE(clickControl(*shell, Window::StartScreen, "Command1"));
    ASSERT_TRUE(clickControl(*shell, Window::Cockpit, "Command8"));
    shell->advance(4000);
  }
  void finalizar() {
    ASSERT_TRUE(clickControl(*shell, Window::Cockpit, "Command7"));
    ASSERT_TRUE(clickControl(*shell, Window::ControlPanel, "Command3"));
  }
  int replayed() const { return replayCounts().replayed - before.replayed; }
  int changed() const { return replayCounts().changedDirectly - before.changedDirectly; }

  std::unique_ptr<game::GameShell> shell;
  std::vector<std::string> reports;
  ReplayCounts before;
};

TEST_F(ReplayCheck, AGamePlayedThroughTheWindowsReplaysToItsLiveState) {
  fly();
  finalizar();
  EXPECT_EQ(replayed(), 1);
  EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(ReplayCheck, AGameStillGoingOnWhenTheShellEndsIsReplayedAsItStands) {
  fly();
  shell->advance(2500);  // the clock stands past the last tick it delivered
  endShell(shell);
  EXPECT_EQ(replayed(), 1);
  EXPECT_TRUE(reports.empty()) << reports.front();
}

// The kind of fault the check is for: the front end changing the game outside
// any input the recording carries.
TEST_F(ReplayCheck, AChangeOutsideTheInputsFailsTheGameWithWhereItParts) {
  fly();
  // No input, no run(): the recording cannot know.
  ProgramBackDoor::vars(shell->program()).Energy = 1000;
  shell->advance(1000);
  finalizar();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("/Vars/Energy"), std::string::npos) << reports[0];
  const size_t kept = reports[0].find("recording kept as ");
  ASSERT_NE(kept, std::string::npos) << reports[0];
  EXPECT_TRUE(QFile::remove(QString::fromStdString(reports[0].substr(kept + 18)))) << reports[0];
  EXPECT_EQ(replayed(), 0);
}

TEST_F(ReplayCheck, OnlyTheGameChangedThroughRunIsLeftOut) {
  fly();
  shell->run([&](Program::Edit& e) { e.cockpit()->vars.Energy = 1000; });
  finalizar();
  EXPECT_EQ(changed(), 1);
  EXPECT_EQ(replayed(), 0);
  // The next game, played through the windows only, is checked again.
  fly();
  finalizar();
  EXPECT_EQ(changed(), 1);
  EXPECT_EQ(replayed(), 1);
  EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(ReplayCheck, RunBetweenGamesLeavesTheNextGameChecked) {
  // What run() changes on the start screen is the next game's starting state,
  // which its recording holds.
  shell->run([&](Program::Edit& e) { e.vars().Energy = 1234; });
  fly();
  finalizar();
  EXPECT_EQ(changed(), 0);
  EXPECT_EQ(replayed(), 1);
  EXPECT_TRUE(reports.empty()) << reports.front();
}

}  // namespace
}  // namespace velorim::support

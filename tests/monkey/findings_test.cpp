// What the monkey found, each pinned down by a test of its own.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <memory>

#include "app/game/form_window.h"
#include "app/game/shell.h"
#include "support/headless.h"
#include "support/qt_guard.h"
#include "support/replay_check.h"

namespace velorim::monkey {
namespace {

using namespace support;

class Findings : public ::testing::Test {
 protected:
  void SetUp() override {
    game::ShellOptions o = headlessOptions(11);
    o.answerBoxes = true;
    shell = startShell(o);
  }
  void TearDown() override {
    endShell(shell);
    EXPECT_EQ(qtComplaints(), 0);
  }
  void click(Window w, std::string_view name) {
    ASSERT_TRUE(clickControl(*shell, w, name)) << name;
  }
  Program& program() { return shell->program(); }

  std::unique_ptr<game::GameShell> shell;
};

// A check box the game refused to change (its window takes no input while
// the control panel is up) keeps showing the game's value, not the toolkit's.
TEST_F(Findings, ARefusedClickLeavesTheCheckMarkAsTheGameHasIt) {
  click(Window::StartScreen, "Command1");
  click(Window::Cockpit, "Command7");
  ASSERT_TRUE(program().controlPanel());
  ASSERT_FALSE(program().cockpit()->Form1.Enabled);
  auto* sound =
      qobject_cast<QAbstractButton*>(shell->window(Window::Cockpit)->controlWidget("Check2"));
  ASSERT_TRUE(sound);
  const int value = program().cockpit()->panel.muteBox.Value;
  sound->click();
  settle();
  EXPECT_EQ(program().cockpit()->panel.muteBox.Value, value);
  EXPECT_EQ(sound->isChecked(), value == 1);
}

// The replay check found it: a death while the control panel is up leaves the
// panel up over the start screen, as the game's rules have it, and a game begun
// from there starts with the panel open and its time compression ticked. Its
// recording must carry that, or the flight does not replay (the debrief shows
// no charts for it, the replay in the windows goes another way).
TEST_F(Findings, AGameBegunWithThePanelStillOpenReplaysToItsLiveState) {
  const int failedBefore = replayCounts().failed;
  click(Window::StartScreen, "Command1");
  click(Window::Cockpit, "Command8");     // eject
  click(Window::Cockpit, "Command7");     // "Controle Geral"
  click(Window::ControlPanel, "Check1");  // time compression
  for (int minute = 0; minute < 120 && program().cockpit(); ++minute) shell->advance(60'000);
  ASSERT_FALSE(program().cockpit()) << "no death came in two hours of flight";
  ASSERT_TRUE(program().controlPanel()) << "the panel closed with the death";
  click(Window::StartScreen, "Command1");
  ASSERT_TRUE(program().cockpit());
  shell->advance(5000);
  endShell(shell);  // the game going on is replayed as it stands
  EXPECT_EQ(replayCounts().failed, failedBefore);
}

}  // namespace
}  // namespace velorim::monkey

int main(int argc, char** argv) {
  velorim::support::HeadlessApplication app(argc, argv);
  velorim::support::installQtGuard();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

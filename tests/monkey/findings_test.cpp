// What the monkey found, each pinned down by a test of its own.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWindow>
#include <memory>

#include "form_window.h"
#include "game_config.h"
#include "qt_guard.h"
#include "shell.h"

namespace velorim::monkey {
namespace {

using game::FormWindow;
using game::GameShell;

class Findings : public ::testing::Test {
 protected:
  void SetUp() override {
    game::ShellOptions o;
    o.scale = 1;
    o.record = true;
    o.realTime = false;
    o.sound = false;
    o.answerBoxes = true;
    o.seed = 11;
    o.screen = QRect(0, 0, 1920, 1080);
    shell = std::make_unique<GameShell>(o);
    shell->start();
    settle();
  }
  void TearDown() override {
    shell.reset();
    settle();
    EXPECT_EQ(qtComplaints(), 0);
  }
  static void settle() {
    for (int i = 0; i < 2; ++i) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCoreApplication::processEvents();
    }
  }
  void click(Window w, std::string_view name) {
    FormWindow* f = shell->window(w);
    ASSERT_TRUE(f);
    const QRect r = f->controlRect(name);
    ASSERT_FALSE(r.isEmpty()) << name;
    QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, r.center());
    settle();
  }
  Program& program() { return shell->program(); }

  std::unique_ptr<GameShell> shell;
};

// A check box the game refused to change (its window takes no input while
// the control panel is up) keeps showing the game's value, not the toolkit's.
TEST_F(Findings, ARefusedClickLeavesTheCheckMarkAsTheGameHasIt) {
  click(Window::StartScreen, "Command1");
  click(Window::Cockpit, "Command7");
  ASSERT_TRUE(program().form2);
  ASSERT_FALSE(program().cockpit->Form1.Enabled);
  auto* sound =
      qobject_cast<QAbstractButton*>(shell->window(Window::Cockpit)->controlWidget("Check2"));
  ASSERT_TRUE(sound);
  const int value = program().cockpit->panel.Check2.Value;
  sound->click();
  settle();
  EXPECT_EQ(program().cockpit->panel.Check2.Value, value);
  EXPECT_EQ(sound->isChecked(), value == 1);
}

}  // namespace
}  // namespace velorim::monkey

int main(int argc, char** argv) {
  velorim::game::useOffscreenUnlessSet();
  QApplication app(argc, argv);
  velorim::game::setUpApplication();
  QApplication::setQuitOnLastWindowClosed(false);
  velorim::monkey::installQtGuard();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

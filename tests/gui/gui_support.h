#pragma once
// What the GUI tests share: a game on the offscreen display platform (the headless
// game of tests/support), real clicks and keys through the windows, and a
// hand that closes the next message box.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string_view>

#include "app/game/form_window.h"
#include "app/game/shell.h"
#include "support/headless.h"

namespace velorim::game::testing {

class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A shell of its own; `realTime` runs the real clock and timer.
  void restart(bool realTime);
  // A shell of its own at `scale` on a 3840x2160 screen, room for every scale.
  void restartAtScale(double scale, uint64_t seed);

  Program& program() { return shell->program(); }
  const Cockpit& cockpit() { return *program().cockpit(); }
  FormWindow* win(Window w) const { return shell->window(w); }

  // A real mouse click at a control's centre, through the window system.
  void click(Window w, std::string_view control, int index = -1);
  void clickAt(Window w, QPoint pos);
  void moveTo(Window w, QPoint pos);
  // A real key press and release on the cockpit's window.
  void key(Qt::Key k);
  // Lets queued paints, deletions and timers run.
  static void settle() { support::settle(); }
  // Opens the cockpit with a click on "Inicia".
  void startGame();
  // The colour a window shows at a point.
  QColor pixel(Window w, QPoint pos);

  std::unique_ptr<GameShell> shell;
};

// The next modal message box, as the player saw it, closed with its OK button.
struct SeenBox {
  bool seen = false;
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
  int holdMs = 0;                     // how long the player looks at it
  std::function<void()> beforeClose;  // runs while it is still up
};
void closeNextBox(SeenBox* box);

}  // namespace velorim::game::testing

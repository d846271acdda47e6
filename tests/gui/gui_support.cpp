/*
 * Drives a game shell for tests and reads back what its windows show. Starting a shell ends the
 * previous one first, and input goes through the shown windows. An ASSERT that fails in a helper
 * leaves only that helper, so the calling test runs on.
 */
#include "gui_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace velorim::game::testing {

void GuiTest::SetUp() {
  restart(false);
}

void GuiTest::TearDown() {
  support::endShell(shell);
}

void GuiTest::restart(bool realTime) {
  support::endShell(shell);
  game::ShellOptions o = support::headlessOptions(7);
  o.realTime = realTime;
  shell = support::startShell(o);
}

void GuiTest::restartAtScale(double scale, uint64_t seed) {
  support::endShell(shell);
  game::ShellOptions o = support::headlessOptions(seed);
  o.scale = scale;
  o.screen = QRect(0, 0, 3840, 2160);
  shell = support::startShell(o);
}

void GuiTest::clickAt(Window w, QPoint pos) {
  ASSERT_TRUE(support::clickAt(*shell, w, pos)) << windowDescription(w) << " is not shown";
}

void GuiTest::click(Window w, std::string_view control, int index) {
  ASSERT_TRUE(support::clickControl(*shell, w, control, index))
      << control << " is not on " << windowDescription(w);
}

void GuiTest::moveTo(Window w, QPoint pos) {
  FormWindow* f = win(w);
  ASSERT_TRUE(f);
  QTest::mouseMove(f->windowHandle(), pos);
  settle();
}

void GuiTest::key(Qt::Key k) {
  FormWindow* f = win(Window::Cockpit);
  ASSERT_TRUE(f);
  QTest::keyClick(f->windowHandle(), k);
  settle();
}

void GuiTest::startGame() {
  click(Window::StartScreen, "Command1");
  ASSERT_TRUE(program().cockpit());
  ASSERT_TRUE(win(Window::Cockpit));
}

QColor GuiTest::pixel(Window w, QPoint pos) {
  FormWindow* f = win(w);
  if (!f) return QColor();
  const QImage img = f->grab().toImage();
  // The grabbed image is in device pixels: at ratio 2, point (10,20) is read at (20,40).
  return img.pixelColor(pos * img.devicePixelRatio());
}

// Call this before the action that opens the box: the timer keeps firing inside the box's own
// event loop. `seen` must outlive the polling.
void closeNextBox(SeenBox* seen) {
  auto* poll = new QTimer;
  poll->setInterval(20);
  auto tries = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, [poll, seen, tries] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      if (!seen->seen && ++*tries > 250) poll->deleteLater();  // no box came: give up after 5 s
      return;
    }
    // The count restarts here, so time spent waiting for the box doesn't shorten the hold.
    if (!seen->seen) {
      seen->seen = true;
      *tries = 0;
    }
    // With holdMs 100, polls one to four reach 20 to 80 and wait; the fifth goes on. With 0 the
    // first poll does.
    if (++*tries * 20 < seen->holdMs) return;
    if (seen->beforeClose) seen->beforeClose();
    // Read before the click, as the box may be gone once it closes.
    seen->title = box->windowTitle();
    seen->text = box->text();
    seen->icon = box->icon();
    seen->buttons = static_cast<int>(box->buttons().size());
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
    // Deferred, because this runs inside the timer's own signal.
    poll->deleteLater();
  });
  poll->start();
}

}  // namespace velorim::game::testing

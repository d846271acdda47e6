#include "app/game/manual_access.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include "app/game/footer_link.h"
#include "app/game/form_window.h"
#include "app/game/manual_window.h"
#include "app/game/shell.h"
#include "app/game/toolkit_language.h"

namespace velorim::game {

ManualAccess::ManualAccess(GameShell& shell) : shell_(shell) {
  connect(&shell, &GameShell::windowOpened, this, [this](Window w, QWidget* window) {
    if (w == Window::StartScreen) addLink(window);
  });
  if (QWidget* start = shell.window(Window::StartScreen)) addLink(start);
  // Installed after the shell's: Qt asks the filter installed last first.
  qApp->installEventFilter(this);
}

ManualAccess::~ManualAccess() {
  qApp->removeEventFilter(this);
  delete window_;
}

ManualWindow* ManualAccess::window() const {
  return window_;
}

void ManualAccess::addLink(QWidget* startScreen) {
  addFooterLink(startScreen, shell_.scale().factor,
                QRectF(kLinkLeft, kLinkTop, kLinkWidth, kLinkHeight), QStringLiteral("manualLink"),
                tr("Manual de voo (F1)"), tr("Como jogar, página por página (F1)"),
                [this] { open(); });
}

void ManualAccess::open(bool pauseGame) {
  // Paused first, so that the game stands still while the pictures are drawn.
  if (pauseGame && !shell_.paused() && shell_.setPaused(true)) pausedGame_ = true;
  if (!window_) {
    const QRect area = shell_.screenArea();
    window_ = new ManualWindow(gameLanguage(), manualScale(shell_.scale().factor, area),
                               shell_.scale().factor);
    window_->resize(window_->size().boundedTo(area.size() * 0.95));
    centreOnDesktop(*window_, area);
    connect(window_, &ManualWindow::closed, this, &ManualAccess::closed);
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void ManualAccess::closed() {
  if (pausedGame_) {
    pausedGame_ = false;
    shell_.setPaused(false);
  }
  // The keys go back to the game: with no window manager nobody else would
  // hand them back.
  QTimer::singleShot(0, this, [this] {
    if (QApplication::activeWindow() && QApplication::activeWindow() != window_) return;
    if (QWidget* top = shell_.topWindow(); top && top->isEnabled()) top->activateWindow();
  });
}

bool ManualAccess::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w) return false;
  QWidget* top = w->window();
  const bool start = top == shell_.window(Window::StartScreen);
  const bool cockpit = top == shell_.window(Window::Cockpit);
  if (!start && !cockpit) return false;
  // The player's own pause key takes the pause over: closing the manual then
  // leaves the game as the player left it.
  if (cockpit && type == QEvent::KeyPress &&
      (key->key() == Qt::Key_P || key->key() == Qt::Key_Pause))
    pausedGame_ = false;
  const bool f1 = key->key() == Qt::Key_F1 && start;
  if (key->key() != Qt::Key_F3 && !f1) return false;
  // The key climbs from the focused widget through its parents: act once.
  if (w != (top->focusWidget() ? top->focusWidget() : top)) return true;
  if (type == QEvent::KeyPress && !key->isAutoRepeat()) open(cockpit);
  return true;
}

}  // namespace velorim::game

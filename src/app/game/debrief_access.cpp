/*
 * Ties the debrief window to the game's shell. The start screen gets a footer link, and an
 * application-wide event filter catches F2 there; both lead to open(), which builds the window on
 * first use and reloads it on every call. Window changes in the shell and saved flights lead to
 * followGame(), which tells the window whether a cockpit exists. The shell and the log are held by
 * reference and must outlive this object.
 */
#include "app/game/debrief_access.h"

#include "app/game/language.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "app/game/debrief_window.h"
#include "app/game/flight_log.h"
#include "app/game/footer_link.h"
#include "app/game/form_window.h"
#include "app/game/shell.h"

namespace velorim::game {

DebriefAccess::DebriefAccess(GameShell& shell, FlightLog& log) : shell_(shell), log_(log) {
  connect(&shell, &GameShell::windowOpened, this, [this](Window w, QWidget* window) {
    if (w == Window::StartScreen) addLink(window);
    // The game is in progress from the cockpit's opening until its window goes.
    if (w == Window::Cockpit)
      connect(window, &QObject::destroyed, this, &DebriefAccess::followGame);
    followGame();
  });
  // A start screen opened before this object was connected sent it no signal, so it gets its link
  // here.
  if (QWidget* start = shell.window(Window::StartScreen)) addLink(start);
  qApp->installEventFilter(this);
}

DebriefAccess::~DebriefAccess() {
  qApp->removeEventFilter(this);
  delete window_;
}

DebriefWindow* DebriefAccess::window() const {
  return window_;
}

void DebriefAccess::addLink(QWidget* startScreen) {
  addFooterLink(startScreen, shell_.scale().factor,
                QRectF(kLinkLeft, kLinkTop, kLinkWidth, kLinkHeight), QStringLiteral("debriefLink"),
                gameText("velorim::game", "Diário de bordo (F2)"),
                gameText("velorim::game", "Seus voos, com gráficos (F2)"), [this] { open(); });
}

double debriefScale(double game, const QRect& area) {
  const QSize base = DebriefWindow::kBaseSize;
  const double fit =
      std::min(area.width() * 0.95 / base.width(), area.height() * 0.9 / base.height());
  // Rounds down to a quarter step: room for 1.37 gives floor(5.48) / 4 = 1.25, which the game's
  // own scale then caps. The inner max keeps the upper bound from falling below 0.5, because
  // std::clamp needs its bounds in order.
  return std::clamp(std::floor(fit * 4) / 4, 0.5, std::max(0.5, game));
}

void DebriefAccess::open() {
  if (!window_) {
    const QRect area = shell_.screenArea();
    window_ = new DebriefWindow(log_, debriefScale(shell_.scale().factor, area));
    centreOnDesktop(*window_, area);
    connect(window_, &DebriefWindow::replayRequested, this, [](const QString& file) {
      QProcess::startDetached(QCoreApplication::applicationFilePath(),
                              {QStringLiteral("--replay"), file});
    });
  }
  window_->reload();
  followGame();
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void DebriefAccess::flightSaved(const QString& file) {
  if (window_ && window_->isVisible()) window_->reload(file);
  followGame();
}

void DebriefAccess::followGame() {
  if (window_) window_->setGameInProgress(shell_.program().cockpit() != nullptr);
}

bool DebriefAccess::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide && window_ && watched == window_) {
    // Closed, it hands the keys back to the game (F2 again, Return for "Inicia"): with
    // no window manager nobody else would, and the keys would go nowhere.
    QTimer::singleShot(0, this, [this] {
      // By now the hide is complete, so a window that took over the focus counts as active and
      // keeps it.
      if (QApplication::activeWindow()) return;
      if (QWidget* top = shell_.topWindow(); top && top->isEnabled()) top->activateWindow();
    });
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_F2) return false;
  QWidget* start = shell_.window(Window::StartScreen);
  auto* w = qobject_cast<QWidget*>(watched);
  // The filter also sees key events sent to QWindow objects, which the cast turns into null.
  if (!start || !w || w->window() != start || !start->isVisible()) return false;
  open();
  return true;
}

}  // namespace velorim::game

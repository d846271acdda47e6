#include "app/game/replay_driver.h"

#include "app/game/language.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <algorithm>
#include <cstdio>

#include "app/game/flight_log.h"
#include "app/game/form_window.h"
#include "app/game/pause_sign.h"
#include "app/game/shell.h"
#include "app/game/widgets.h"
#include "core/screens/program.h"
#include "record/format.h"

namespace velorim::game {

namespace {

constexpr int kSpeeds[] = {1, 2, 4, 8};
// Where a replay's sign goes on the start screen, in twips.
constexpr QRect kStartBeside(1500, 1380, 4215, 2160);

void complain(const QString& line) {
  std::fprintf(stderr, "velorim: %s\n", line.toLocal8Bit().constData());
  std::fflush(stderr);
}

}  // namespace

ReplayDriver::ReplayDriver(GameShell& shell, record::Replay& replay)
    : shell_(shell), replay_(replay) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { onTimer(); });
  boxTimer_.setInterval(50);
  connect(&boxTimer_, &QTimer::timeout, this, [this] { onBoxTimer(); });
  shell_.setInputLocked(true);
  qApp->installEventFilter(this);
}

ReplayDriver::~ReplayDriver() {
  qApp->removeEventFilter(this);
}

void ReplayDriver::start() {
  wall_.start();
  reanchor();
  boxTimer_.start();
  showState();
  timer_.start(0);
}

int64_t ReplayDriver::gameNow() const {
  if (paused_) return anchorGame_;
  return anchorGame_ +
         static_cast<int64_t>((static_cast<double>(wall_.nsecsElapsed()) / 1e6 - anchorWall_) *
                              speed_);
}

// Game time goes on from where the game is now, at the speed chosen.
void ReplayDriver::reanchor() {
  anchorGame_ = shell_.program().clock().now();
  anchorWall_ = static_cast<double>(wall_.nsecsElapsed()) / 1e6;
}

void ReplayDriver::setSpeed(int speed) {
  if (std::find(std::begin(kSpeeds), std::end(kSpeeds), speed) == std::end(kSpeeds)) return;
  anchorGame_ = gameNow();
  anchorWall_ = static_cast<double>(wall_.nsecsElapsed()) / 1e6;
  speed_ = speed;
  showState();
  if (!paused_ && !finished_) timer_.start(0);
}

void ReplayDriver::setPaused(bool paused) {
  if (paused == paused_) return;
  anchorGame_ = gameNow();
  anchorWall_ = static_cast<double>(wall_.nsecsElapsed()) / 1e6;
  paused_ = paused;
  shell_.setSoundPaused(paused);
  showState();
  if (paused)
    timer_.stop();
  else if (!finished_)
    timer_.start(0);
}

void ReplayDriver::onTimer() {
  if (stepping_ || paused_ || finished_) return;
  Program& p = shell_.program();
  if (p.busy()) return;  // a box is up: armed again once it closes
  const int64_t now = gameNow();
  int steps = 0;
  // A batch at a time, so that the windows keep up at 8x.
  while (!replay_.done() && replay_.nextTime() <= now && steps < 2000) {
    const qint64 before = wall_.elapsed();
    stepping_ = true;
    replay_.step();
    stepping_ = false;
    ++steps;
    // A box took the viewer's time: the game goes on from after it.
    if (wall_.elapsed() - before > 50) reanchor();
    if (paused_) break;
  }
  if (shell_.program().running()) shell_.sync();
  if (replay_.done()) {
    finished_ = true;
    timer_.stop();
    showState();
    emit done();
    return;
  }
  showState();
  if (paused_) return;
  const double wait = static_cast<double>(replay_.nextTime() - gameNow()) / speed_;
  timer_.start(static_cast<int>(std::clamp(wait, 1.0, 60000.0)));
}

// The game's box closes by itself once it has been up long enough.
void ReplayDriver::onBoxTimer() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || !shell_.program().busy()) {
    boxShownMs_ = 0;
    if (!stepping_ && !paused_ && !finished_ && !timer_.isActive()) timer_.start(0);
    return;
  }
  if (!paused_) boxShownMs_ += 50.0 * speed_;
  if (boxShownMs_ >= kBoxMs) {
    boxShownMs_ = 0;
    box->done(QMessageBox::Ok);
  }
}

void ReplayDriver::showState() {
  QString state;
  if (finished_)
    state = gameText("velorim::game", "reprodução terminada (Esc sai)");
  else if (paused_)
    state = gameText("velorim::game", "reprodução em pausa (P continua)");
  else
    state = gameText("velorim::game", "reprodução %1×").arg(speed_);
  suffix_ = QStringLiteral(" \u2014 ") + state;
  for (Window w : kAllWindows) {
    FormWindow* win = shell_.window(w);
    const Control* form = shell_.program().form(w);
    if (!win || !form) continue;
    const QString caption =
        form->Caption.empty() ? QStringLiteral("Velorim") : coreText(form->Caption);
    if (win->windowTitle() != caption + suffix_) win->setWindowTitle(caption + suffix_);
  }
  showSign();
}

// On the cockpit's view while the cockpit is open, else on the start screen beside its
// buttons, which stay in sight.
void ReplayDriver::showSign() {
  QWidget* host = nullptr;
  QRect area;
  if (FormWindow* cockpit = shell_.window(Window::Cockpit)) {
    host = cockpit;
    area = cockpit->view() ? cockpit->view()->geometry() : cockpit->rect();
  } else if (FormWindow* start = shell_.window(Window::StartScreen)) {
    host = start;
    // Right of the buttons' panel, between the title and the footer.
    area = shell_.scale().rect(kStartBeside.x(), kStartBeside.y(), kStartBeside.width(),
                               kStartBeside.height());
  }
  if (!host) return;
  if (!sign_ || sign_->parentWidget() != host) {
    delete sign_;
    sign_ = new ReplaySign(host, area, host != shell_.window(Window::StartScreen), shell_.scale());
    sign_->show();
  }
  sign_->raise();
  const ReplaySign::State state = finished_ ? ReplaySign::State::Ended
                                  : paused_ ? ReplaySign::State::Paused
                                            : ReplaySign::State::Playing;
  sign_->setState(state, speed_);
  if (finished_) leaveFrom(shell_.window(Window::StartScreen));
}

void ReplayDriver::leaveFrom(QWidget* window) {
  if (!window || window == leavesFrom_) return;
  leavesFrom_ = window;
  // The game takes no click of a replay; leaving is the replay's own answer to them.
  for (auto* button : window->findChildren<GameButton*>())
    connect(button, &QAbstractButton::clicked, this, &ReplayDriver::leave, Qt::QueuedConnection);
}

bool ReplayDriver::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Close) {
    // The desktop's close box of any game window leaves the replay.
    if (auto* w = qobject_cast<QWidget*>(watched);
        w && w->isWindow() && qobject_cast<FormWindow*>(w)) {
      event->ignore();
      emit leave();
      return true;
    }
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  // Keys for the replay go to it; the game would not take them anyway.
  const auto* key = static_cast<QKeyEvent*>(event);
  // Each key once, at its first stop: the focused widget, or its window.
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w || w != (w->window()->focusWidget() ? w->window()->focusWidget() : w->window()))
    return false;
  switch (key->key()) {
    case Qt::Key_1:
      setSpeed(1);
      return true;
    case Qt::Key_2:
      setSpeed(2);
      return true;
    case Qt::Key_4:
      setSpeed(4);
      return true;
    case Qt::Key_8:
      setSpeed(8);
      return true;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      setSpeed(std::min(8, speed_ * 2));
      return true;
    case Qt::Key_Minus:
      setSpeed(std::max(1, speed_ / 2));
      return true;
    case Qt::Key_P:
    case Qt::Key_Pause:
      setPaused(!paused_);
      return true;
    case Qt::Key_Escape:
    case Qt::Key_Q:
      if (QApplication::activeModalWidget()) return false;  // Esc closes the box first
      emit leave();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // At the end, what would start a game leaves the replay.
      if (!finished_ || QApplication::activeModalWidget()) return false;
      emit leave();
      return true;
    default:
      return false;
  }
}

int playRecording(const QString& file, ShellOptions options) {
  record::LoadResult loaded = loadFlight(file);
  // The name as a terminal can show it: it never splits the line nor acts on the terminal.
  const QString shown = printablePath(file);
  if (auto* e = std::get_if<record::LoadError>(&loaded)) {
    complain(loadProblemText(shown, *e));
    return 1;
  }
  const record::Recording& recording = std::get<record::Recording>(loaded);
  record::Replay replay(recording, record::Replay::Deferred{});
  options.config = recording.config;
  options.realTime = false;                  // the replay moves the game's clock
  options.seed = recording.randomState | 1;  // restored exactly by attach()
  options.platformLayer = [&](Platform& inner) -> Platform& { return replay.layer(inner); };
  GameShell shell(options);
  shell.start();
  replay.attach(shell.program());
  ReplayDriver driver(shell, replay);
  int status = 0;
  QObject::connect(&driver, &ReplayDriver::done, &shell, [&] {
    if (replay.failed()) {
      status = 1;
      complain(replayProblemText(shown, replay.failedAt()) + QStringLiteral(" (") +
               printableText(replay.failure()) + QStringLiteral(")"));
    }
    // A game that ended the program ends the replay with it.
    if (!shell.program().running()) QCoreApplication::exit(status);
  });
  QObject::connect(&driver, &ReplayDriver::leave, &shell, [&] { QCoreApplication::exit(status); });
  QObject::connect(
      &shell, &GameShell::quitRequested, &shell, [&] { QCoreApplication::exit(status); },
      Qt::QueuedConnection);
  driver.start();
  const int exitStatus = QApplication::exec();
  return exitStatus != 0 ? exitStatus : status;
}

}  // namespace velorim::game

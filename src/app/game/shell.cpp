#include "app/game/shell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <climits>

#include "app/art/artwork.h"
#include "app/game/desktop_windows.h"
#include "app/game/earth_picture.h"
#include "app/game/form_window.h"
#include "app/game/game_style.h"
#include "app/game/keys.h"
#include "app/game/language.h"
#include "app/game/look_table.h"
#include "app/game/pause_sign.h"
#include "app/game/widgets.h"
#include "app/game/window_factory.h"
#include "core/screens/control_panel.h"

namespace velorim::game {

namespace {

// The longest the warm-up waits for the start screen's first paint.
constexpr int kWarmUpLatest = 1000;
// The window frame the desktop adds around the cockpit, before it is shown.
const QSize kFrameGuess(16, 48);
// The cockpit's size once loaded, which the scale has to fit.
const QSizeF kCockpitTwips(9570, 7140);

// P and Pause pause the game; they belong to the front end and never reach the game.
constexpr int kKeyP = 80, kKeyPause = 19;
bool isPauseKey(int code) {
  return code == kKeyP || code == kKeyPause;
}

QIcon iconSet() {
  // Made at build time by the same drawing code (desktop/icons.cpp) and embedded.
  QIcon icon;
  for (int size : art::kIconSizes)
    icon.addFile(QStringLiteral(":/window-icon/%1x%1.png").arg(size), QSize(size, size));
  return icon;
}

}  // namespace

GameShell::GameShell(ShellOptions options) : options_(std::move(options)) {
  screen_ = options_.screen;
  if (screen_.isEmpty()) {
    if (QScreen* s = QGuiApplication::primaryScreen()) screen_ = s->availableGeometry();
    if (screen_.isEmpty()) screen_ = QRect(0, 0, 1920, 1080);
  }
  scale_.factor =
      options_.scale > 0 ? options_.scale : pickScale(screen_.size(), kCockpitTwips, kFrameGuess);

  // Tooltips speak in the game's font at its scale, and the toolkit's own
  // measures (scroll bars, box margins) grow with it.
  QToolTip::setFont(gameFont(Font{}, readingScale(scale_)));
  setStyleScale(scale_.factor);

  qtPlatform_ = std::make_unique<QtPlatform>(*this, options_);
  Platform* platform = qtPlatform_.get();
  if (options_.answerBoxes) {
    answering_ = std::make_unique<AnsweringPlatform>(*platform);
    platform = answering_.get();
  }
  if (options_.record || options_.scriptScreen) {
    recording_ = std::make_unique<RecordingPlatform>(platform);
    recording_->ownScreen = options_.scriptScreen;
    platform = recording_.get();
  }
  if (options_.platformLayer) platform = &options_.platformLayer(*platform);
  uint64_t seed = options_.seed;
  if (seed == 0)
    seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) | 1u;
  program_ =
      std::make_unique<Program>(*platform, std::make_unique<SeededRandom>(seed), options_.config);

  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { onTimer(); });
  elapsed_.start();
  qApp->installEventFilter(this);
  frames_ = std::make_unique<FrameKeeper>(nullptr, [this] { return screen_; });
}

GameShell::~GameShell() {
  frames_.reset();
  abandonEarth(earth_);  // never leave a worker painting past the application
  qApp->removeEventFilter(this);
  timer_.stop();
  for (size_t i = 0; i < slots_.size(); ++i) delete slots_[i].window;
  if (hourglass_) QGuiApplication::restoreOverrideCursor();
}

RecordingPlatform& GameShell::history() {
  if (!recording_) qFatal("GameShell::history: the shell was made without `record`");
  return *recording_;
}

void GameShell::start() {
  setClock();
  program_->start();
  sync();
  // Without a paint (a hidden or minimised start screen) the warm-up still comes.
  if (options_.realTime) QTimer::singleShot(kWarmUpLatest, this, [this] { warmUp(); });
}

// The Earth picture, the sound output and the windows' icon are made while the
// player looks at the start screen, not before it: on two cores they would slow
// its first paint.
void GameShell::warmUp() {
  if (warmed_ || !options_.realTime || quit_) return;
  warmed_ = true;
  if (QApplication::windowIcon().isNull()) QApplication::setWindowIcon(iconSet());
  QScreen* screen = QGuiApplication::primaryScreen();
  earth_ = prepareEarth(scale_.factor, screen ? screen->devicePixelRatio() : 1.0);
  qtPlatform_->startSound();
}

int64_t GameShell::wallNs() const {
  return options_.wallClock ? options_.wallClock() : elapsed_.nsecsElapsed();
}

int64_t GameShell::gameNow() const {
  // Stopped while paused; afterwards it goes on from where it stood.
  return ((pausedAt_ ? *pausedAt_ : wallNs()) - pausedNs_) / 1'000'000;
}

void GameShell::setClock() {
  if (options_.realTime) program_->setTime(gameNow());
}

void GameShell::dispatch(const Event& e) {
  // A replay takes nothing from the player; a paused game nothing from the cockpit.
  if (inputLocked_) return;
  if (paused() && e.window == Window::Cockpit) return;
  setClock();
  program_->dispatch(e);
  sync();
  arm();
}

void GameShell::requestQuit() {
  if (program_->busy()) {
    // A handler waits in a message box: every event loop ends, the handler runs to its end,
    // and the game goes with the main loop.
    QCoreApplication::exit(0);
    return;
  }
  // The game ends now, not at its last tick: the flight recorder keeps the time.
  setClock();
  if (program_->running()) program_->quit();
  sync();
}

void GameShell::advance(int64_t ms) {
  if (paused()) return;  // the game's time stands still
  program_->advanceTo(program_->clock().now() + ms);
  sync();
}

// One single-shot timer, armed for the next tick the game has due.
void GameShell::arm() {
  if (!options_.realTime || quit_) return;
  if (program_->busy()) return;  // the handler's caller arms it again
  if (paused()) {
    timer_.stop();
    return;
  }
  const std::optional<int64_t> due = program_->nextDue();
  if (!due) {
    timer_.stop();
    return;
  }
  const int64_t delay = *due - gameNow();
  // Never 0: a late tick is delivered on the next turn of the event loop.
  timer_.start(static_cast<int>(std::clamp<int64_t>(delay, 1, INT_MAX)));
}

void GameShell::onTimer() {
  if (program_->busy()) return;  // a handler's box is up; armed again after it
  if (paused()) return;
  setClock();
  if (wakeObserver_)
    if (const std::optional<int64_t> due = program_->nextDue())
      wakeObserver_(*due, static_cast<double>(wallNs() - pausedNs_) / 1e6);
  program_->deliverDueTicks();
  sync();
  arm();
}

// --- Windows ----------------------------------------------------------------

void GameShell::sync() {
  if (syncing_) return;
  syncing_ = true;
  Program& p = *program_;
  if (!p.running()) {
    for (Window w : kAllWindows) drop(w);
    timer_.stop();
    syncing_ = false;
    if (!quit_) {
      quit_ = true;
      emit quitRequested();
    }
    return;
  }
  // Created in this order, so the later windows open above the earlier ones.
  for (Window w : kAllWindows) syncSlot(w, p.window(w));
  if (paused() && !window(Window::Cockpit)) setPaused(false);

  if (pendingFocus_) {
    FormWindow* cockpit = window(Window::Cockpit);
    if (cockpit && cockpit->isVisible()) {
      if (*pendingFocus_ == FocusTarget::View && cockpit->view() && cockpit->view()->isEnabled())
        cockpit->view()->setFocus(Qt::OtherFocusReason);
      else if (*pendingFocus_ == FocusTarget::CockpitWindow && QApplication::activeWindow() &&
               QApplication::activeWindow() != cockpit)
        cockpit->activateWindow();  // within the game only, never from another program
    }
    pendingFocus_.reset();
  }
  if (restorePointer_) {
    restorePointer_ = false;
    if (hourglass_) {
      hourglass_ = false;
      QGuiApplication::restoreOverrideCursor();
    }
  }
  syncing_ = false;
}

void GameShell::syncSlot(Window w, const GameWindow* core) {
  Slot& slot = slots_[static_cast<size_t>(w)];
  if (slot.window && slot.core != core) drop(w);
  if (!core) return;
  if (!slot.window) {
    if (!core->form().Visible) return;
    slot.window = create(*core);
    slot.core = core;
  }
  slot.window->sync();
}

FormWindow* GameShell::create(const GameWindow& core) {
  FormWindow* win = makeWindow(*this, core);
  const WindowLook& look = windowLook(core.id());
  if (look.keptOver) keepOverGame(win, window(*look.keptOver));
  if (look.modal) win->setWindowModality(Qt::ApplicationModal);
  emit windowOpened(core.id(), win);
  return win;
}

void GameShell::drop(Window w) {
  Slot& slot = slots_[static_cast<size_t>(w)];
  if (!slot.window) return;
  if (w == Window::Cockpit) {
    keysDown_.clear();
    releasedInPause_.clear();
  }
  // Later: the window may be the one whose button is still on the stack.
  slot.window->hide();
  slot.window->deleteLater();
  slot.window = nullptr;
  slot.core = nullptr;
}

QWidget* GameShell::topWindow() const {
  for (auto w = kAllWindows.rbegin(); w != kAllWindows.rend(); ++w)
    if (FormWindow* win = window(*w); win && win->isVisible()) return win;
  return nullptr;
}

ScreenSize GameShell::screenTwips() const {
  return ScreenSize{scale_.twips(screen_.width()), scale_.twips(screen_.height())};
}

QPoint GameShell::placeOf(Window w, const Control& form, const QSize& frame) const {
  QPoint at(screen_.x() + scale_.ipx(form.Left), screen_.y() + scale_.ipx(form.Top));
  if (options_.scriptScreen) return at;
  // A window placed on another (the control panel on the cockpit) opens at
  // its place there, wherever the player has moved the other since.
  if (const std::optional<Window> on = windowLook(w).placedOn) {
    const FormWindow* under = window(*on);
    const Control* form = program_->form(*on);
    if (under && form)
      at += under->pos() -
            QPoint(screen_.x() + scale_.ipx(form->Left), screen_.y() + scale_.ipx(form->Top));
  }
  return keptOnDesktop(screen_, at, frame);
}

void GameShell::requestFocus(FocusTarget target) {
  pendingFocus_ = target;
}

void GameShell::setHourglass(bool on) {
  if (on) {
    restorePointer_ = false;
    if (!hourglass_) {
      hourglass_ = true;
      QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
  } else {
    // Back to the arrow once the windows show what the game did.
    restorePointer_ = true;
  }
}

// --- Pause and help ---------------------------------------------------------

bool GameShell::canPause() const {
  const FormWindow* cockpit = window(Window::Cockpit);
  const Control* form = program_->form(Window::Cockpit);
  return program_->running() && !program_->busy() && cockpit && cockpit->isVisible() && form &&
         form->Visible && form->Enabled;
}

bool GameShell::setPaused(bool on) {
  if (on == paused()) return true;
  if (on) {
    if (!canPause()) return false;
    pausedAt_ = wallNs();
    timer_.stop();
    qtPlatform_->holdSound(true);
    FormWindow* cockpit = window(Window::Cockpit);
    // A button held down from the keyboard is let go without its click.
    if (auto* b = qobject_cast<QAbstractButton*>(cockpit->focusWidget()); b && b->isDown())
      b->setDown(false);
    const QRect view = cockpit->view() ? cockpit->view()->geometry() : cockpit->rect();
    pauseSign_ = new PauseSign(cockpit, view, scale_);
    pauseSign_->show();
    pauseSign_->raise();
    return true;
  }
  pausedNs_ += wallNs() - *pausedAt_;
  pausedAt_.reset();
  delete pauseSign_;
  qtPlatform_->holdSound(false);
  // Keys let go during the pause go up now, at the instant the game stopped.
  std::vector<int> released;
  released.swap(releasedInPause_);
  for (int code : released) dispatch(Event::keyUp(code));
  arm();
  return true;
}

bool GameShell::showHelpFromCockpit() {
  if (paused() || !canPause()) return false;
  // An input like any other, so that the flight recorder keeps it: the very
  // handler of "Ajuda", the same box, the same text.
  dispatch(Event::help());
  return true;
}

// --- Key preview ------------------------------------------------------------

bool GameShell::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Paint && options_.realTime && !warmed_ && qobject_cast<FormWindow*>(watched))
    QTimer::singleShot(0, this, [this] { warmUp(); });  // once that paint is on screen
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  FormWindow* cockpit = window(Window::Cockpit);
  if (!cockpit) return false;
  // A key goes first to the focused control and climbs to its parents from
  // there; the cockpit sees it once, at its first stop.
  QWidget* first = cockpit->focusWidget() ? cockpit->focusWidget() : cockpit;
  if (watched != first) return false;
  // A disabled cockpit takes no keys at all.
  if (!cockpit->shownForm().Enabled) return true;
  return cockpitKey(static_cast<QKeyEvent*>(event));
}

// A key for the cockpit, before the focused control has it; true stops it here.
bool GameShell::cockpitKey(QKeyEvent* key) {
  if (inputLocked_) return true;  // a replay: its own keys were taken before
  const bool press = key->type() == QEvent::KeyPress;
  const int code = windowsKeyCode(*key);
  if (isPauseKey(code)) {
    // A held pause key repeats without toggling again.
    if (press && !key->isAutoRepeat()) setPaused(!paused());
    return true;
  }
  if (paused()) {
    // Refused. A key the game saw go down and that is let go now goes up as
    // the game goes on, so the game does not think it still held.
    if (!press && !key->isAutoRepeat()) {
      const auto down = std::find(keysDown_.begin(), keysDown_.end(), code);
      if (down != keysDown_.end()) {
        keysDown_.erase(down);
        releasedInPause_.push_back(code);
      }
    }
    return true;
  }
  if (code == 0) return false;
  if (press) {
    if (std::find(keysDown_.begin(), keysDown_.end(), code) == keysDown_.end())
      keysDown_.push_back(code);
    dispatch(Event::keyDown(code));
    // F1 is a key like any other for the game, then the help of "Ajuda".
    if (key->key() == Qt::Key_F1 && !key->isAutoRepeat()) return showHelpFromCockpit();
  } else if (!key->isAutoRepeat()) {
    // A held key repeats as release/press pairs; only the real release counts.
    const auto down = std::find(keysDown_.begin(), keysDown_.end(), code);
    if (down != keysDown_.end()) keysDown_.erase(down);
    dispatch(Event::keyUp(code));
  }
  return false;
}

}  // namespace velorim::game

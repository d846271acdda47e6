// gui.monkey: thousands of random clicks and keys on the game's real windows,
// on Qt's offscreen display platform, through many games. Message boxes are answered
// at once in some games and shown for real in others, where a hand pokes at
// the windows behind them and then presses OK. Game time moves with the
// shell's advance(); one last episode runs on the real clock.
//
// The run fails on a crash, a hang (the watchdog aborts), any warning from Qt,
// a window that no longer mirrors the core, widgets left alive after a game,
// a poke that got through a message box, a game that does not replay headless
// to the state it reached (support/replay_check.h), or a run that missed part
// of the game.
//
// With --desktop it plays on a real X server (QT_QPA_PLATFORM=xcb, a window
// manager running: tests/monkey/desktop_monkey.sh), as the game does: a window
// destroyed from outside ends it, the real pointer rests on controls long
// enough for their tooltips, and the window manager raises, lowers, activates,
// minimises, restores and moves the windows. None of that may end the game.
//
//   velorim-monkey [--desktop]
//   VELORIM_MONKEY_SEED=N     replays a run (the seed is printed first)
//   VELORIM_MONKEY_ACTIONS=N  random actions per episode (default 4000)
//   VELORIM_MONKEY_VERBOSE=1  prints every action
#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "app/game/form_window.h"
#include "app/game/quit_signals.h"
#include "app/game/shell.h"
#include "app/game/widgets.h"
#include "core/model/message_line.h"
#include "support/headless.h"
#include "support/qt_guard.h"
#include "support/replay_check.h"

namespace velorim::monkey {
namespace {

using game::FormWindow;
using game::GameShell;
using game::ShellOptions;
using namespace support;

constexpr int kEpisodes = 8;
constexpr int kRealTimeActions = 600;
// On a real desktop every action waits for the X server, and rests take a second:
// fewer actions, for about a minute in all.
constexpr int kDesktopActions = 250;
constexpr int kDesktopRealTimeActions = 150;

struct Stats {
  int actions = 0, systemClicks = 0, syntheticClicks = 0, keys = 0, advances = 0;
  int64_t gameMs = 0;
  int games = 0, hardGames = 0, endedWithBox = 0, closedFromPanel = 0, fastToggles = 0;
  int abouts = 0, realBoxes = 0, answeredBoxes = 0, pokes = 0, quits = 0, popups = 0, links = 0;
  int rests = 0, tooltips = 0, windowManager = 0;
};

// Takes the about box's links instead of the desktop.
class LinkCatcher : public QObject {
  Q_OBJECT
 public:
  int opened = 0;
 public slots:
  void open(const QUrl&) { ++opened; }
};

// Widgets alive. Qt keeps a stand-in for a screen (a Qt::Desktop widget)
// once it is asked for one and never frees it; one a screen is not the game's.
qsizetype liveWidgets() {
  qsizetype n = 0, desktops = 0;
  for (QWidget* w : QApplication::allWidgets()) ++(w->windowType() == Qt::Desktop ? desktops : n);
  return n + std::max<qsizetype>(0, desktops - QGuiApplication::screens().size());
}

// What must not change while a handler's box is up: the game takes no input
// and delivers no tick until the box is closed.
auto fingerprint(Program& p, const RecordingPlatform& platform) {
  const Cockpit* c = p.cockpit();
  return std::make_tuple(platform.sounds.size(), platform.boxes.size(), c != nullptr,
                         c ? c->vars.ForwardSpeed : 0.0, c ? static_cast<int>(c->vars.Energy) : 0,
                         c ? c->panel.messageLog.Caption.size() : size_t{0},
                         p.controlPanel() != nullptr, p.aboutBox() != nullptr, p.running());
}

class Monkey {
 public:
  Monkey(uint64_t seed, bool desktop)
      : seed_(seed), rng_(seed), hand_(seed ^ 0x9E3779B97F4A7C15ull), desktop_(desktop) {
    verbose_ = qEnvironmentVariableIntValue("VELORIM_MONKEY_VERBOSE") != 0;
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("VELORIM_MONKEY_ACTIONS", &ok);
    if (ok && n > 0) actionsPerEpisode_ = n;
    for (const char* scheme : {"http", "https", "mailto"})
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &links_, "open");
    startHand();
    support::onReplayMismatch([this](const std::string& why) { fail(why); });
  }
  ~Monkey() {
    support::onReplayMismatch(nullptr);
    for (const char* scheme : {"http", "https", "mailto"})
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }

  bool run(Watchdog& dog);
  const Stats& stats() const { return stats_; }

 private:
  // --- Set-up ---------------------------------------------------------------
  void startHand();
  void newShell();
  void endShell();

  // --- Randomness -----------------------------------------------------------
  int pick(int n) { return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(rng_)); }
  bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
  QPoint somewhere(const QRect& r) {
    return QPoint(r.left() + pick(std::max(1, r.width())), r.top() + pick(std::max(1, r.height())));
  }

  // --- What the monkey can reach ---------------------------------------------
  std::vector<Window> openWindows() const;
  std::vector<const Control*> controlsOf(Window w) const;
  QWidget* anyWidget(bool visibleOnly);
  QAbstractButton* anyButton();

  // --- Actions ----------------------------------------------------------------
  void step();
  void tour(int kind);
  bool clickControl(Window w, std::string_view name, int index = -1);
  void systemClick(FormWindow* win, QPoint pos, Qt::MouseButton button);
  void clickWidget();
  void clickNamedControl();
  void clickAnywhere();
  void moveMouse();
  void syntheticMouse();
  void pressButton();
  void wheel();
  void systemKeys();
  void syntheticKey();
  void advance();
  void advanceBy(int64_t ms);
  void windowOp();
  void rest();
  void force();
  void directed();
  int randomKey();
  Qt::KeyboardModifiers randomModifiers();

  // --- The hand that closes boxes ------------------------------------------
  void onHand();
  void closePopups();

  // --- After each action -----------------------------------------------------
  void settle();
  void note(const std::string& what);
  void landAnimatedClick();
  bool afterAction();
  bool checkMirror();
  bool checkLog();
  bool fail(const std::string& why);

  uint64_t seed_;
  std::mt19937_64 rng_;
  std::mt19937_64 hand_;  // the hand's own draws: it acts only while a box is up
  ShellOptions options_;
  std::unique_ptr<GameShell> shell_;
  QTimer handTimer_;
  LinkCatcher links_;
  Stats stats_;
  int actionsPerEpisode_ = 4000;
  bool verbose_ = false;
  bool desktop_ = false;
  bool realTime_ = false;
  // The last action was the window manager's or a resting pointer: the game must live on.
  bool mustLive_ = false;
  // An animateClick() of an earlier action, released on a timer that has not yet run.
  bool animatedClickPending_ = false;
  bool failed_ = false;
  std::string action_;
  // Widgets alive with no shell, and with only the start screen open.
  qsizetype bareWidgets_ = 0;
  qsizetype startOnlyWidgets_ = -1;
  // What the last action started from.
  const Cockpit* cockpitBefore_ = nullptr;
  size_t boxesBefore_ = 0;
  int fastBefore_ = -1;
  bool aboutBefore_ = false;
};

// --- Set-up -------------------------------------------------------------------

void Monkey::startHand() {
  handTimer_.setInterval(5);
  QObject::connect(&handTimer_, &QTimer::timeout, [this] { onHand(); });
  handTimer_.start();
}

void Monkey::newShell() {
  options_.seed = rng_() | 1u;
  shell_ = startShell(options_);
  // As the game does: a window of its own destroyed from outside ends it.
  if (desktop_) game::quitOnWindowDestroyed(*shell_);
  startOnlyWidgets_ = -1;
  settle();
  cockpitBefore_ = nullptr;
  boxesBefore_ = 0;
  fastBefore_ = -1;
  aboutBefore_ = false;
}

void Monkey::endShell() {
  support::endShell(shell_);  // a game still going on is replayed as it stands
  settle();
}

// --- What the monkey can reach ----------------------------------------------

std::vector<Window> Monkey::openWindows() const {
  std::vector<Window> open;
  for (Window w : kAllWindows)
    if (FormWindow* f = shell_->window(w); f && f->isVisible()) open.push_back(w);
  return open;
}

std::vector<const Control*> Monkey::controlsOf(Window w) const {
  const Program& p = shell_->program();
  std::vector<const Control*> out;
  if (const GameWindow* win = p.window(w))
    win->forEach([&](const Control& c) { out.push_back(&c); });
  return out;
}

// Any widget of any game window: buttons, the log's scroll bars, the view,
// the blocker of a disabled window; hidden and disabled ones unless told.
QWidget* Monkey::anyWidget(bool visibleOnly) {
  std::vector<QWidget*> all;
  for (Window w : kAllWindows) {
    FormWindow* f = shell_->window(w);
    if (!f || (visibleOnly && !f->isVisible())) continue;
    all.push_back(f);
    for (QWidget* c : f->findChildren<QWidget*>())
      if (!visibleOnly || c->isVisible()) all.push_back(c);
  }
  return all.empty() ? nullptr : all[static_cast<size_t>(pick(static_cast<int>(all.size())))];
}

QAbstractButton* Monkey::anyButton() {
  std::vector<QAbstractButton*> all;
  for (Window w : kAllWindows)
    if (FormWindow* f = shell_->window(w))
      for (QAbstractButton* b : f->findChildren<QAbstractButton*>()) all.push_back(b);
  return all.empty() ? nullptr : all[static_cast<size_t>(pick(static_cast<int>(all.size())))];
}

// --- Actions --------------------------------------------------------------------

void Monkey::note(const std::string& what) {
  action_ = what;
  mustLive_ = false;
  setContext("seed " + std::to_string(seed_) + ", action " + std::to_string(stats_.actions) + ": " +
             what);
  if (verbose_) std::printf("%6d %s\n", stats_.actions, what.c_str());
}

// An animated click's release lands before an action that must not end the game, so
// that what the click does ("Sai do jogo" ends the program) is not laid at that
// action's door.
void Monkey::landAnimatedClick() {
  if (!animatedClickPending_) return;
  animatedClickPending_ = false;
  mustLive_ = false;
  QTest::qWait(150);  // animateClick() releases after 100 ms
}

void Monkey::step() {
  // Weights: clicks and keys through the window system first, then the odd
  // ways in (synthetic events, hidden and disabled widgets), then time; on a
  // desktop the window manager more often, and the pointer resting.
  static constexpr int kWeights[] = {22, 18, 8, 6, 5, 4, 2, 20, 5, 15, 3, 1, 4, 0};
  static constexpr int kDesktopWeights[] = {22, 18, 8, 6, 5, 4, 2, 20, 5, 15, 8, 1, 4, 3};
  const int* weights = desktop_ ? kDesktopWeights : kWeights;
  int total = 0;
  for (int i = 0; i < static_cast<int>(std::size(kWeights)); ++i) total += weights[i];
  int r = pick(total), kind = 0;
  while (r >= weights[kind]) r -= weights[kind++];
  switch (kind) {
    case 0:
      clickWidget();
      break;
    case 1:
      clickNamedControl();
      break;
    case 2:
      clickAnywhere();
      break;
    case 3:
      moveMouse();
      break;
    case 4:
      syntheticMouse();
      break;
    case 5:
      pressButton();
      break;
    case 6:
      wheel();
      break;
    case 7:
      systemKeys();
      break;
    case 8:
      syntheticKey();
      break;
    case 9:
      advance();
      break;
    case 10:
      windowOp();
      break;
    case 11:
      force();
      break;
    case 12:
      directed();
      break;
    default:
      rest();
      break;
  }
}

// A click on a control, at a random point of it, through the window system.
bool Monkey::clickControl(Window w, std::string_view name, int index) {
  FormWindow* f = shell_->window(w);
  if (!f || !f->isVisible()) return false;
  const QRect r = f->controlRect(name, index).intersected(f->rect());
  if (r.isEmpty()) return false;
  note(std::string("click ") + windowDescription(w) + " " + std::string(name) +
       (index >= 0 ? "(" + std::to_string(index) + ")" : ""));
  systemClick(f, somewhere(r), Qt::LeftButton);
  return true;
}

void Monkey::systemClick(FormWindow* win, QPoint pos, Qt::MouseButton button) {
  ++stats_.systemClicks;
  QTest::mouseClick(win->windowHandle(), button, {}, pos);
}

void Monkey::clickWidget() {
  QWidget* w = anyWidget(true);
  if (!w) return;
  FormWindow* win = qobject_cast<FormWindow*>(w->window());
  if (!win) return;
  if (win->id() == Window::StartScreen && w->objectName() == "Command2" && !chance(0.15)) return;
  QPoint at = w->mapTo(win, somewhere(w->rect()));
  at.setX(std::clamp(at.x(), 0, win->width() - 1));
  at.setY(std::clamp(at.y(), 0, win->height() - 1));
  note("click widget " + w->objectName().toStdString() + " (" + w->metaObject()->className() +
       ") of " + windowDescription(win->id()));
  systemClick(win, at, chance(0.9) ? Qt::LeftButton : Qt::RightButton);
}

void Monkey::clickNamedControl() {
  const std::vector<Window> open = openWindows();
  if (open.empty()) return;
  const Window w = open[static_cast<size_t>(pick(static_cast<int>(open.size())))];
  const std::vector<const Control*> controls = controlsOf(w);
  if (controls.empty()) return;
  const Control* c = controls[static_cast<size_t>(pick(static_cast<int>(controls.size())))];
  // "Sai do jogo" ends the program: not too often, or no game gets far.
  if (w == Window::StartScreen && c->name == std::string_view("Command2") && !chance(0.15)) return;
  const std::string name = c->name;
  clickControl(w, name, c->index);
}

void Monkey::clickAnywhere() {
  const std::vector<Window> open = openWindows();
  if (open.empty()) return;
  const Window w = open[static_cast<size_t>(pick(static_cast<int>(open.size())))];
  FormWindow* f = shell_->window(w);
  const QPoint at = somewhere(f->rect());
  static constexpr Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                                 Qt::MiddleButton, Qt::BackButton};
  const Qt::MouseButton button = kButtons[pick(5)];
  const int how = pick(5);
  note(std::string("mouse ") + "cpdrx"[how] + " button " + std::to_string(button) + " at " +
       std::to_string(at.x()) + "," + std::to_string(at.y()) + " on " + windowDescription(w));
  ++stats_.systemClicks;
  switch (how) {
    case 0:
      QTest::mouseClick(f->windowHandle(), button, randomModifiers(), at);
      break;
    case 1:
      QTest::mousePress(f->windowHandle(), button, {}, at);
      break;
    case 2:
      QTest::mouseDClick(f->windowHandle(), button, {}, at);
      break;
    case 3:
      QTest::mouseRelease(f->windowHandle(), button, {}, at);
      break;
    default:
      // Pressed on one place and let go on another.
      QTest::mousePress(f->windowHandle(), button, {}, at);
      if (shell_->window(w) == f && f->isVisible())
        QTest::mouseRelease(f->windowHandle(), button, {}, somewhere(f->rect()));
      break;
  }
}

void Monkey::moveMouse() {
  const std::vector<Window> open = openWindows();
  if (open.empty()) return;
  const Window w = open[static_cast<size_t>(pick(static_cast<int>(open.size())))];
  note(std::string("mouse moves on ") + windowDescription(w));
  for (int i = 1 + pick(6); i > 0; --i) {
    FormWindow* f = shell_->window(w);
    if (!f || !f->isVisible()) return;
    QTest::mouseMove(f->windowHandle(), somewhere(f->rect()));
  }
}

// Mouse events handed straight to any widget, shown or not, enabled or not,
// at any point (also outside it).
void Monkey::syntheticMouse() {
  QPointer<QWidget> w = anyWidget(false);
  if (!w) return;
  note("synthetic mouse on " + w->objectName().toStdString() + " (" + w->metaObject()->className() +
       ")");
  ++stats_.syntheticClicks;
  const QRect around = w->rect().adjusted(-20, -20, 20, 20);
  const QPointF at(somewhere(around));
  static constexpr QEvent::Type kTypes[] = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                            QEvent::MouseButtonDblClick, QEvent::MouseMove};
  const Qt::MouseButton button = chance(0.8) ? Qt::LeftButton : Qt::RightButton;
  const int n = 1 + pick(3);
  for (int i = 0; i < n && w; ++i) {
    const QEvent::Type type = i == 0 && n > 1       ? QEvent::MouseButtonPress
                              : i == n - 1 && n > 1 ? QEvent::MouseButtonRelease
                                                    : kTypes[pick(4)];
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                                      ? Qt::MouseButtons()
                                      : Qt::MouseButtons(button);
    QMouseEvent e(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button,
                  held, randomModifiers());
    QApplication::sendEvent(w, &e);
  }
}

// A button's own click(): hidden and disabled buttons included (the toolkit
// ignores a disabled one; the game must ignore a hidden one).
void Monkey::pressButton() {
  QPointer<QAbstractButton> b = anyButton();
  if (!b) return;
  note("click() on " + b->objectName().toStdString() + (b->isVisible() ? "" : " (hidden)") +
       (b->isEnabled() ? "" : " (disabled)"));
  ++stats_.syntheticClicks;
  if (chance(0.8)) {
    b->click();
  } else {
    b->animateClick();  // released on a timer, maybe after the window is gone
    animatedClickPending_ = true;
  }
}

void Monkey::wheel() {
  QPointer<QWidget> w = anyWidget(false);
  if (!w) return;
  note("wheel on " + w->objectName().toStdString());
  const QPointF at(somewhere(w->rect()));
  const int delta = (pick(2) ? 1 : -1) * 120 * (1 + pick(5));
  QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, randomModifiers(),
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &e);
}

int Monkey::randomKey() {
  static constexpr int kGame[] = {Qt::Key_Space, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                                  Qt::Key_Down,  Qt::Key_D,    Qt::Key_Z};
  static constexpr int kNamed[] = {
      Qt::Key_Return, Qt::Key_Enter,   Qt::Key_Escape,    Qt::Key_Tab,   Qt::Key_Backtab,
      Qt::Key_F1,     Qt::Key_F4,      Qt::Key_F10,       Qt::Key_Home,  Qt::Key_End,
      Qt::Key_PageUp, Qt::Key_Delete,  Qt::Key_Backspace, Qt::Key_A,     Qt::Key_C,
      Qt::Key_0,      Qt::Key_5,       Qt::Key_Plus,      Qt::Key_Minus, Qt::Key_Menu,
      Qt::Key_Shift,  Qt::Key_Control, Qt::Key_Alt,       Qt::Key_Meta,  Qt::Key_CapsLock};
  switch (pick(10)) {
    case 0:
    case 1:
    case 2:
    case 3:
      return kGame[pick(7)];
    case 4:
    case 5:
    case 6:
      return kNamed[pick(static_cast<int>(std::size(kNamed)))];
    case 7:
      return pick(256);  // any Latin-1 code
    case 8:
      return Qt::Key_Escape + pick(0x200);  // any function key
    default:
      return static_cast<int>(rng_() & 0x7fffffff);  // any code at all
  }
}

Qt::KeyboardModifiers Monkey::randomModifiers() {
  Qt::KeyboardModifiers m;
  if (!chance(0.2)) return m;
  if (chance(0.5)) m |= Qt::ShiftModifier;
  if (chance(0.3)) m |= Qt::ControlModifier;
  if (chance(0.2)) m |= Qt::AltModifier;
  if (chance(0.1)) m |= Qt::MetaModifier;
  if (chance(0.3)) m |= Qt::KeypadModifier;
  return m;
}

// Keys through the window system to one window: taps, lone presses and
// releases, and held keys repeating as the desktop repeats them.
void Monkey::systemKeys() {
  const std::vector<Window> open = openWindows();
  if (open.empty()) return;
  // Mostly the cockpit, where the keys matter.
  Window w = open[static_cast<size_t>(pick(static_cast<int>(open.size())))];
  if (shell_->window(Window::Cockpit) && shell_->window(Window::Cockpit)->isVisible() &&
      chance(0.6))
    w = Window::Cockpit;
  const int key = randomKey();
  const Qt::KeyboardModifiers mods = randomModifiers();
  const QString text = key >= 0x20 && key < 0x7f ? QString(QChar(key)) : QString();
  const int how = pick(4);
  const int repeats = how == 3 ? 1 + pick(12) : 0;
  note("key " + std::to_string(key) + " " + "tpru"[how] +
       (repeats ? " x" + std::to_string(repeats) : "") + " on " + windowDescription(w));
  ++stats_.keys;
  auto send = [&](QEvent::Type type, bool repeat) {
    FormWindow* f = shell_->window(w);
    if (!f || !f->isVisible()) return false;
    qt_handleKeyEvent(f->windowHandle(), type, key, mods, text, repeat);
    return true;
  };
  switch (how) {
    case 0:
      if (send(QEvent::KeyPress, false)) send(QEvent::KeyRelease, false);
      break;
    case 1:
      send(QEvent::KeyPress, false);
      break;
    case 2:
      send(QEvent::KeyRelease, false);
      break;
    default:
      if (!send(QEvent::KeyPress, false)) break;
      for (int i = 0; i < repeats; ++i)
        if (!send(QEvent::KeyRelease, true) || !send(QEvent::KeyPress, true)) break;
      send(QEvent::KeyRelease, false);
      break;
  }
}

// A key event handed straight to any widget, shown or not.
void Monkey::syntheticKey() {
  QPointer<QWidget> w = anyWidget(false);
  if (!w) return;
  const int key = randomKey();
  const QEvent::Type type = chance(0.6) ? QEvent::KeyPress : QEvent::KeyRelease;
  note("synthetic key " + std::to_string(key) + " to " + w->objectName().toStdString() + " (" +
       w->metaObject()->className() + ")");
  ++stats_.keys;
  QKeyEvent e(type, key, randomModifiers(), QString(), chance(0.2));
  QApplication::sendEvent(w, &e);
}

void Monkey::advanceBy(int64_t ms) {
  if (realTime_) {
    QTest::qWait(static_cast<int>(std::min<int64_t>(ms, 40)));
    return;
  }
  ++stats_.advances;
  stats_.gameMs += ms;
  shell_->advance(ms);
}

void Monkey::advance() {
  const int r = pick(100);
  const int64_t ms = r < 60 ? 1 + pick(400) : r < 95 ? 400 + pick(9600) : 10'000 + pick(600'000);
  note("advance " + std::to_string(ms) + " ms");
  advanceBy(ms);
}

void Monkey::windowOp() {
  landAnimatedClick();
  const std::vector<Window> open = openWindows();
  if (open.empty()) return;
  const Window w = open[static_cast<size_t>(pick(static_cast<int>(open.size())))];
  FormWindow* f = shell_->window(w);
  const int op = pick(7);
  note(std::string("window op ") + "mnarcfl"[op] + " on " + windowDescription(w));
  // On a desktop these go through the window manager, which answers in its own time.
  const int answer = desktop_ ? 30 : 1;
  mustLive_ = op != 4;  // only the close request may end the game
  if (desktop_ && op != 4 && op != 5) ++stats_.windowManager;
  switch (op) {
    case 0:
      f->move(f->pos() + QPoint(pick(401) - 200, pick(301) - 150));
      break;
    case 1:
      f->showMinimized();
      QTest::qWait(answer);
      if (shell_->window(w) == f) f->showNormal();
      break;
    case 2:
      f->activateWindow();
      break;
    case 3:
      f->raise();
      break;
    case 4:
      // The desktop's close request: the start screen quits the game.
      if (w == Window::StartScreen && !chance(0.2)) break;
      f->close();
      break;
    case 5:
      // The focus where a player can put it, with Tab or a click.
      if (QWidget* any = anyWidget(true); any && any->focusPolicy() != Qt::NoFocus)
        any->setFocus(Qt::OtherFocusReason);
      break;
    default:
      f->lower();
      break;
  }
  if (desktop_) QTest::qWait(answer);
}

// The real pointer rests on a control, for long enough that its tooltip shows
// (on a control that has one), or anywhere on a window.
void Monkey::rest() {
  landAnimatedClick();
  const std::vector<Window> open = openWindows();
  if (open.empty()) return;
  const Window w = open[static_cast<size_t>(pick(static_cast<int>(open.size())))];
  FormWindow* f = shell_->window(w);
  std::vector<QRect> tipped;
  for (QWidget* c : f->findChildren<QWidget*>())
    if (c->isVisible() && !c->toolTip().isEmpty())
      tipped.emplace_back(c->mapTo(f, QPoint()), c->size());
  for (const Control* c : controlsOf(w)) {
    const QRect r = f->controlRect(c->name, c->index);
    if (!r.isEmpty() && !f->tooltipAt(r.center()).isEmpty()) tipped.push_back(r);
  }
  const QRect at = !tipped.empty() && chance(0.8)
                       ? tipped[static_cast<size_t>(pick(static_cast<int>(tipped.size())))]
                       : f->rect();
  const QPoint pos = somewhere(at.intersected(f->rect()));
  const int ms = 1000 + pick(500);
  note("pointer rests " + std::to_string(ms) + " ms at " + std::to_string(pos.x()) + "," +
       std::to_string(pos.y()) + " on " + windowDescription(w));
  ++stats_.rests;
  mustLive_ = true;
  QCursor::setPos(f->mapToGlobal(pos));  // the real pointer: the X server moves it
  QTest::qWait(ms);
  if (QToolTip::isVisible()) ++stats_.tooltips;
}

// The odd states a player reaches only after a long game, set directly.
void Monkey::force() {
  Program& p = shell_->program();
  if (!p.cockpit()) return;
  switch (pick(4)) {
    case 0:
      note("force: the Earth slips out of the view");
      shell_->run([&](Program::Edit& e) {
        Control& earth = e.cockpit()->panel.earthImage;
        earth.Left = -(earth.Width + 2000);
      });
      break;
    case 1:
      note("force: energy gone");
      shell_->run([&](Program::Edit& e) { e.cockpit()->vars.Energy = 0; });
      break;
    case 2:
      note("force: a burst of messages");
      shell_->run([&](Program::Edit& e) {
        for (int i = 0; i < 40; ++i) postMessage(*e.cockpit(), "Mensagem " + std::to_string(i));
      });
      break;
    default:
      note("force: the log floods");
      shell_->run([&](Program::Edit& e) {
        for (int i = 0; i < 5000; ++i) postMessage(*e.cockpit(), "Registro " + std::to_string(i));
      });
      break;
  }
}

// A click that moves the game on, so that the monkey gets past the start.
void Monkey::directed() {
  static constexpr std::pair<Window, const char*> kUseful[] = {
      {Window::StartScreen, "Command1"},  {Window::StartScreen, "Check1"},
      {Window::Cockpit, "Command8"},      {Window::Cockpit, "SSRibbon1"},
      {Window::Cockpit, "Command7"},      {Window::ControlPanel, "Check1"},
      {Window::ControlPanel, "Command3"}, {Window::ControlPanel, "Image1"},
      {Window::About, "cmdOK"},           {Window::About, "lblWeb"},
  };
  const auto& [w, name] = kUseful[pick(static_cast<int>(std::size(kUseful)))];
  clickControl(w, name, std::string_view(name) == "lblWeb" ? pick(3) : -1);
}

// Each episode opens with a short game played on purpose, so that every run
// reaches the endings, both check boxes and the about box.
void Monkey::tour(int kind) {
  // On a desktop a window the last click opened comes once the window manager has
  // mapped it, and a box the last click opened goes once it is answered: the tour waits
  // for the window it wants to take clicks. A click given while the window manager
  // still takes a fresh shell's window in can go nowhere: the click that should have
  // opened the window is given again (a few times), and the rest of the tour is given
  // up if the window still does not come.
  Window lastWindow = Window::StartScreen;
  std::string lastName;
  int lastIndex = -1;
  bool lost = false;
  auto ready = [&](Window w) {
    return QTest::qWaitFor(
        [&] {
          FormWindow* f = shell_->window(w);
          return f && f->isVisible() && !QApplication::activeModalWidget();
        },
        1500);
  };
  auto click = [&](Window w, const char* name, int index = -1) {
    if (lost) return;
    if (desktop_ && !ready(w)) {
      bool came = false;
      for (int again = 0; again < 2 && !came && !lastName.empty(); ++again) {
        note("tour: " + lastName + " again, " + windowDescription(w) + " did not come");
        if (again == 0) {
          clickControl(lastWindow, lastName, lastIndex);
        } else if (FormWindow* f = shell_->window(lastWindow)) {
          // Straight to the widget under the control, past the window system.
          const QPoint at = f->controlRect(lastName, lastIndex).center();
          if (QWidget* target = f->childAt(at)) {
            ++stats_.syntheticClicks;
            QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(f, at));
          }
        }
        settle();
        afterAction();
        came = ready(w);
      }
      if (!came) {
        note("tour: given up, " + windowDescription(w) + " did not come");
        lost = true;
        return;
      }
    }
    clickControl(w, name, index);
    lastWindow = w;
    lastName = name;
    lastIndex = index;
    if (desktop_) QTest::qWait(30);
    settle();
    afterAction();
  };
  Program& p = shell_->program();
  switch (kind % 4) {
    case 0:  // hard mode, then a pod that runs out of energy
      if (p.startScreen() && p.startScreen()->hardModeBox.Value != 1)
        click(Window::StartScreen, "Check1");
      click(Window::StartScreen, "Command1");
      click(Window::Cockpit, "Command8");
      if (p.cockpit()) {
        note("tour: energy gone");
        shell_->run([&](Program::Edit& e) { e.cockpit()->vars.Energy = 0; });
        advanceBy(1000);
        settle();
        afterAction();
      }
      break;
    case 1:  // the control panel: fast mode, help, about box, links, Finalizar
      click(Window::StartScreen, "Command1");
      click(Window::Cockpit, "Command7");
      click(Window::ControlPanel, "Check1");
      click(Window::ControlPanel, "Command2");
      click(Window::ControlPanel, "Check1");
      click(Window::ControlPanel, "Image1");
      // The links wait for the desktop's answer; on a real one that answer (and any box
      // it brings) can come after "Finalizar" and blur what ended the game.
      if (!desktop_)
        for (int i = 0; i < 3; ++i) click(Window::About, "lblWeb", i);
      click(Window::About, "cmdOK");
      click(Window::ControlPanel, "Command3");
      break;
    case 2:  // a long flight to whatever ends it
      click(Window::StartScreen, "Command1");
      click(Window::Cockpit, "Command8");
      click(Window::Cockpit, "SSRibbon1");
      for (int minute = 0; minute < 90 && p.cockpit(); ++minute) {
        note("tour: a minute of flight");
        advanceBy(60'000);
        settle();
        afterAction();
      }
      break;
    default:  // the log grows past its limit
      click(Window::StartScreen, "Command1");
      click(Window::Cockpit, "Command8");
      for (int i = 0; i < 20 && p.cockpit(); ++i) {
        note("tour: the log floods");
        shell_->run([&](Program::Edit& e) {
          for (int j = 0; j < 100; ++j) postMessage(*e.cockpit(), "Registro " + std::to_string(j));
        });
        settle();
        afterAction();
      }
      break;
  }
}

// --- The hand that closes boxes -------------------------------------------------

void Monkey::onHand() {
  // A popup menu that runs its own loop (the scroll bars' menu does).
  if (QWidget* popup = QApplication::activePopupWidget()) {
    ++stats_.popups;
    popup->close();
    return;
  }
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || !shell_) return;
  ++stats_.realBoxes;
  // While the box is up the game must take nothing: clicks and keys on the
  // windows behind it, a button's own click(), time moving on.
  auto& platform = shell_->history();
  const auto before = fingerprint(shell_->program(), platform);
  const int pokes = static_cast<int>(hand_() % 4);
  for (int i = 0; i < pokes; ++i) {
    ++stats_.pokes;
    std::vector<QAbstractButton*> buttons;
    for (Window w : kAllWindows)
      if (FormWindow* f = shell_->window(w))
        for (QAbstractButton* b : f->findChildren<QAbstractButton*>())
          if (b->isVisible() && b->isEnabled()) buttons.push_back(b);
    switch (hand_() % 3) {
      case 0:
        if (!buttons.empty()) buttons[hand_() % buttons.size()]->click();
        break;
      case 1:
        if (FormWindow* f = shell_->window(Window::Cockpit)) {
          QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
          QApplication::sendEvent(f, &press);
        }
        break;
      default:
        if (!realTime_) shell_->advance(static_cast<int64_t>(hand_() % 5000));
        break;
    }
  }
  if (fingerprint(shell_->program(), platform) != before)
    fail("the game took input while a message box was up");
  // OK, or the keys that close a box.
  if (hand_() % 4 == 0) {
    QTest::keyClick(box, hand_() % 2 ? Qt::Key_Escape : Qt::Key_Return);
  } else if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
    ok->click();
  }
}

void Monkey::closePopups() {
  while (QWidget* popup = QApplication::activePopupWidget()) {
    ++stats_.popups;
    popup->close();
  }
}

// --- After each action -------------------------------------------------------------

void Monkey::settle() {
  closePopups();
  support::settle();
}

bool Monkey::fail(const std::string& why) {
  if (!failed_)
    std::fprintf(stderr, "gui.monkey: %s\n  after: %s\n  replay: VELORIM_MONKEY_SEED=%llu\n",
                 why.c_str(), context().c_str(), static_cast<unsigned long long>(seed_));
  failed_ = true;
  return false;
}

bool Monkey::afterAction() {
  ++stats_.actions;
  Program& p = shell_->program();
  if (!p.running() && mustLive_)
    return fail("the game ended after " + action_ +
                ": neither the window manager nor a resting pointer may end it");
  if (!p.running()) {
    // "Sai do jogo": every window is gone and the shell asked to quit.
    ++stats_.quits;
    settle();
    for (Window w : kAllWindows)
      if (shell_->window(w)) return fail("a window outlived the end of the program");
    endShell();
    if (liveWidgets() != bareWidgets_)
      return fail("widgets left alive after the program ended: " +
                  std::to_string(liveWidgets() - bareWidgets_));
    newShell();
    return true;
  }
  const Cockpit* now = p.cockpit();
  const size_t boxes = shell_->history().boxes.size();
  if (now && now != cockpitBefore_) {
    ++stats_.games;
    if (now->hardMode) ++stats_.hardGames;
  }
  if (cockpitBefore_ && now != cockpitBefore_) {
    if (boxes > boxesBefore_)
      ++stats_.endedWithBox;
    else
      ++stats_.closedFromPanel;
  }
  if (options_.answerBoxes) stats_.answeredBoxes += static_cast<int>(boxes - boxesBefore_);
  const int fast = p.controlPanel() ? p.controlPanel()->fastModeBox.Value : -1;
  if (fast >= 0 && fastBefore_ >= 0 && fast != fastBefore_) ++stats_.fastToggles;
  if (p.aboutBox() && !aboutBefore_) ++stats_.abouts;
  cockpitBefore_ = now;
  boxesBefore_ = boxes;
  fastBefore_ = fast;
  aboutBefore_ = p.aboutBox() != nullptr;

  if (!checkMirror()) return false;
  if (stats_.actions % 20 == 0 && !checkLog()) return false;
  // Back at the start screen alone, the game holds exactly the widgets it
  // held the first time: nothing of the games before is left.
  if (p.startScreen() && !p.cockpit() && !p.controlPanel() && !p.aboutBox()) {
    const qsizetype n = liveWidgets();
    if (startOnlyWidgets_ < 0) startOnlyWidgets_ = n;
    if (n != startOnlyWidgets_) {
      for (QWidget* w : QApplication::allWidgets())
        std::fprintf(stderr, "  alive: %s '%s' parent %s visible %d\n",
                     w->metaObject()->className(), qPrintable(w->objectName()),
                     w->parentWidget() ? w->parentWidget()->metaObject()->className() : "-",
                     w->isVisible());
      return fail("the start screen alone holds " + std::to_string(n) + " widgets, not " +
                  std::to_string(startOnlyWidgets_));
    }
  }
  return !failed_;
}

// The windows show what the core holds: each open window is shown, each real
// control shows its control's flags, value and caption, and no window keeps
// its focus on a control that cannot take it.
bool Monkey::checkMirror() {
  Program& p = shell_->program();
  for (Window w : kAllWindows) {
    const Control* form = p.form(w);
    FormWindow* f = shell_->window(w);
    const bool shown = f && f->isVisible();
    if (shown != (form && form->Visible))
      return fail(windowDescription(w) + (shown ? " is shown" : " is not shown"));
    if (!shown) continue;
    for (const Control* c : controlsOf(w)) {
      QWidget* widget = f->controlWidget(c->name, c->index);
      if (!widget) continue;
      std::string what = windowDescription(w) + " " + c->name;
      if (c->index >= 0) what += "(" + std::to_string(c->index) + ")";
      if (widget->isVisibleTo(f) != c->Visible) return fail(what + ": shown wrongly");
      if (widget->isEnabled() != c->Enabled) return fail(what + ": enabled wrongly");
      if (auto* b = qobject_cast<QAbstractButton*>(widget)) {
        if (b->text() != QString::fromStdString(c->Caption)) return fail(what + ": wrong caption");
        if (b->isCheckable() && b->isChecked() != (c->Value == 1))
          return fail(what + ": wrong check mark");
      }
    }
    if (QWidget* focus = f->focusWidget(); focus && focus != f) {
      if (!focus->isEnabled() || !focus->isVisibleTo(f))
        return fail(windowDescription(w) + " keeps its focus on " +
                    focus->objectName().toStdString() + " (" + focus->metaObject()->className() +
                    "), which cannot take it");
    }
  }
  return true;
}

// The log shows the log's text, however its entries arrived.
bool Monkey::checkLog() {
  Program& p = shell_->program();
  FormWindow* f = shell_->window(Window::Cockpit);
  if (!p.cockpit() || !f) return true;
  auto* log = qobject_cast<QPlainTextEdit*>(f->controlWidget("Text1"));
  if (!log) return true;
  QString want = QString::fromStdString(p.cockpit()->panel.messageLog.Caption);
  want.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  if (log->toPlainText() != want) return fail("the log shows other text than the game's log");
  return true;
}

bool Monkey::run(Watchdog& dog) {
  settle();
  bareWidgets_ = liveWidgets();
  QElapsedTimer clock;
  clock.start();
  // Scales: the ones players pick most, and the one that fits the offscreen
  // display platform's small screen.
  // On a desktop: the scale that fits its screen, and scale 1; each window where
  // the pointer can reach it.
  static constexpr double kScales[] = {1, 0, 1.5, 2};
  static constexpr double kDesktopScales[] = {0, 1};
  const int episodes = desktop_ ? 4 : kEpisodes;
  for (int episode = 0; episode <= episodes && !failed_; ++episode) {
    realTime_ = episode == episodes;
    options_ = headlessOptions(1);  // each shell gets a seed of its own
    options_.realTime = realTime_;
    options_.answerBoxes = episode % 2 == 1;
    options_.scale = desktop_ ? kDesktopScales[episode % 2] : kScales[episode % 4];
    if (options_.scale == 0 || desktop_)
      options_.screen = QRect();  // the display platform's screen
    newShell();
    const int actions = desktop_    ? (realTime_ ? kDesktopRealTimeActions : kDesktopActions)
                        : realTime_ ? kRealTimeActions
                                    : actionsPerEpisode_;
    if (!realTime_) tour(episode);
    for (int i = 0; i < actions && !failed_; ++i) {
      step();
      settle();
      dog.beat();
      afterAction();
      if (realTime_) QTest::qWait(pick(8));
    }
    // "Sai do jogo", when the game is back at the start screen.
    if (!failed_ && clickControl(Window::StartScreen, "Command2")) {
      settle();
      afterAction();
    }
    endShell();
    if (!failed_ && liveWidgets() != bareWidgets_)
      fail("widgets left alive after the episode: " + std::to_string(liveWidgets() - bareWidgets_));
    std::printf("episode %d (%s, %s, scale %g): %.1f s so far\n", episode,
                realTime_ ? "real time" : "virtual time",
                options_.answerBoxes ? "boxes answered" : "real boxes", options_.scale,
                clock.elapsed() / 1000.0);
    std::fflush(stdout);
  }
  stats_.links = links_.opened;
  return !failed_;
}

int runMonkey(int argc, char** argv) {
  bool desktop = false;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--desktop") {
      desktop = true;
    } else {
      std::fprintf(stderr, "usage: velorim-monkey [--desktop]\n");
      return 2;
    }
  }
  if (desktop && qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1String("xcb")) {
    std::fprintf(stderr, "velorim-monkey: --desktop needs QT_QPA_PLATFORM=xcb and an X server\n");
    return 2;
  }
  HeadlessApplication app(argc, argv);
  installQtGuard();

  uint64_t seed = 0;
  if (qEnvironmentVariableIsSet("VELORIM_MONKEY_SEED"))
    seed = qEnvironmentVariable("VELORIM_MONKEY_SEED").toULongLong();
  else
    seed = static_cast<uint64_t>(std::random_device{}()) << 32 | std::random_device{}();
  std::printf("gui.monkey: seed %llu (replay with VELORIM_MONKEY_SEED=%llu)\n",
              static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));
  std::fflush(stdout);

  Watchdog dog("gui.monkey", std::chrono::seconds(20));
  Monkey monkey(seed, desktop);
  bool ok = monkey.run(dog);
  const Stats& s = monkey.stats();
  std::printf(
      "gui.monkey: %d actions: %d clicks through the windows, %d synthetic clicks, %d keys, "
      "%d advances (%.0f min of game time)\n"
      "  %d games (%d hard), %d ended with a box, %d closed from the panel, %d quits\n"
      "  fast mode toggled %d times, about box %d times, %d links opened\n"
      "  message boxes: %d shown and closed by the hand (%d pokes behind them), %d answered at "
      "once; %d popup menus closed\n",
      s.actions, s.systemClicks, s.syntheticClicks, s.keys, s.advances, s.gameMs / 60000.0, s.games,
      s.hardGames, s.endedWithBox, s.closedFromPanel, s.quits, s.fastToggles, s.abouts, s.links,
      s.realBoxes, s.pokes, s.answeredBoxes, s.popups);
  const support::ReplayCounts replays = support::replayCounts();
  std::printf(
      "  games replayed headless to their live state: %d (%d did not); left out: %d changed "
      "through GameShell::run, %d ended inside a handler\n",
      replays.replayed, replays.failed, replays.changedDirectly, replays.unfinished);
  if (desktop)
    std::printf(
        "  on the desktop: %d pointer rests (%d with a tooltip up), %d window manager acts\n",
        s.rests, s.tooltips, s.windowManager);
  if (ok) {
    // A run that never got there proves nothing about it.
    const std::pair<int, const char*> reached[] = {
        {s.games, "a game"},          {s.hardGames, "a hard-mode game"},
        {s.endedWithBox, "a death"},  {s.closedFromPanel, "Finalizar"},
        {s.fastToggles, "fast mode"}, {s.abouts, "the about box"},
        {s.realBoxes, "a real box"},  {s.answeredBoxes, "an answered box"},
        {s.quits, "Sai do jogo"},     {replays.replayed, "a game replayed headless"},
    };
    // On a desktop the tour's clicks into a window the window manager is still taking in
    // can miss, so the endings it plays on purpose are the offscreen run's to prove; the
    // desktop run must reach a game, its replay, tooltips and the window manager's acts.
    for (const auto& [count, what] : reached)
      if (count == 0 && (!desktop || what == std::string_view("a game") ||
                         what == std::string_view("a game replayed headless"))) {
        std::fprintf(stderr, "gui.monkey: the run never reached %s\n", what);
        ok = false;
      }
    const std::pair<int, const char*> desktopReached[] = {
        {s.tooltips, "a tooltip shown under the resting pointer"},
        {s.windowManager, "an act of the window manager"},
    };
    if (desktop)
      for (const auto& [count, what] : desktopReached)
        if (count == 0) {
          std::fprintf(stderr, "gui.monkey: the run never reached %s\n", what);
          ok = false;
        }
  }
  if (qtComplaints() > 0) {
    std::fprintf(stderr, "gui.monkey: Qt complained %d times\n", qtComplaints());
    ok = false;
  }
  std::printf("gui.monkey: %s (seed %llu)\n", ok ? "passed" : "FAILED",
              static_cast<unsigned long long>(seed));
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace velorim::monkey

int main(int argc, char** argv) {
  return velorim::monkey::runMonkey(argc, argv);
}

#include "monkey.moc"

/*
 * Turns events and timer ticks into handler calls, and opens and closes the windows those calls
 * act on. An event goes from dispatch through runAsHandler, which holds busy_ for the call, to
 * route and the function for its window. A driver's tick comes from deliverDueTicks or advanceTo
 * through deliver to tick. Closing a window destroys its controls, so code that holds one must
 * finish with it first. Once quit has cleared running_, events and ticks are refused.
 */
#include "core/screens/program.h"

#include "core/screens/control_panel.h"
#include "core/screens/new_game.h"

namespace velorim {

namespace {

// A control takes clicks only while it is shown and enabled.
bool takesInput(const Control* c) {
  return c && c->Visible && c->Enabled;
}

// A click lands on the window's background when it names no control.
bool isBackground(const Event& e) {
  return e.control.empty();
}

}  // namespace

// Fills the handler table; no window opens until start. The platform is held by reference and must
// outlive the Program. The clock and variables are declared ahead of cockpit_, so they outlast it
// on destruction.
Program::Program(Platform& p, std::unique_ptr<RandomSource> source, ProgramConfig cfg)
    : platform_(p), random_(std::move(source)), config_(std::move(cfg)) {
  registerSystemsHandlers(handlers_);
  registerFlightHandlers(handlers_);
  registerSwitchesHandlers(handlers_);
  registerStarfieldHandlers(handlers_);
  registerScreensHandlers(handlers_);
}

Program::~Program() = default;

void Program::start() {
  openStartScreen();
}

bool Program::dispatch(const Event& e) {
  if (busy_ || !running_) return false;
  // Told before routing, so the observer also hears of events that routing then drops, such as a
  // click on a disabled control.
  if (observer_) observer_->eventAccepted(e);
  return runAsHandler([&] { route(e); });
}

void Program::deliver(TimerId id) {
  runAsHandler([&] { tick(id); });
}

void Program::route(const Event& e) {
  if (e.type == Event::Type::Tick) {
    // Ticks pass no window check, so the cockpit's timers go on while the control panel has Form1
    // disabled.
    tick(e.timer);
    return;
  }
  switch (e.window) {
    case Window::Cockpit:
      routeCockpit(e);
      break;
    case Window::ControlPanel:
      routeControlPanel(e);
      break;
    case Window::StartScreen:
      routeStartScreen(e);
      break;
    case Window::About:
      routeAbout(e);
      break;
  }
}

void Program::tick(TimerId id) {
  if (!cockpit_) return;
  if (CockpitHandler h = handlers_.tickHandler(id)) h(*cockpit_);
}

GameWindow* Program::editableWindow(Window w) {
  switch (w) {
    case Window::Cockpit:
      return cockpit_.get();
    case Window::ControlPanel:
      return controlPanel_ ? &*controlPanel_ : nullptr;
    case Window::StartScreen:
      return startScreen_ ? &*startScreen_ : nullptr;
    case Window::About:
      return aboutBox_ ? &*aboutBox_ : nullptr;
  }
  return nullptr;
}

void Program::routeCockpit(const Event& e) {
  if (!cockpit_ || !cockpit_->Form1.Visible || !cockpit_->Form1.Enabled) return;
  Cockpit& c = *cockpit_;
  switch (e.type) {
    case Event::Type::KeyDown:
      if (handlers_.keyDown) handlers_.keyDown(c, e.value);
      return;
    case Event::Type::KeyUp:
      if (handlers_.keyUp) handlers_.keyUp(c, e.value);
      return;
    case Event::Type::Help:
      // The same box as "Ajuda" on the control panel, over the cockpit.
      showHelp(platform_);
      return;
    case Event::Type::Click: {
      if (isBackground(e)) return;
      Control* ctl = c.find(e.control, e.index);
      if (!takesInput(ctl)) return;
      if (ctl->kind == ControlKind::CheckBox) {
        ctl->Value = ctl->Value == 1 ? 0 : 1;
        return;
      }
      auto h = handlers_.click.find(ctl->name);
      if (h != handlers_.click.end()) h->second(c);
      return;
    }
    case Event::Type::Check: {
      Control* ctl = c.find(e.control, e.index);
      if (!takesInput(ctl) || ctl->kind != ControlKind::CheckBox) return;
      ctl->Value = e.value ? 1 : 0;  // the sound boxes are read where they matter
      return;
    }
    default:
      return;
  }
}

void Program::routeStartScreen(const Event& e) {
  if (!startScreen_ || !startScreen_->Form.Visible || !startScreen_->Form.Enabled) return;
  if (e.type != Event::Type::Click && e.type != Event::Type::Check) return;
  if (isBackground(e)) return;
  Control* ctl = startScreen_->find(e.control, e.index);
  if (!takesInput(ctl)) return;
  if (ctl == &startScreen_->hardModeBox) {
    ctl->Value = e.type == Event::Type::Check ? (e.value ? 1 : 0) : (ctl->Value == 1 ? 0 : 1);
  } else if (e.type == Event::Type::Click && ctl == &startScreen_->startButton) {  // "Inicia"
    platform_.setScreenPointer(ScreenPointer::Hourglass);
    // Destroys the start screen when it succeeds, and ctl with it; nothing may touch either
    // afterwards.
    openCockpit();
  } else if (e.type == Event::Type::Click && ctl == &startScreen_->quitButton) {  // "Sai do jogo"
    quit();
  }
}

void Program::quit() {
  if (observer_) observer_->quitting();
  // Every window goes at once; no close handler runs.
  running_ = false;
  aboutBox_.reset();
  controlPanel_.reset();
  cockpit_.reset();
  startScreen_.reset();
  // Inside a handler busy_ is set and runAsHandler reports settled on its way out; telling it here
  // too would report it twice.
  if (observer_ && !busy_) observer_->settled();
}

void Program::routeControlPanel(const Event& e) {
  // The about box is modal over the panel.
  if (!controlPanel_ || !controlPanel_->Form.Visible || aboutBox_) return;
  ControlPanel& f = *controlPanel_;
  if (isBackground(e)) {
    if (e.type == Event::Type::Click) {
      // openControlPanel disabled Form1; without this the cockpit would ignore keys and clicks
      // once the panel is gone.
      if (cockpit_) cockpit_->Form1.Enabled = true;
      closeControlPanel();
    } else if (e.type == Event::Type::MouseMove) {
      badgeLeft(f);
    }
    return;
  }
  Control* ctl = f.find(e.control, e.index);
  if (!takesInput(ctl)) return;
  if (e.type == Event::Type::MouseMove) {
    if (ctl == &f.aboutBadge) badgeHovered(f);
    return;
  }
  if (ctl == &f.fastModeBox && (e.type == Event::Type::Check || e.type == Event::Type::Click)) {
    int value = e.type == Event::Type::Check ? (e.value ? 1 : 0) : (ctl->Value == 1 ? 0 : 1);
    // A Check that repeats the present state stops here, so fastModeChanged runs only on a real
    // change: a Check with value 1 on a box at 1 does nothing.
    if (value == ctl->Value) return;
    ctl->Value = value;
    fastModeChanged(cockpit_.get(), value == 1);
    return;
  }
  if (e.type != Event::Type::Click) return;
  if (ctl == &f.helpButton) {
    showHelp(platform_);
  } else if (ctl == &f.finishButton) {  // "Finalizar"
    // closeCockpit does nothing without a cockpit, as when the game ended with the panel up, so
    // the start screen is asked for separately; asking twice only shows it again. The panel goes
    // last because f and ctl point into it.
    closeCockpit();
    openStartScreen();
    closeControlPanel();
  } else if (ctl == &f.aboutBadge) {
    openAbout();
  }
}

void Program::routeAbout(const Event& e) {
  if (!aboutBox_) return;
  AboutBox& a = *aboutBox_;
  if (e.type == Event::Type::Close) {
    closeAbout();
    return;
  }
  Control* ctl = isBackground(e) ? nullptr : a.find(e.control, e.index);
  // A link gains an underline, and the background or a Label1 line clears them; over the icon, the
  // title or the OK button they stay as they were.
  if (e.type == Event::Type::MouseMove) {
    if (ctl && std::string_view(ctl->name) == "lblWeb")
      ctl->font.underline = true;
    else if (!ctl || std::string_view(ctl->name) == "Label1")
      clearLinkUnderlines(a);
    return;
  }
  if (e.type != Event::Type::Click || !takesInput(ctl)) return;
  if (ctl == &a.okButton) {
    closeAbout();
  } else if (std::string_view(ctl->name) == "lblWeb") {
    // A quit while a box was up has closed the about box.
    if (openLink(platform_, a.linkTags, ctl->index) && aboutBox_) clearLinkUnderlines(*aboutBox_);
  }
}

// --- Window flow -----------------------------------------------------------

void Program::openStartScreen() {
  if (!running_) return;
  // An open start screen keeps its place and its hard mode box. A new one is centred: on a screen
  // 9035 high, the 4035 high form gets Top (9035 - 4035) / 2 = 2500.
  if (!startScreen_) {
    startScreen_.emplace();
    const ScreenSize s = platform_.screenSize();
    startScreen_->Form.Top = static_cast<float>((s.height - startScreen_->Form.Height) / 2);
    startScreen_->Form.Left = static_cast<float>((s.width - startScreen_->Form.Width) / 2);
  }
  startScreen_->Form.Visible = true;
}

void Program::openCockpit() {
  if (cockpit_) return;  // only one cockpit at a time
  // Read now, since the start screen is destroyed below.
  const bool hardMode = startScreen_ && startScreen_->hardModeBox.Value == 1;
  if (observer_) observer_->cockpitOpening(hardMode);
  cockpit_ = std::make_unique<Cockpit>(
      CockpitServices{platform_, random_, clock_, config_, vars_, static_cast<WindowFlow&>(*this)});
  // The game can end while loading; closeCockpit then drops the half-made cockpit and shows the
  // start screen, which is still open.
  try {
    loadCockpit(*cockpit_, hardMode);
  } catch (const GameEnded&) {
    closeCockpit();
    return;
  }
  // The load step ends by closing the start screen and restoring the pointer.
  startScreen_.reset();
  platform_.setScreenPointer(ScreenPointer::Default);
  cockpit_->Form1.Visible = true;
}

// Also the end of a game that throws GameEnded: the throw has unwound the handler by then, so it
// no longer uses the cockpit destroyed here. The observer is told last, when cockpit() is already
// null.
void Program::closeCockpit() {
  if (!cockpit_) return;
  cockpit_->timers.Timer2.disable();
  cockpit_.reset();  // controls and timers go with the window
  openStartScreen();
  if (observer_) observer_->cockpitClosed();
}

void Program::openControlPanel() {
  if (!controlPanel_) {
    controlPanel_.emplace();
    if (cockpit_) {
      controlPanel_->Form.Top = cockpit_->Form1.Top + 5220;
      controlPanel_->Form.Left = cockpit_->Form1.Left + 5685;
    }
    loadControlPanel(cockpit_.get(), *controlPanel_);
  }
  controlPanel_->Form.Visible = true;
  if (cockpit_) cockpit_->Form1.Enabled = false;
}

void Program::closeControlPanel() {
  aboutBox_.reset();
  controlPanel_.reset();
}

void Program::openAbout() {
  if (aboutBox_) return;
  aboutBox_.emplace();
  loadAbout(platform_, config_, *aboutBox_);
  aboutBox_->Form.Visible = true;
}

void Program::closeAbout() {
  aboutBox_.reset();
}

GameWindow* Program::openLeftOver(Window w) {
  if (w == Window::ControlPanel) {
    if (!controlPanel_) controlPanel_.emplace();
    controlPanel_->Form.Visible = true;
    return &*controlPanel_;
  }
  if (w == Window::About && controlPanel_) {
    openAbout();
    return &*aboutBox_;
  }
  return nullptr;
}

const GameWindow* Program::window(Window w) const {
  return const_cast<Program*>(this)->editableWindow(w);
}

// --- Time ------------------------------------------------------------------

std::optional<int64_t> Program::nextDue() const {
  if (!cockpit_) return std::nullopt;
  Timer* t = cockpit_->timers.nextDue();
  if (!t) return std::nullopt;
  return t->nextDue();
}

void Program::deliverDueTicks() {
  if (busy_) return;
  // Each late timer delivers one tick; a delivered timer is next due after now.
  bool told = false;
  while (cockpit_) {
    Timer* t = cockpit_->timers.nextDue();
    if (!t || *t->nextDue() > clock_.now()) break;
    if (observer_ && !told) observer_->ticksDue();
    told = true;
    // The id is copied and the timer rescheduled before the handler runs: a tick may end the game
    // and destroy the cockpit with its timers, leaving t dangling. The loop tests cockpit_ again
    // for the same reason.
    TimerId id = t->id();
    t->delivered(clock_.now());
    deliver(id);
  }
}

void Program::advanceTo(int64_t until) {
  // Each instant with ticks due is told once, as the real-time driver's wake
  // would be: the same ticks, in the same order, at that time.
  std::optional<int64_t> told;
  while (cockpit_ && !busy_) {
    Timer* t = cockpit_->timers.nextDue();
    if (!t || *t->nextDue() > until) break;
    int64_t due = *t->nextDue();
    // An overdue timer fires at the present time, as the clock is not set back. Going from 100 to
    // 400 with one timer due at 250, the clock stops at 250 for the tick and, if nothing more
    // falls due, ends at 400.
    if (due > clock_.now()) clock_.set(due);
    if (observer_ && told != clock_.now()) observer_->ticksDue();
    told = clock_.now();
    TimerId id = t->id();
    t->delivered(clock_.now());
    deliver(id);
  }
  if (until > clock_.now()) clock_.set(until);
}

}  // namespace velorim

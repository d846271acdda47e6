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

Program::Program(Platform& p, std::unique_ptr<RandomSource> source, ProgramConfig cfg)
    : platform(p), random(std::move(source)), config(std::move(cfg)) {
  registerSystemsHandlers(handlers);
  registerFlightHandlers(handlers);
  registerSwitchesHandlers(handlers);
  registerStarfieldHandlers(handlers);
  registerScreensHandlers(handlers);
}

Program::~Program() = default;

void Program::start() {
  openStartScreen();
}

bool Program::dispatch(const Event& e) {
  if (busy_ || !running) return false;
  if (observer_) observer_->eventAccepted(e);
  return runAsHandler([&] { route(e); });
}

void Program::deliver(TimerId id) {
  runAsHandler([&] { tick(id); });
}

void Program::route(const Event& e) {
  if (e.type == Event::Type::Tick) {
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
  if (!cockpit) return;
  if (CockpitHandler h = handlers.tickHandler(id)) h(*cockpit);
}

GameWindow* Program::window(Window w) {
  switch (w) {
    case Window::Cockpit:
      return cockpit.get();
    case Window::ControlPanel:
      return controlPanel ? &*controlPanel : nullptr;
    case Window::StartScreen:
      return startScreen ? &*startScreen : nullptr;
    case Window::About:
      return aboutBox ? &*aboutBox : nullptr;
  }
  return nullptr;
}

void Program::routeCockpit(const Event& e) {
  if (!cockpit || !cockpit->Form1.Visible || !cockpit->Form1.Enabled) return;
  Cockpit& c = *cockpit;
  switch (e.type) {
    case Event::Type::KeyDown:
      if (handlers.keyDown) handlers.keyDown(c, e.value);
      return;
    case Event::Type::KeyUp:
      if (handlers.keyUp) handlers.keyUp(c, e.value);
      return;
    case Event::Type::Help:
      // The same box as "Ajuda" on the control panel, over the cockpit.
      showHelp(*this);
      return;
    case Event::Type::Click: {
      if (isBackground(e)) return;
      Control* ctl = c.find(e.control, e.index);
      if (!takesInput(ctl)) return;
      if (ctl->kind == ControlKind::CheckBox) {
        ctl->Value = ctl->Value == 1 ? 0 : 1;
        return;
      }
      auto h = handlers.click.find(ctl->name);
      if (h != handlers.click.end()) h->second(c);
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
  if (!startScreen || !startScreen->Form.Visible || !startScreen->Form.Enabled) return;
  if (e.type != Event::Type::Click && e.type != Event::Type::Check) return;
  if (isBackground(e)) return;
  Control* ctl = startScreen->find(e.control, e.index);
  if (!takesInput(ctl)) return;
  if (ctl == &startScreen->hardModeBox) {
    ctl->Value = e.type == Event::Type::Check ? (e.value ? 1 : 0) : (ctl->Value == 1 ? 0 : 1);
  } else if (e.type == Event::Type::Click && ctl == &startScreen->startButton) {  // "Inicia"
    platform.setScreenPointer(ScreenPointer::Hourglass);
    openCockpit();
  } else if (e.type == Event::Type::Click && ctl == &startScreen->quitButton) {  // "Sai do jogo"
    quit();
  }
}

void Program::quit() {
  if (observer_) observer_->quitting();
  // Every window goes at once; no close handler runs.
  running = false;
  aboutBox.reset();
  controlPanel.reset();
  cockpit.reset();
  startScreen.reset();
  if (observer_ && !busy_) observer_->settled();
}

void Program::routeControlPanel(const Event& e) {
  if (!controlPanel || !controlPanel->Form.Visible || aboutBox) return;  // the about box is modal
  ControlPanel& f = *controlPanel;
  if (isBackground(e)) {
    if (e.type == Event::Type::Click) {
      if (cockpit) cockpit->Form1.Enabled = true;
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
    if (value == ctl->Value) return;
    ctl->Value = value;
    fastModeChanged(*this, value == 1);
    return;
  }
  if (e.type != Event::Type::Click) return;
  if (ctl == &f.helpButton) {
    showHelp(*this);
  } else if (ctl == &f.finishButton) {  // "Finalizar"
    closeCockpit();
    openStartScreen();
    closeControlPanel();
  } else if (ctl == &f.aboutBadge) {
    openAbout();
  }
}

void Program::routeAbout(const Event& e) {
  if (!aboutBox) return;
  AboutBox& a = *aboutBox;
  if (e.type == Event::Type::Close) {
    closeAbout();
    return;
  }
  Control* ctl = isBackground(e) ? nullptr : a.find(e.control, e.index);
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
    openLink(*this, ctl->index);
  }
}

// --- Window flow -----------------------------------------------------------

void Program::openStartScreen() {
  if (!running) return;
  if (!startScreen) {
    startScreen.emplace();
    const ScreenSize s = platform.screenSize();
    startScreen->Form.Top = static_cast<float>((s.height - startScreen->Form.Height) / 2);
    startScreen->Form.Left = static_cast<float>((s.width - startScreen->Form.Width) / 2);
  }
  startScreen->Form.Visible = true;
}

void Program::openCockpit() {
  if (cockpit) return;  // only one cockpit at a time
  const bool hardMode = startScreen && startScreen->hardModeBox.Value == 1;
  if (observer_) observer_->cockpitOpening(hardMode);
  cockpit = std::make_unique<Cockpit>(
      CockpitServices{platform, random, clock, config, vars, static_cast<WindowFlow&>(*this)});
  try {
    loadCockpit(*cockpit, hardMode);
  } catch (const GameEnded&) {
    closeCockpit();
    return;
  }
  // The load step ends by closing the start screen and restoring the pointer.
  startScreen.reset();
  platform.setScreenPointer(ScreenPointer::Default);
  cockpit->Form1.Visible = true;
}

void Program::closeCockpit() {
  if (!cockpit) return;
  cockpit->timers.Timer2.disable();
  cockpit.reset();  // controls and timers go with the window
  openStartScreen();
  if (observer_) observer_->cockpitClosed();
}

void Program::openControlPanel() {
  if (!controlPanel) {
    controlPanel.emplace();
    if (cockpit) {
      controlPanel->Form.Top = cockpit->Form1.Top + 5220;
      controlPanel->Form.Left = cockpit->Form1.Left + 5685;
    }
    loadControlPanel(*this, *controlPanel);
  }
  controlPanel->Form.Visible = true;
  if (cockpit) cockpit->Form1.Enabled = false;
}

void Program::closeControlPanel() {
  aboutBox.reset();
  controlPanel.reset();
}

void Program::openAbout() {
  if (aboutBox) return;
  aboutBox.emplace();
  loadAbout(*this, *aboutBox);
  aboutBox->Form.Visible = true;
}

void Program::closeAbout() {
  aboutBox.reset();
}

GameWindow* Program::openLeftOver(Window w) {
  if (w == Window::ControlPanel) {
    if (!controlPanel) controlPanel.emplace();
    controlPanel->Form.Visible = true;
    return &*controlPanel;
  }
  if (w == Window::About && controlPanel) {
    openAbout();
    return &*aboutBox;
  }
  return nullptr;
}

// --- Time ------------------------------------------------------------------

std::optional<int64_t> Program::nextDue() {
  if (!cockpit) return std::nullopt;
  Timer* t = cockpit->timers.nextDue();
  if (!t) return std::nullopt;
  return t->nextDue();
}

void Program::deliverDueTicks() {
  if (busy_) return;
  // Each late timer delivers one tick; a delivered timer is next due after now.
  bool told = false;
  while (cockpit) {
    Timer* t = cockpit->timers.nextDue();
    if (!t || *t->nextDue() > clock.now()) break;
    if (observer_ && !told) observer_->ticksDue();
    told = true;
    TimerId id = t->id();
    t->delivered(clock.now());
    deliver(id);
  }
}

void Program::advanceTo(int64_t until) {
  // Each instant with ticks due is told once, as the real-time driver's wake
  // would be: the same ticks, in the same order, at that time.
  std::optional<int64_t> told;
  while (cockpit && !busy_) {
    Timer* t = cockpit->timers.nextDue();
    if (!t || *t->nextDue() > until) break;
    int64_t due = *t->nextDue();
    if (due > clock.now()) clock.set(due);
    if (observer_ && told != clock.now()) observer_->ticksDue();
    told = clock.now();
    TimerId id = t->id();
    t->delivered(clock.now());
    deliver(id);
  }
  if (until > clock.now()) clock.set(until);
}

}  // namespace velorim

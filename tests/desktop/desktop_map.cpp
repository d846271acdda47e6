// velorim-desktop-map: where the game's windows put their controls, for the
// real-desktop tests that aim at them with the real pointer. It opens every
// window of the game on Qt's offscreen display platform, at the scale the real game
// chose (found from the start screen's width in pixels), and prints one line
// per window and per control:
//
//   window NAME WIDTH HEIGHT
//   control WINDOW NAME INDEX X Y WIDTH HEIGHT SHOWN TOOLTIP
//
// in pixels of the window's client area; SHOWN and TOOLTIP are 0 or 1. NAME is
// the core's designer name (Form3, Form1, Form2, frmAbout); what the front end
// adds to a window (the start screen's link) is listed by its object name.
//
//   velorim-desktop-map --start-width PIXELS
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/game/debrief_access.h"
#include "app/game/flight_log.h"
#include "app/game/form_window.h"
#include "app/game/game_config.h"
#include "app/game/shell.h"
#include "app/game/tooltips.h"
#include "core/screens/windows.h"
#include "support/headless.h"

namespace {

using namespace velorim;

void printWidget(const char* window, const QWidget* top, const QWidget* w, const std::string& name,
                 int index) {
  const QRect r(w->mapTo(top, QPoint()), w->size());
  std::printf("control %s %s %d %d %d %d %d %d %d\n", window, name.c_str(), index, r.x(), r.y(),
              r.width(), r.height(), w->isVisibleTo(top) ? 1 : 0, w->toolTip().isEmpty() ? 0 : 1);
}

void printWindow(game::GameShell& shell, Window id) {
  game::FormWindow* f = shell.window(id);
  const GameWindow* core = shell.program().window(id);
  if (!f || !core) {
    std::fprintf(stderr, "velorim-desktop-map: %s did not open\n", windowName(id));
    std::exit(1);
  }
  const char* name = windowName(id);
  std::printf("window %s %d %d\n", name, f->width(), f->height());
  core->forEach([&](const Control& c) {
    const QRect r = f->controlRect(c.name, c.index);
    if (r.isEmpty()) return;
    QWidget* widget = f->controlWidget(c.name, c.index);
    const bool tip = widget ? !widget->toolTip().isEmpty() : !game::tooltipFor(c).isEmpty();
    std::printf("control %s %s %d %d %d %d %d %d %d\n", name, c.name, c.index, r.x(), r.y(),
                r.width(), r.height(), c.Visible ? 1 : 0, tip ? 1 : 0);
  });
  // What the front end adds to a window of the core (the start screen's link).
  for (QWidget* w : f->findChildren<QWidget*>())
    if (!w->toolTip().isEmpty() && !w->objectName().isEmpty() &&
        !core->find(w->objectName().toStdString(), -1))
      printWidget(name, f, w, w->objectName().toStdString(), -1);
}

double scaleForStartWidth(int pixels) {
  const std::unique_ptr<GameWindow> start = designWindow(Window::StartScreen);
  for (int quarters = 2; quarters <= 32; ++quarters) {
    const game::Scale s{quarters / 4.0};
    if (s.size(start->form().Width, start->form().Height).width() == pixels) return s.factor;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int startWidth = 0;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--start-width") == 0) startWidth = std::atoi(argv[i + 1]);
  const double scale = scaleForStartWidth(startWidth);
  if (scale == 0) {
    std::fprintf(stderr,
                 "velorim-desktop-map: no scale of the game gives a start screen %d pixels wide\n"
                 "usage: velorim-desktop-map --start-width PIXELS\n",
                 startWidth);
    return 2;
  }
  int qtArgc = 1;
  support::HeadlessApplication app(qtArgc, argv);
  QTemporaryDir folder;
  game::FlightLog log(folder.path());

  game::ShellOptions o = support::headlessOptions(1);
  o.scale = scale;
  o.screen = QRect(0, 0, 16000, 9000);  // room for every window at any scale
  o.answerBoxes = true;
  auto shell = support::startShell(o);
  game::DebriefAccess debrief(*shell, log);
  std::printf("scale %g\n", scale);
  printWindow(*shell, Window::StartScreen);
  shell->dispatch(Event::click(Window::StartScreen, "Command1"));  // "Inicia"
  shell->advance(3000);                                            // the cockpit's load step
  printWindow(*shell, Window::Cockpit);
  shell->dispatch(Event::click(Window::Cockpit, "Command7"));  // "Controle Geral"
  printWindow(*shell, Window::ControlPanel);
  shell->dispatch(Event::click(Window::ControlPanel, "Image1"));  // the about box
  printWindow(*shell, Window::About);
  shell->dispatch(Event::click(Window::About, "cmdOK"));
  shell->dispatch(Event::click(Window::ControlPanel, "Command3"));  // "Finalizar"
  support::settle();

  support::endShell(shell);
  return 0;
}

#include "app/game/look_table.h"

#include <array>

#include "app/art/artwork.h"
#include "core/model/cockpit.h"

namespace velorim::game {

namespace {

constexpr Qt::WindowFlags kFixedNoButtons =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
// The control panel and the about box are dialogs rather than tool windows:
// Qt restacks a tool window before it maps it, and Weston's X window manager
// answers that by moving the window, and places utility windows by rules of
// its own. GameShell::create() keeps them over the game's windows.
constexpr Qt::WindowFlags kDialogNoButtons =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

ViewParts cockpitView(const GameWindow& w) {
  const Panel& p =
      static_cast<const CockpitWindow&>(w).panel;  // the cockpit's window is always one
  return {&p.view, &p.earthImage, &p.viewOverlay, &p.viewPixels, &p.surface};
}

// In the order of the windows.
const std::array<WindowLook, kWindowCount> kWindows = {{
    {
        .id = Window::StartScreen,
        .paintBackground = art::paintStartScreen,
        .backgroundKey = "start",
        .flags = kFixedNoButtons,
        .closeClicks = "Command2",    // "Sai do jogo"
        .defaultButton = "Command1",  // "Inicia"
    },
    {
        // In the task bar: while a game runs it is the game's only window,
        // and a player must be able to find it there.
        .id = Window::Cockpit,
        .paintBackground = art::paintCockpitBackground,
        .backgroundKey = "cockpit",
        .flags = kFixedNoButtons,
        // A space bar pressed before anything else belongs to the engine.
        .focusOnOpen = true,
        .view = cockpitView,
    },
    {
        .id = Window::ControlPanel,
        .paintBackground = art::paintControlPanel,
        .backgroundKey = "panel",
        .flags = kDialogNoButtons,
        .mouseMovesToGame = true,
        .keptOver = Window::Cockpit,
        .placedOn = Window::Cockpit,
    },
    {
        .id = Window::About,
        .paintBackground = art::paintAboutBackground,
        .backgroundKey = "about",
        .flags = kDialogNoButtons | Qt::WindowCloseButtonHint,
        .mouseMovesToGame = true,
        .keptOver = Window::ControlPanel,
        .modal = true,
        .closeBox = true,
        // OK is also the cancel button.
        .defaultButton = "cmdOK",
        .cancelButton = "cmdOK",
    },
}};

constexpr bool inWindowOrder() {
  for (size_t i = 0; i < kAllWindows.size(); ++i)
    if (kAllWindows[i] != static_cast<Window>(i)) return false;
  return true;
}
static_assert(inWindowOrder(), "kWindows is indexed by Window");

}  // namespace

const WindowLook& windowLook(Window w) {
  return kWindows[static_cast<size_t>(w)];
}

}  // namespace velorim::game

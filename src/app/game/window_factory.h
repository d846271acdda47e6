#pragma once
// The game's windows, each built over a window of the core: its controls
// from the core's description, its looks from the look table.
#include "core/panel/game_window.h"

namespace velorim::game {

class FormWindow;
class GameShell;

// A new window showing `core`, not yet shown.
FormWindow* makeWindow(GameShell& shell, const GameWindow& core);

}  // namespace velorim::game

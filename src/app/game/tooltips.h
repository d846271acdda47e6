#pragma once
// The help that shows under the mouse, for the controls whose captions do not
// explain themselves: one entry per control, keyed by window and designer
// name, as the look table is. The texts are the front end's own, not the
// game's; they show in the game's font at the game's scale.
#include <QString>
#include <span>

#include "app/game/look_table.h"
#include "core/panel/control.h"
#include "core/panel/game_window.h"

namespace velorim::game {

struct TooltipEntry {
  Window window;
  const char* name;
  int index;  // kAnyIndex: every element of a control array
  const char* text;
};

std::span<const TooltipEntry> tooltipEntries();

// The tooltip of a control, as rich text that wraps; empty when it has none.
QString tooltipFor(Window w, const Control& c);

}  // namespace velorim::game

#pragma once
// The help that shows under the mouse, for the controls whose captions do not
// explain themselves. The texts are part of each control's design (the
// core's Control::ToolTipText); they show in the player's language, in the
// game's font at the game's scale.
#include <QString>

#include "core/panel/control.h"

namespace velorim::game {

// The tooltip of a control, as rich text that wraps; empty when it has none.
QString tooltipFor(const Control& c);

}  // namespace velorim::game

#pragma once
// Settings the build gives the game, and the application set-up that the
// game, its tools and its tests share.
#include "core/screens/program.h"

namespace velorim::game {

// The about box's addresses (build settings) and the regional decimal separator.
ProgramConfig gameConfig(bool systemLocale);

// Style, fonts and icon: call once after the QApplication exists. keepStyle:
// the player chose a style (-style), which then replaces the game's Fusion.
void setUpApplication(bool keepStyle = false);

// Headless tools and tests run on Qt's offscreen display platform unless told otherwise,
// with a private runtime directory. Call before the QApplication exists.
void useOffscreenUnlessSet();

}  // namespace velorim::game

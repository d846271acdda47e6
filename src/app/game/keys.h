#pragma once
// Qt keys as the game's key codes (the Windows virtual-key numbers).
class QKeyEvent;

namespace velorim::game {

// 0 for a key the game has no code for.
int windowsKeyCode(const QKeyEvent& event);
int windowsKeyCode(int qtKey, bool keypad);

}  // namespace velorim::game

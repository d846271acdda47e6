#pragma once
// SIGTERM, SIGINT and SIGHUP (a desktop logging out, a terminal's Ctrl+C or hang-up) end
// the game as "Sai do jogo" does, on the GUI thread, instead of killing it mid-frame.
#include <QWidget>

namespace velorim::game {

class GameShell;

void quitOnSignals(GameShell& shell);

// A window of the game's destroyed by another program (`xdotool windowclose`, a desktop
// tearing it down) is the desktop's request to quit as well: without it the process
// would live on with no window to end it from. X11 only; elsewhere it does nothing.
void quitOnWindowDestroyed(GameShell& shell);

// What a window destroyed from outside was, by its native id as it is now. The toolkit
// destroys and recreates windows of its own (a tooltip's, each time it shows), and the
// notices of those name ids no window carries any longer: they are nothing of the game's.
enum class DestroyedWindow {
  NotOurs,
  GameWindow,   // one of the four windows of the game: the game ends
  OtherWindow,  // a box, the Diário de bordo, a file dialog: it closes as its close box would
};
DestroyedWindow classifyDestroyed(const GameShell& shell, WId id, QWidget** window = nullptr);
// Acts on such a notice, once the event loop is free: the game ends, or the other window
// closes. Returns what the window was.
DestroyedWindow windowDestroyed(GameShell& shell, WId id);

}  // namespace velorim::game

#pragma once
// SIGTERM, SIGINT and SIGHUP (a desktop logging out, a terminal's Ctrl+C or hang-up) end
// the game as "Sai do jogo" does, on the GUI thread, instead of killing it mid-frame.
namespace velorim::game {

class GameShell;

void quitOnSignals(GameShell& shell);

// A window of the game's destroyed by another program (`xdotool windowclose`, a desktop
// tearing it down) is the desktop's request to quit as well: without it the process
// would live on with no window to end it from. X11 only; elsewhere it does nothing.
void quitOnWindowDestroyed(GameShell& shell);

}  // namespace velorim::game

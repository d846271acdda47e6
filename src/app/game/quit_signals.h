#pragma once
// SIGTERM, SIGINT and SIGHUP (a desktop logging out, a terminal's Ctrl+C or hang-up) end
// the game as "Sai do jogo" does, on the GUI thread, instead of killing it mid-frame.
namespace velorim::game {

class GameShell;

void quitOnSignals(GameShell& shell);

}  // namespace velorim::game

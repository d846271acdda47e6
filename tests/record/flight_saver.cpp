// velorim-flight-saver FOLDER [--once]: keeps flights in the flight log of
// FOLDER the way the game does, one after the other (the atomicity test kills
// it while it writes), or a single one (the full-disk test). Each flight is a
// long docked game, some 300 KB, so that most of the time goes to writing.
#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>
#include <cstring>

#include "flight_log.h"
#include "recorded_game.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: velorim-flight-saver FOLDER [--once]\n");
    return 2;
  }
  const bool once = argc > 2 && std::strcmp(argv[2], "--once") == 0;
  velorim::record::testing::RecordedRun run(1);
  run.click(velorim::Window::StartScreen, "Command1");
  run.wait(20 * 3600 * 1000);  // docked, the alert lamp blinking
  run.program().quit();
  if (run.games.size() != 1) return 3;
  velorim::record::Recording flight = std::move(run.games[0].recording);
  velorim::game::FlightLog log(QString::fromLocal8Bit(argv[1]));
  std::printf("ready\n");
  std::fflush(stdout);
  for (int64_t i = 0;; ++i) {
    flight.startedAtMs = QDateTime::currentMSecsSinceEpoch() * 1000 + i;  // a name of its own
    velorim::game::keepFlight(log, flight);
    if (once) return 0;
  }
}

// velorim-fuzz-record-seeds OUTDIR: real recordings of a few short games, as
// the desktop game writes them, to seed velorim-fuzz-record: docked, a flight
// with burns and turns ended by "Finalizar", hard mode, a help box, a quit;
// and crafted ones that once went through: "Inicia" and one wake 2^42 ms,
// 10^9 ms or 30 days later, and wakes where nothing is due.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "record/format.h"
#include "support/crafted.h"
#include "support/recorded_game.h"

namespace {

using velorim::Window;
using velorim::record::testing::RecordedRun;

void finalizar(RecordedRun& run) {
  run.click(Window::Cockpit, "Command7");
  run.click(Window::ControlPanel, "Command3");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: velorim-fuzz-record-seeds OUTDIR\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  RecordedRun run(11);
  // Docked, then "Finalizar".
  run.click(Window::StartScreen, "Command1");
  run.wait(2000, 40);
  finalizar(run);
  // Ejected, a burn, a turn, a deflector shot, help read and closed.
  run.click(Window::StartScreen, "Command1");
  run.click(Window::Cockpit, "Command8");
  run.wait(1500, 30);
  run.press(32, 4);
  run.press(37, 2);
  run.click(Window::Cockpit, "Command13");
  run.wait(1000);
  run.click(Window::Cockpit, "Command7");
  run.click(Window::ControlPanel, "Command2");
  run.click(Window::ControlPanel, "Command3");
  // Hard mode, the log's button, then the program ends in flight.
  run.check(Window::StartScreen, "Check1", 1);
  run.click(Window::StartScreen, "Command1");
  run.click(Window::Cockpit, "Command8");
  run.click(Window::Cockpit, "Command6");
  run.wait(1200, 25);
  run.program().quit();
  namespace testing = velorim::record::testing;
  std::vector<std::pair<std::string, velorim::record::Recording>> seeds;
  for (const auto& game : run.games)
    seeds.emplace_back("game-" + std::to_string(seeds.size() + 1), game.recording);
  seeds.emplace_back("wake-2-42", testing::iniciaThenWake(velorim::record::kMaxClock));
  seeds.emplace_back("wake-1e9", testing::iniciaThenWake(1'000'000'000));
  seeds.emplace_back("wake-30-days", testing::iniciaThenWake(velorim::record::kMaxFlightMs));
  seeds.emplace_back("idle-wakes", testing::iniciaThenIdleWakes(200));
  for (const auto& [name, recording] : seeds) {
    std::ofstream f(out / (name + ".vlr"), std::ios::binary);
    f << velorim::record::encode(recording);
    if (!f) {
      std::cerr << "velorim-fuzz-record-seeds: cannot write in " << out << '\n';
      return 1;
    }
  }
  std::cout << "fuzz: " << seeds.size() << " recordings as seeds\n";
  return run.games.size() == 3 ? 0 : 1;
}

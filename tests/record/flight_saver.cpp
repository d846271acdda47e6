// velorim-flight-saver FOLDER [STEP]...: keeps flights in the flight log of
// FOLDER the way the game does, step by step, and says what became of each on
// standard output (the game's own lines go to standard error, as in the game).
// The full-disk tests run it on a small file system of its own.
//
//   loop         long flights one after the other, for ever (the atomicity
//                test kills it while it writes); "ready" once the flight is made
//   long         one long docked flight, some 300 KB
//   short        one short flight, a few KB
//   shorts:N     N short flights, each under a name of its own
//   wake:MS      a crafted flight: "Inicia", then one wake MS ms later
//   wakes:N:MS   a crafted flight: "Inicia", then N wakes MS ms apart
//   write-wake:MS:PATH, write-idle:BYTES:PATH
//                a crafted file written to PATH as it is, whatever the limits:
//                one wake MS ms after "Inicia", or BYTES of wakes where nothing is due
//   fill[:FREE]  the disk holding FOLDER filled up, FREE bytes left (0)
//   limit[:FREE] a file size limit of FREE bytes from now on (0), for where no
//                small file system can be had: every write past it fails
//   export-recording:PATH, export-charts:PATH
//                the newest flight exported as the debrief window does
//   list[:DIR]   every file of FOLDER (or DIR): name, size, and whether it loads
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "app/game/debrief_window.h"
#include "app/game/flight_log.h"
#include "support/crafted.h"
#include "support/recorded_game.h"

namespace {

using velorim::record::Recording;
using velorim::record::testing::RecordedRun;

Recording flight(int64_t docked) {
  RecordedRun run(1);
  run.click(velorim::Window::StartScreen, "Command1");
  run.wait(docked);  // docked, the alert lamp blinking
  run.program().quit();
  return std::move(run.games.at(0).recording);
}

int64_t names = 0;

// A name of its own for each flight, as the game names them: the wall clock,
// a millisecond on for each flight kept.
QString keep(velorim::game::FlightLog& log, Recording r) {
  r.startedAtMs = QDateTime::currentMSecsSinceEpoch() + names++;
  return velorim::game::keepFlight(log, r);
}

void say(const std::string& step, const QString& what) {
  std::printf("%s: %s\n", step.c_str(), what.toUtf8().constData());
  std::fflush(stdout);
}

// Fills the file system of `folder` with a file beside it, leaving `free` bytes.
bool fill(const QString& folder, long free) {
  QDir().mkpath(folder);
  const QByteArray path = QFile::encodeName(folder + "/../filler");
  std::FILE* f = std::fopen(path.constData(), "wb");
  if (!f) return false;
  static char block[65536];
  std::setvbuf(f, nullptr, _IONBF, 0);
  while (std::fwrite(block, 1, sizeof block, f) == sizeof block) {
  }
  while (std::fwrite(block, 1, 1, f) == 1) {
  }
  const long size = std::ftell(f);
  std::fclose(f);
  return free == 0 || ::truncate(path.constData(), std::max(0L, size - free)) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: velorim-flight-saver FOLDER [STEP]...\n");
    return 2;
  }
  // Standard error holds the game's lines only: no word from Qt about a
  // missing runtime folder.
  QTemporaryDir runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  QApplication app(argc, argv);
  std::signal(SIGXFSZ, SIG_IGN);  // a write past the file size limit fails instead
  const QString folder = QString::fromLocal8Bit(argv[1]);
  velorim::game::FlightLog log(folder);
  std::optional<Recording> longFlight, shortFlight;
  const auto get = [](std::optional<Recording>& slot, int64_t docked) -> const Recording& {
    if (!slot) slot = flight(docked);
    return *slot;
  };
  for (int i = 2; i < argc; ++i) {
    const std::string step = argv[i];
    const std::string name = step.substr(0, step.find(':'));
    const std::string arg =
        step.find(':') == std::string::npos ? "" : step.substr(step.find(':') + 1);
    const auto kept = [&](const QString& path) {
      say(step, path.isEmpty() ? QStringLiteral("not kept") : "kept " + QFileInfo(path).fileName());
    };
    if (name == "loop") {
      const Recording& r = get(longFlight, 20 * 3600 * 1000);
      say(step, "ready");
      for (;;) keep(log, r);
    } else if (name == "long") {
      kept(keep(log, get(longFlight, 20 * 3600 * 1000)));
    } else if (name == "short") {
      kept(keep(log, get(shortFlight, 2000)));
    } else if (name == "shorts") {
      int done = 0;
      const int n = std::stoi(arg);
      for (int k = 0; k < n; ++k) done += !keep(log, get(shortFlight, 2000)).isEmpty();
      say(step, QStringLiteral("kept %1 of %2").arg(done).arg(n));
    } else if (name == "wake") {
      kept(keep(log, velorim::record::testing::iniciaThenWake(std::stoll(arg))));
    } else if (name == "wakes") {
      const size_t n = std::stoul(arg);
      const int64_t every = std::stoll(arg.substr(arg.find(':') + 1));
      Recording r = velorim::record::testing::iniciaOnly();
      for (size_t k = 1; k <= n; ++k)
        r.inputs.push_back(
            {r.startClock + every * static_cast<int64_t>(k), velorim::record::InputKind::Wake, 0});
      kept(keep(log, std::move(r)));
    } else if (name == "write-wake" || name == "write-idle") {
      // Written as a crafted file is, past the log and its limits.
      const std::string to = arg.substr(arg.find(':') + 1);
      const std::string bytes =
          name == "write-wake"
              ? velorim::record::encode(velorim::record::testing::iniciaThenWake(std::stoll(arg)))
              : velorim::record::testing::idleWakesFile(std::stoul(arg));
      std::FILE* f = std::fopen(to.c_str(), "wb");
      const bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
      if (f) std::fclose(f);
      say(step, ok ? QStringLiteral("written") : QStringLiteral("cannot write"));
    } else if (name == "fill") {
      say(step, fill(folder, arg.empty() ? 0 : std::stol(arg)) ? "full" : "cannot fill");
    } else if (name == "limit") {
      const rlim_t bytes = arg.empty() ? 0 : std::stoul(arg);
      const rlimit limit{bytes, bytes};
      say(step, ::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? "limited" : "cannot limit");
    } else if (name == "export-recording" || name == "export-charts") {
      velorim::game::DebriefWindow window(log, 1);
      window.reload();
      QString error;
      const QString path = QString::fromStdString(arg);
      const bool ok = name == "export-recording" ? window.exportRecording(path, &error)
                                                 : window.exportCharts(path, &error);
      say(step, ok ? QStringLiteral("written") : "failed: " + error);
    } else if (name == "list") {
      const QString where = arg.empty() ? folder : QString::fromStdString(arg);
      for (const QString& file :
           QDir(where).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        const auto loaded = velorim::game::loadFlight(where + '/' + file);
        const auto* e = std::get_if<velorim::record::LoadError>(&loaded);
        say(step, QStringLiteral("%1 %2 %3")
                      .arg(file)
                      .arg(QFileInfo(where + '/' + file).size())
                      .arg(e ? QString::fromStdString(e->english()) : QStringLiteral("whole")));
      }
    } else {
      std::fprintf(stderr, "velorim-flight-saver: unknown step %s\n", step.c_str());
      return 2;
    }
  }
  return 0;
}

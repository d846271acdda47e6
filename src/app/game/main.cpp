// Velorim: the desktop game.
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/game/command_line.h"
#include "app/game/debrief_access.h"
#include "app/game/display_platform.h"
#include "app/game/flight_log.h"
#include "app/game/form_window.h"
#include "app/game/game_config.h"
#include "app/game/language.h"
#include "app/game/manual_access.h"
#include "app/game/quit_signals.h"
#include "app/game/replay_driver.h"
#include "app/game/shell.h"
#include "app/game/toolkit_language.h"

namespace {

// This process's peak resident memory (KiB). The benchmark's own figure for a
// child would count the benchmark: Linux carries the spawning process's peak
// over an exec.
long peakResidentKb() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

// The start-up benchmark: with VELORIM_QUIT_AFTER_FIRST_PAINT set, the game
// prints when the start screen was first painted (steady clock, ns) and its
// peak resident memory, and quits.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(velorim::game::GameShell& shell) : shell_(shell) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched == shell_.window(velorim::Window::StartScreen)) {
      qApp->removeEventFilter(this);
      QTimer::singleShot(0, qApp, [] {  // once the paint is done
        std::printf(
            "first paint %lld peak %ld\n",
            static_cast<long long>(std::chrono::steady_clock::now().time_since_epoch().count()),
            peakResidentKb());
        std::fflush(stdout);
        QCoreApplication::quit();
      });
    }
    return false;
  }

 private:
  velorim::game::GameShell& shell_;
};

}  // namespace

int main(int argc, char** argv) {
  // Read before QApplication, which needs a display: --help and --version do not.
  velorim::game::CommandLine line = velorim::game::parseCommandLine(argc, argv);
  {
    // The desktop's language, or --language's: the help and the errors speak it
    // already (a wrong command line, the desktop's).
    using velorim::game::CommandLine;
    const bool wrong = line.action == CommandLine::Action::Error;
    velorim::game::LanguageChoice language =
        velorim::game::chooseLanguage(wrong ? std::nullopt : line.language);
    if (!language.error.isEmpty()) {
      line.action = CommandLine::Action::Error;
      line.errorPattern = velorim::game::kUnknownLanguage;
      line.errorArgs = {*line.language,
                        velorim::game::gameLanguages().join(QStringLiteral(", ")).toStdString()};
      language = velorim::game::chooseLanguage(std::nullopt);
    }
    if (!velorim::game::useLanguage(language.code))
      std::fprintf(stderr, "velorim: the catalogue of '%s' cannot be read\n",
                   qPrintable(language.code));
    line.languageNote = velorim::game::languageNote(language).toStdString();
  }
  if (const auto status = velorim::game::answerCommandLine(line, stdout, stderr)) return *status;
  velorim::game::chooseDisplayPlatform(argc, argv);  // XWayland first on a Wayland desktop
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("velorim"));
  QGuiApplication::setDesktopFileName(QStringLiteral(VELORIM_APP_ID));
  velorim::game::setUpApplication(line.qtStyle);
  velorim::game::installLanguage();  // the game's texts and the toolkit's, in its language
  // The game decides when it ends ("Sai do jogo"), not the last window.
  QApplication::setQuitOnLastWindowClosed(false);

  velorim::game::ShellOptions options;
  options.config = velorim::game::gameConfig(true);
  if (line.replay)  // the name's bytes as given, UTF-8 or not
    return velorim::game::playRecording(
        velorim::game::decodeFileName(QByteArray::fromStdString(*line.replay)), options);

  // Every game is kept in the flight log; the debrief shows them.
  velorim::game::FlightLog log;
  velorim::game::GameRecording recording(log);
  options.platformLayer = [&recording](velorim::Platform& inner) -> velorim::Platform& {
    return recording.layer(inner);
  };
  velorim::game::GameShell shell(options);
  recording.attach(shell);
  velorim::game::DebriefAccess debrief(shell, log);
  velorim::game::ManualAccess manual(shell);  // after the shell: F3 never reaches the game
  QObject::connect(&recording, &velorim::game::GameRecording::saved, &debrief,
                   &velorim::game::DebriefAccess::flightSaved);
  QObject::connect(
      &recording, &velorim::game::GameRecording::saveFailed, &shell,
      [&shell](const QString& reason) { velorim::game::showSaveFailure(shell, reason); });
  QObject::connect(&shell, &velorim::game::GameShell::quitRequested, &app, &QApplication::quit,
                   Qt::QueuedConnection);
  velorim::game::quitOnSignals(shell);
  velorim::game::quitOnWindowDestroyed(shell);
  FirstPaint firstPaint(shell);
  if (qEnvironmentVariableIsSet("VELORIM_QUIT_AFTER_FIRST_PAINT"))
    app.installEventFilter(&firstPaint);
  shell.start();
  const int status = QApplication::exec();
  recording.programEnding(shell);  // a game still in flight is kept, ended as a quit
  return status;
}

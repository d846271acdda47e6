// velorim-debrief-shot OUT_DIR [SCALE]: pictures of the debrief ("Diário de
// bordo") on a log of sample flights, as the player sees it, for the docs and
// for looking at it at any scale: debrief.png (the window) and
// debrief-link.png (the start screen with its link).
#include <QDir>
#include <cstdio>
#include <cstdlib>

#include "app/game/debrief_access.h"
#include "app/game/debrief_window.h"
#include "app/game/form_window.h"
#include "app/game/language.h"
#include "record_support.h"
#include "support/headless.h"

int main(int argc, char** argv) {
  velorim::support::HeadlessApplication app(argc, argv);
  // The desktop's language, as the game takes it (LANGUAGE=en for English pictures).
  velorim::game::useLanguage(velorim::game::chooseLanguage(std::nullopt).code);
  velorim::game::installLanguage();
  if (argc < 2) {
    std::fprintf(stderr, "usage: velorim-debrief-shot OUT_DIR [SCALE]\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  const double scale = argc > 2 ? std::atof(argv[2]) : 1.0;
  if (!(scale >= 0.5 && scale <= 8)) {
    std::fprintf(stderr, "velorim-debrief-shot: SCALE is a number from 0.5 to 8\n");
    return 2;
  }
  velorim::record::testing::SampleLog sample;
  // The gentlest re-entry, as a player would look at it.
  velorim::game::DebriefWindow window(sample.log, scale);
  window.reload();
  window.select(window.flights().front().file);
  window.show();
  velorim::support::settle();
  bool ok = window.grab().save(out.filePath(QStringLiteral("debrief.png")));

  velorim::game::ShellOptions options = velorim::support::headlessOptions(1);
  options.scale = scale;
  auto shell = velorim::support::startShell(options);
  velorim::game::DebriefAccess access(*shell, sample.log);
  velorim::support::settle();
  ok = ok && shell->window(velorim::Window::StartScreen)
                 ->grab()
                 .save(out.filePath(QStringLiteral("debrief-link.png")));
  velorim::support::endShell(shell);
  return ok ? 0 : 1;
}

// velorim-manual-shot: the flight manual's window, drawn offscreen, saved as
// a PNG. For docs/manual*.png and for looking at a language or a scale.
#include <QImage>
#include <QStringList>
#include <cstdio>

#include "app/game/language.h"
#include "app/game/manual_window.h"
#include "support/headless.h"

int main(int argc, char** argv) {
  velorim::support::HeadlessApplication app(argc, argv);
  double scale = 1;
  QString language = QStringLiteral("pt_BR"), out;
  int page = 0;
  const QStringList args = QApplication::arguments();
  for (int i = 1; i < args.size(); ++i) {
    const bool more = i + 1 < args.size();
    if (args[i] == QLatin1String("--scale") && more)
      scale = args[++i].toDouble();
    else if (args[i] == QLatin1String("--language") && more)
      language = args[++i];
    else if (args[i] == QLatin1String("--page") && more)
      page = args[++i].toInt();
    else
      out = args[i];
  }
  if (out.isEmpty() || scale < 0.5 || scale > 8) {
    std::fprintf(stderr,
                 "usage: velorim-manual-shot [--scale F] [--language L] [--page N] OUT.png\n");
    return 2;
  }
  // The game in that language too: the manual's pictures are its windows.
  if (velorim::game::gameLanguages().contains(language)) {
    velorim::game::useLanguage(language);
    velorim::game::installLanguage();
  }
  velorim::game::ManualWindow window{QLocale(language), scale};
  if (!window.content().ok()) {
    std::fprintf(stderr, "velorim-manual-shot: %s\n", qPrintable(window.content().error));
    return 1;
  }
  window.show();
  window.showPage(page);
  QApplication::processEvents();
  if (!window.grab().toImage().save(out)) {
    std::fprintf(stderr, "velorim-manual-shot: cannot write %s\n", qPrintable(out));
    return 1;
  }
  return 0;
}

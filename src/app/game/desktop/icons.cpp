// velorim-icons: renders the program icon into a hicolor icon tree at build time.
//   velorim-icons OUTDIR APP_ID  ->  OUTDIR/hicolor/NxN/apps/APP_ID.png
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "artwork.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: velorim-icons OUTDIR APP_ID\n");
    return 2;
  }
  // A build step: no display needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString out = QString::fromLocal8Bit(argv[1]);
  const QString id = QString::fromLocal8Bit(argv[2]);
  for (int size : velorim::art::kIconSizes) {
    const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(out).arg(size);
    const QString file = QStringLiteral("%1/%2.png").arg(dir, id);
    const QImage icon = velorim::art::programIcon(size);
    if (!QDir().mkpath(dir) || icon.isNull() || !icon.save(file)) {
      std::fprintf(stderr, "velorim-icons: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}

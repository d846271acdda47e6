// velorim-icons: renders the program icon into a hicolor icon tree at build time.
//   velorim-icons OUTDIR APP_ID  ->  OUTDIR/hicolor/NxN/apps/APP_ID.png
//                                    OUTDIR/hicolor/scalable/apps/APP_ID.svg
#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cstdio>

#include "app/art/artwork.h"

namespace {

// The scalable icon: the largest design, drawn by the same code as the PNG sizes.
// Its view of the Earth is a raster, made at twice the design size so that it
// stays sharp up to 512 pixels.
bool writeSvg(const QString& file) {
  const int size = velorim::art::kIconSizes.back();
  QBuffer svg;
  QSvgGenerator generator;
  generator.setOutputDevice(&svg);
  generator.setSize(QSize(size, size));
  generator.setViewBox(QRect(0, 0, size, size));
  generator.setTitle(QStringLiteral("Velorim"));
  generator.setDescription(QStringLiteral("The Velorim escape pod re-entering over the Earth"));
  QPainter p;
  if (!p.begin(&generator)) return false;
  velorim::art::paintProgramIcon(p, size, size * 2);
  if (!p.end()) return false;
  QSaveFile out(file);  // a failed build step leaves no half-written icon
  return out.open(QIODevice::WriteOnly) && out.write(svg.data()) == svg.data().size() &&
         out.commit();
}

}  // namespace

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
  const QString dir = QStringLiteral("%1/hicolor/scalable/apps").arg(out);
  const QString file = QStringLiteral("%1/%2.svg").arg(dir, id);
  if (!QDir().mkpath(dir) || !writeSvg(file)) {
    std::fprintf(stderr, "velorim-icons: cannot write %s\n", qPrintable(file));
    return 1;
  }
  return 0;
}

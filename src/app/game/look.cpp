/*
 * Hands each picture request on to the artwork library, so callers need only look.h; the icon set
 * alone is put together here, from embedded PNG files.
 */
#include "app/game/look.h"

#include "app/art/artwork.h"

namespace velorim::game::look {

void paintCockpit(QPainter& p) {
  art::paintCockpitBackground(p);
}
void paintStartScreen(QPainter& p) {
  art::paintStartScreen(p);
}
void paintControlPanel(QPainter& p) {
  art::paintControlPanel(p);
}
void paintBadge(QPainter& p, const QRectF& r, bool bright) {
  art::paintBadge(p, r, bright);
}
QImage earth(const QSize& pixels, const std::atomic<bool>* stop) {
  return art::earthImage(pixels, stop);
}
QImage icon(int size) {
  return art::programIcon(size);
}
QIcon iconSet() {
  // Made at build time by the same drawing code (desktop/icons.cpp) and embedded.
  QIcon icon;
  // The single arg() fills both %1 marks: a size of 32 would name 32x32.png.
  for (int size : art::kIconSizes)
    icon.addFile(QStringLiteral(":/window-icon/%1x%1.png").arg(size), QSize(size, size));
  return icon;
}

}  // namespace velorim::game::look

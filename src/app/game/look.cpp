#include "look.h"

#include "artwork.h"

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
  return art::programIconSet();
}

}  // namespace velorim::game::look

#include "look.h"

#include <algorithm>

#include <QPainterPath>
#include <QRadialGradient>

#ifdef VELORIM_HAVE_ART
#include "artwork.h"
#endif

namespace velorim::game::look {

#ifdef VELORIM_HAVE_ART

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
QImage earth(const QSize& pixels) {
  return art::earthImage(pixels);
}
QImage icon(int size) {
  return art::programIcon(size);
}
QIcon iconSet() {
  return art::programIconSet();
}

#else

void paintCockpit(QPainter&) {}
void paintStartScreen(QPainter&) {}
void paintControlPanel(QPainter&) {}

void paintBadge(QPainter& p, const QRectF& r, bool bright) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(bright ? QColor(250, 210, 90) : QColor(120, 100, 60));
  p.drawEllipse(
      r.adjusted(r.width() * 0.05, r.height() * 0.05, -r.width() * 0.05, -r.height() * 0.05));
  p.restore();
}

QImage earth(const QSize& pixels) {
  QImage img(pixels, QImage::Format_RGB32);
  img.fill(Qt::black);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double d = std::min(pixels.width(), pixels.height()) * 0.95;
  const QRectF disc((pixels.width() - d) / 2, (pixels.height() - d) / 2, d, d);
  QRadialGradient g(disc.center() - QPointF(d * 0.15, d * 0.15), d * 0.7);
  g.setColorAt(0, QColor(90, 150, 220));
  g.setColorAt(1, QColor(10, 30, 80));
  p.setBrush(g);
  p.setPen(Qt::NoPen);
  p.drawEllipse(disc);
  return img;
}

QImage icon(int size) {
  QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  paintBadge(p, QRectF(0, 0, size, size), true);
  return img;
}

QIcon iconSet() {
  QIcon set;
  for (int s : {16, 32, 48, 64, 128, 256}) set.addPixmap(QPixmap::fromImage(icon(s)));
  return set;
}

#endif

}  // namespace velorim::game::look

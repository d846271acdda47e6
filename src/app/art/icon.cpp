// The program icon: the pod re-entering over a patch of the Earth, seen through a porthole.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainterPath>
#include <QRadialGradient>

#include "app/art/artwork.h"
#include "app/art/globe.h"
#include "app/art/pod.h"

namespace velorim::art {

namespace {

// The view through the porthole, `pixels` wide, for an icon `size` wide: stars,
// then the curve of the Earth.
QImage portholeView(int size, int pixels) {
  const double s = pixels;
  QImage view(pixels, pixels, QImage::Format_RGB32);
  view.fill(QColor(2, 4, 12));
  if (size >= 32) {
    std::uint32_t seed = 99;
    const auto next = [&seed] {
      seed = seed * 1664525u + 1013904223u;
      return (seed >> 8) / double(1u << 24);
    };
    QPainter sp(&view);
    sp.setRenderHint(QPainter::Antialiasing);
    sp.setPen(Qt::NoPen);
    for (int i = 0; i < 24; ++i) {
      const QPointF at(next() * s, next() * s * 0.55);
      const double b = next();
      sp.setBrush(QColor(255, 255, 255, 80 + int(170 * b)));
      sp.drawEllipse(at, s * (0.004 + 0.006 * b), s * (0.004 + 0.006 * b));
    }
  }
  globe::View g;
  g.radius = s * 1.35;
  g.cx = s * 0.38;
  g.cy = s * 0.56 + g.radius;
  g.sunX = 0.2;
  g.sunY = 0.75;
  g.sunZ = 0.62;
  g.glow = 1.6;
  globe::render(view, g);
  return view;
}

}  // namespace

QImage programIcon(int size) {
  if (size <= 0) return {};
  QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  paintProgramIcon(p, size, size);
  p.end();
  return img;
}

void paintProgramIcon(QPainter& p, int size, int viewPixels) {
  const double s = size;
  const QImage view = portholeView(size, viewPixels);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QPointF c(s / 2, s / 2);
  const double outer = s * 0.49;
  const double ring = std::max(1.2, s * (size <= 24 ? 0.07 : 0.06));
  const double inner = outer - ring;

  QPainterPath window;
  window.addEllipse(c, inner, inner);
  p.save();
  p.setClipPath(window);
  if (p.paintEngine()->type() == QPaintEngine::SVG) {
    // Qt's SVG generator ignores clipping: for the scalable icon the view is cut
    // to the porthole in its own pixels (the pod stays inside the ring anyway).
    QImage cut(view.size(), QImage::Format_ARGB32_Premultiplied);
    cut.fill(Qt::transparent);
    const double k = double(viewPixels) / size;
    QPainter vp(&cut);
    vp.setRenderHint(QPainter::Antialiasing);
    vp.setPen(Qt::NoPen);
    vp.setBrush(view);
    vp.drawEllipse(c * k, inner * k, inner * k);
    vp.end();
    p.drawImage(QRectF(0, 0, s, s), cut);
  } else {
    p.drawImage(QRectF(0, 0, s, s), view);
  }

  // The pod, heat shield first towards the Earth, with the glow of re-entry.
  p.translate(s * 0.53, s * 0.38);
  p.rotate(-30);
  const double len = s * (size <= 24 ? 0.74 : 0.58);
  // Plasma glow off the heat shield, which leads the way down.
  QRadialGradient heat(QPointF(0, 0), len * 0.45);
  heat.setColorAt(0, QColor(255, 250, 220, 255));
  heat.setColorAt(0.3, QColor(255, 190, 70, 230));
  heat.setColorAt(0.65, QColor(255, 90, 10, 110));
  heat.setColorAt(1, QColor(255, 60, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(heat);
  p.save();
  p.translate(-len * 0.43, 0);
  p.scale(0.5, 1);
  p.drawEllipse(QPointF(0, 0), len * 0.45, len * 0.45);
  p.restore();
  pod::paintSide(p, QRectF(-len / 2, -len * 0.36, len, len * 0.72),
                 size <= 32   ? 0
                 : size <= 64 ? 1
                              : 2);
  p.restore();

  // Porthole ring.
  QLinearGradient metal(c.x() - outer, c.y() - outer, c.x() + outer, c.y() + outer);
  metal.setColorAt(0, QColor(236, 238, 242));
  metal.setColorAt(0.5, QColor(130, 136, 146));
  metal.setColorAt(1, QColor(56, 60, 68));
  QPainterPath ringPath;
  ringPath.addEllipse(c, outer, outer);
  ringPath.addEllipse(c, inner, inner);
  p.setPen(QPen(QColor(20, 22, 28), std::max(0.6, s * 0.012)));
  p.setBrush(metal);
  p.drawPath(ringPath);
  if (size >= 48) {
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 8; ++k) {
      const double a = (k + 0.5) * 3.14159265358979 / 4;
      const QPointF b = c + QPointF(std::cos(a), std::sin(a)) * (inner + ring / 2);
      QRadialGradient bolt(b - QPointF(ring * 0.1, ring * 0.1), ring * 0.3);
      bolt.setColorAt(0, QColor(250, 250, 252));
      bolt.setColorAt(1, QColor(70, 74, 82));
      p.setBrush(bolt);
      p.drawEllipse(b, ring * 0.22, ring * 0.22);
    }
  }
  // Glass sheen.
  QRadialGradient sheen(c - QPointF(inner * 0.45, inner * 0.55), inner * 0.8);
  sheen.setColorAt(0, QColor(255, 255, 255, 60));
  sheen.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(sheen);
  p.drawPath(window);
  p.restore();
}

QIcon programIconSet() {
  QIcon icon;
  for (int size : kIconSizes) icon.addPixmap(QPixmap::fromImage(programIcon(size)));
  return icon;
}

}  // namespace velorim::art

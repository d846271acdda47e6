#include "app/art/pod.h"

#include <algorithm>

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

namespace velorim::art::pod {
namespace {

// Local shape coordinates: x from -10 (engine bell) to 96 (antenna tip), y from -38 to 38.
constexpr double kLeft = -7, kRight = 96, kHalf = 38;

// Half height of the cone at x, between its shoulder (x 16) and the tunnel (x 64).
double coneHalf(double x) {
  return 35.5 - (x - 16) * 20.5 / 48;
}

QLinearGradient foil(double top, double bottom) {
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0.00, QColor(120, 78, 18));
  g.setColorAt(0.10, QColor(232, 186, 76));
  g.setColorAt(0.22, QColor(255, 240, 170));
  g.setColorAt(0.34, QColor(226, 172, 62));
  g.setColorAt(0.55, QColor(182, 128, 38));
  g.setColorAt(0.80, QColor(118, 76, 18));
  g.setColorAt(1.00, QColor(70, 42, 10));
  return g;
}

QLinearGradient steel(double top, double bottom) {
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0.0, QColor(80, 84, 90));
  g.setColorAt(0.25, QColor(200, 204, 210));
  g.setColorAt(0.5, QColor(150, 154, 160));
  g.setColorAt(1.0, QColor(50, 52, 58));
  return g;
}

// The parts, in shape units, each over the ones before it.

// The engine bell, behind the heat shield.
void paintBell(QPainter& p, int detail, double hair) {
  QPainterPath bell;
  bell.moveTo(2, -5);
  bell.cubicTo(-2, -5.5, -5, -8, -7, -10);
  bell.lineTo(-7, 10);
  bell.cubicTo(-5, 8, -2, 5.5, 2, 5);
  bell.closeSubpath();
  p.setPen(QPen(QColor(20, 20, 22), hair));
  p.setBrush(steel(-13, 13));
  p.drawPath(bell);
  if (detail >= 1) {
    p.setPen(QPen(QColor(40, 40, 44, 160), hair));
    p.drawLine(QPointF(-7, -10), QPointF(-7, 10));
  }
}

// The ablative heat shield, a shallow dish at the back; returns its outline.
QPainterPath paintShield(QPainter& p, double hair) {
  QPainterPath shield;
  shield.moveTo(7, -kHalf);
  shield.cubicTo(2, -28, 0, -12, 0, 0);
  shield.cubicTo(0, 12, 2, 28, 7, kHalf);
  shield.lineTo(10, kHalf);
  shield.lineTo(10, -kHalf);
  shield.closeSubpath();
  QLinearGradient sg(0, -kHalf, 0, kHalf);
  sg.setColorAt(0, QColor(120, 82, 52));
  sg.setColorAt(0.3, QColor(92, 60, 38));
  sg.setColorAt(1, QColor(38, 24, 16));
  p.setPen(QPen(QColor(25, 16, 10), hair));
  p.setBrush(sg);
  p.drawPath(shield);
  return shield;
}

// The conical crew section, rounded at the shoulder; returns its outline.
QPainterPath paintCone(QPainter& p, double hair) {
  QPainterPath body;
  body.moveTo(8, -kHalf);
  body.cubicTo(10, -kHalf - 1.2, 13, -kHalf, 16, -35.5);
  body.lineTo(64, -15);
  body.lineTo(64, 15);
  body.lineTo(16, 35.5);
  body.cubicTo(13, kHalf, 10, kHalf + 1.2, 8, kHalf);
  body.closeSubpath();
  p.setPen(QPen(QColor(60, 38, 8), hair));
  p.setBrush(foil(-kHalf, kHalf));
  p.drawPath(body);
  return body;
}

// Crinkles in the foil: faint facets that catch the light.
void paintCrinkles(QPainter& p, const QPainterPath& cone) {
  p.save();
  p.setClipPath(cone);
  p.setPen(Qt::NoPen);
  const QPointF facets[][3] = {
      {{14, -30}, {24, -34}, {22, -22}}, {{30, -24}, {40, -26}, {34, -14}},
      {{18, 8}, {28, 4}, {26, 20}},      {{42, 2}, {52, -4}, {50, 10}},
      {{36, 16}, {46, 12}, {44, 22}},    {{12, -6}, {20, -12}, {22, 2}},
      {{48, -18}, {58, -16}, {54, -8}},  {{24, 24}, {34, 22}, {30, 30}},
  };
  int i = 0;
  for (const auto& f : facets) {
    p.setBrush((i++ % 2) ? QColor(255, 250, 210, 46) : QColor(60, 30, 0, 40));
    p.drawPolygon(f, 3);
  }
  p.restore();
}

// Panel seams across the cone.
void paintSeams(QPainter& p, double hair) {
  p.setPen(QPen(QColor(80, 50, 10, 150), hair));
  for (double x : {22.0, 36.0, 50.0}) {
    const double h = coneHalf(x);
    p.drawLine(QPointF(x, -h + 0.6), QPointF(x, h - 0.6));
  }
}

// The window, with the glint of the cabin light.
void paintWindow(QPainter& p, int detail) {
  QPainterPath win;
  win.addRoundedRect(QRectF(30, -17, 12, 11), 3, 3);
  p.setPen(QPen(QColor(50, 36, 10), detail >= 1 ? 1.2 : 0.9));
  QLinearGradient wg(30, -17, 42, -6);
  wg.setColorAt(0, QColor(110, 170, 220));
  wg.setColorAt(0.35, QColor(30, 60, 110));
  wg.setColorAt(1, QColor(8, 14, 30));
  p.setBrush(wg);
  p.drawPath(win);
  if (detail >= 1) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(33.5, -14), 1.6, 1.1);
  }
}

// The docking tunnel and the nose cap, and with detail the antenna.
void paintNose(QPainter& p, int detail, double hair) {
  p.setPen(QPen(QColor(30, 30, 34), hair));
  p.setBrush(steel(-14, 14));
  p.drawRect(QRectF(64, -13.5, 14, 27));
  p.setBrush(foil(-10, 10));
  QPainterPath cap;
  cap.moveTo(78, -10);
  cap.cubicTo(86, -10, 88, -5, 88, 0);
  cap.cubicTo(88, 5, 86, 10, 78, 10);
  cap.closeSubpath();
  p.drawPath(cap);
  if (detail < 1) return;
  p.setPen(QPen(QColor(40, 40, 46), hair * 1.5));
  p.drawLine(QPointF(71, -13.5), QPointF(71, 13.5));
  // Dark under light, so the whips show on a pale background and on black alike.
  const double whip = detail >= 2 ? 0.9 : 1.4;
  for (const QPen& pen : {QPen(QColor(40, 42, 48), whip * 2.2, Qt::SolidLine, Qt::RoundCap),
                          QPen(QColor(214, 218, 224), whip, Qt::SolidLine, Qt::RoundCap)}) {
    p.setPen(pen);
    p.drawLine(QPointF(88, 0), QPointF(kRight - 1.5, 0));
    p.drawLine(QPointF(82, -9), QPointF(89, -16));
  }
}

// The attitude thruster quads on the cone.
void paintThrusters(QPainter& p, double hair) {
  p.setPen(QPen(QColor(20, 20, 22), hair));
  p.setBrush(steel(-4, 4));
  const double edge = coneHalf(55);
  for (double y : {-1.0, 1.0}) {
    const double base = y < 0 ? -edge - 2.2 : edge - 0.3;
    p.setBrush(steel(base, base + 2.5));
    p.drawRect(QRectF(51.5, base, 7, 2.5));
    p.setBrush(QColor(30, 30, 34));
    p.drawRect(QRectF(53.5, y < 0 ? base - 1.6 : base + 2.5, 3, 1.6));
  }
}

// A soft sheen over the whole pod.
void paintSheen(QPainter& p, const QPainterPath& pod) {
  QRadialGradient sheen(QPointF(30, -26), 40);
  sheen.setColorAt(0, QColor(255, 255, 230, 50));
  sheen.setColorAt(1, QColor(255, 255, 230, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(sheen);
  p.drawPath(pod);
}

}  // namespace

void paintSide(QPainter& p, const QRectF& box, int detail) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(box.left(), box.center().y());
  const double sx = box.width() / (kRight - kLeft), sy = box.height() / (2 * kHalf);
  const double s = std::min(sx, sy);
  p.translate((box.width() - s * (kRight - kLeft)) / 2, 0);
  p.scale(s, s);
  p.translate(-kLeft, 0);
  const double hair = detail >= 2 ? 0.45 : 0.8;  // outline width in shape units

  paintBell(p, detail, hair);
  const QPainterPath shield = paintShield(p, hair);
  const QPainterPath cone = paintCone(p, hair);
  if (detail >= 2) paintCrinkles(p, cone);
  if (detail >= 1) paintSeams(p, hair);
  paintWindow(p, detail);
  paintNose(p, detail, hair);
  if (detail >= 1) {
    paintThrusters(p, hair);
    paintSheen(p, cone.united(shield));
  }
  p.restore();
}

}  // namespace velorim::art::pod

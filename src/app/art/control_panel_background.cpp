// The control panel's riveted plate and the picture button's badge.
#include <cmath>
#include <numbers>

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "app/art/artwork.h"
#include "app/art/paint_kit.h"
#include "app/art/pod.h"

namespace velorim::art {
namespace {

// Takes edges, with both x values before both y values: area(1710, 3120, 195, 390) starts at
// (1710, 195) and is 1410 wide and 195 high.
QRectF area(double x0, double x1, double y0, double y1) {
  return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

}  // namespace

// Paints back to front in kControlPanelSize units. Only the background and the plate follow w and
// h; slots, socket and captions sit at fixed coordinates and need moving by hand if the size
// changes.
void paintControlPanel(QPainter& p) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const double w = kControlPanelSize.width(), h = kControlPanelSize.height();
  p.fillRect(QRectF(0, 0, w, h), kit::bgr(0x808080));
  // The plate, close in tone to the fast-mode box so the box sits in it naturally.
  const QRectF plate = area(45, w - 45, 45, h - 45);
  kit::plate(p, plate, QColor(58, 61, 66), 15);
  kit::cornerRivets(p, plate, 75, 26);
  // Cooling slots either side of the controls; on the right they start below
  // the fast-mode caption, which runs to the plate's edge.
  const auto vents = [&p](double x0, double x1, int first) {
    // Rows are 110 apart whatever first is, so both columns line up. Starting at 2 puts the top
    // right slot at y = 475, clear of the caption box that ends at 390.
    for (int k = first; k < 6; ++k) kit::ventSlot(p, QRectF(x0, 255 + k * 110, x1 - x0, 45));
  };
  vents(120, 285, 0);
  vents(2640, 3060, 2);
  // The badge sits in a shallow socket.
  const QPointF socket(1995 + 240, 435 + 240);
  QRadialGradient sg(socket, 275);
  // Stops are fractions of the 275 radius: the shade is even out to 220, then fades to nothing at
  // the edge, so no outline shows.
  sg.setColorAt(0.80, QColor(0, 0, 0, 120));
  sg.setColorAt(0.88, QColor(0, 0, 0, 60));
  sg.setColorAt(1, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(sg);
  p.drawEllipse(socket, 275, 275);

  kit::engraved(p, area(1710, 3120, 195, 390), Qt::AlignLeft | Qt::AlignVCenter,
                QCoreApplication::translate("velorim::art", "Compressão de tempo"),
                kit::font(124, true), QColor(232, 230, 222));
  kit::engraved(
      p, area(90, 3120, 995, 1165), Qt::AlignCenter,
      QCoreApplication::translate("velorim::art", "Para retornar clique sobre este painel"),
      kit::font(118, false), QColor(200, 204, 210));
  p.restore();
}

// Every length derives from R, so the badge scales with r. Both states share one geometry; bright
// swaps the colours and adds the heat glow and the halo.
void paintBadge(QPainter& p, const QRectF& r, bool bright) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c = r.center();
  // The 0.96 leaves room for the rim's pen, half of which falls outside R. For a 100 by 80
  // rectangle R is 38.4 and the stroke ends near 39.2, within the 40 available.
  const double R = std::min(r.width(), r.height()) / 2 * 0.96;
  const double inner = R * 0.80;

  // The rim: gold when lit, tarnished bronze when not.
  QLinearGradient rim(c.x() - R, c.y() - R, c.x() + R, c.y() + R);
  if (bright) {
    rim.setColorAt(0, QColor(255, 246, 190));
    rim.setColorAt(0.45, QColor(236, 176, 50));
    rim.setColorAt(1, QColor(140, 84, 14));
  } else {
    rim.setColorAt(0, QColor(150, 136, 104));
    rim.setColorAt(0.45, QColor(104, 88, 56));
    rim.setColorAt(1, QColor(52, 42, 26));
  }
  p.setPen(QPen(bright ? QColor(90, 50, 0) : QColor(30, 26, 20), R * 0.04));
  p.setBrush(rim);
  p.drawEllipse(c, R, R);

  // Space inside.
  QPainterPath disc;
  disc.addEllipse(c, inner, inner);
  // The centre is raised by 0.3 of inner, so the disc's lowest point lies 1.3 away, just where the
  // darkest stop falls.
  QRadialGradient space(c - QPointF(0, inner * 0.3), inner * 1.3);
  space.setColorAt(0, bright ? QColor(40, 90, 190) : QColor(34, 44, 64));
  space.setColorAt(1, bright ? QColor(6, 14, 44) : QColor(10, 12, 18));
  p.setPen(QPen(bright ? QColor(80, 40, 0) : QColor(20, 18, 14), R * 0.035));
  p.setBrush(space);
  p.drawPath(disc);

  p.save();
  p.setClipPath(disc);
  // Earth at the foot of the badge.
  const QPointF ec(c.x(), c.y() + inner * 1.75);
  // The top of this circle is 1.75 - 1.2 = 0.55 of inner below the centre; the clip cuts off all
  // that passes the disc.
  const double er = inner * 1.2;
  QRadialGradient earth(ec - QPointF(er * 0.3, er * 0.9), er * 1.1);
  earth.setColorAt(0, bright ? QColor(110, 200, 255) : QColor(70, 96, 120));
  earth.setColorAt(0.5, bright ? QColor(30, 110, 210) : QColor(36, 56, 80));
  earth.setColorAt(1, bright ? QColor(8, 40, 110) : QColor(16, 24, 36));
  p.setPen(QPen(bright ? QColor(190, 235, 255) : QColor(90, 110, 130), R * 0.04));
  p.setBrush(earth);
  p.drawEllipse(ec, er, er);
  // A few stars.
  p.setPen(Qt::NoPen);
  p.setBrush(bright ? QColor(255, 255, 255) : QColor(130, 136, 150));
  const double stars[][3] = {
      {-0.55, -0.35, 0.05}, {0.45, -0.55, 0.04}, {0.6, 0.05, 0.035}, {-0.2, -0.68, 0.03}};
  for (const auto& s : stars)
    p.drawEllipse(c + QPointF(s[0] * inner, s[1] * inner), s[2] * inner, s[2] * inner);
  // The orbit, and the pod riding it.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(bright ? QColor(120, 230, 255, 220) : QColor(90, 110, 130, 200), R * 0.045,
                Qt::SolidLine, Qt::RoundCap));
  p.save();
  p.translate(c);
  p.rotate(-20);
  // Qt counts arcs in sixteenths of a degree, counterclockwise from the right. This one runs from
  // 200 to 500 degrees, leaving a gap at the left between 140 and 200.
  p.drawArc(QRectF(-inner * 0.95, -inner * 0.35, inner * 1.9, inner * 0.7), 200 * 16, 300 * 16);
  p.restore();
  p.restore();

  p.save();
  p.translate(c + QPointF(0, -inner * 0.06));
  p.rotate(-28);
  if (bright) {
    QRadialGradient heat(QPointF(-inner * 0.42, 0), inner * 0.45);
    heat.setColorAt(0, QColor(255, 200, 80, 200));
    heat.setColorAt(1, QColor(255, 90, 0, 0));
    // The restore above brought back the disc's outline pen, which would otherwise ring the glow.
    p.setPen(Qt::NoPen);
    p.setBrush(heat);
    p.drawEllipse(QPointF(-inner * 0.42, 0), inner * 0.45, inner * 0.45);
  }
  // Set after the glow and undone by the restore, so it dims the pod alone.
  p.setOpacity(bright ? 1.0 : 0.55);
  pod::paintSide(p, QRectF(-inner * 0.58, -inner * 0.42, inner * 1.16, inner * 0.84), 1);
  p.restore();

  if (bright) {
    // The lit look glows along the rim.
    QRadialGradient halo(c, R);
    // Clear up to 0.86 of R, beyond the inner disc's 0.80, so the glow stays on the rim.
    halo.setColorAt(0.86, QColor(255, 240, 170, 0));
    halo.setColorAt(0.93, QColor(255, 250, 210, 120));
    halo.setColorAt(1, QColor(255, 240, 170, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, R, R);
  }
  p.restore();
}

}  // namespace velorim::art

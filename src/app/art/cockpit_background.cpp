// The cockpit's instrument panel. Every area sits exactly under the controls that give it its
// meaning: lamps, gauges and buttons are drawn by the game over this picture, so the faces
// here carry only scales, frames and captions.
#include <cmath>
#include <numbers>

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "app/art/artwork.h"
#include "app/art/paint_kit.h"
#include "app/art/pod.h"
#include "core/panel/panel.h"

namespace velorim::art {
namespace {

using kit::bgr;

// A rectangle from its x and y ranges, the way the panel's areas are laid out.
QRectF area(double x0, double x1, double y0, double y1) {
  return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

const QColor kPanelBack = bgr(0x404040);
const QColor kPlate(74, 77, 82);      // instrument plates
const QColor kDarkPlate(40, 42, 46);  // behind buttons and dials
const QColor kFace(20, 22, 25);       // dial faces
const QColor kCaption(232, 230, 222);
const QColor kDimCaption(180, 182, 178);

constexpr double kCap = 120;    // caption size, 8 px at scale 1
constexpr double kSmall = 105;  // scale numbers
constexpr double kEdge = 15;    // one pixel at scale 1

void caption(QPainter& p, const QRectF& r, const QString& s, int align = Qt::AlignCenter,
             double size = kCap, const QColor& c = kCaption, bool bold = true) {
  kit::engraved(p, r, align, s, kit::font(size, bold), c);
}

void pen(QPainter& p, const QColor& c, double w, Qt::PenCapStyle cap = Qt::FlatCap) {
  p.setPen(QPen(c, w, Qt::SolidLine, cap));
}

// Straight rules are filled rectangles on the pixel grid, [v, v + w) twips: a rule at a
// control's coordinate covers the same pixels as the control's own line, crisp at every
// whole scale.
double snap(double v) {
  return std::round(v / kEdge) * kEdge;
}

void hrule(QPainter& p, double x0, double x1, double y, const QColor& c, double w = kEdge) {
  p.fillRect(area(snap(x0), snap(x1), snap(y), snap(y) + w), c);
}

void vrule(QPainter& p, double x, double y0, double y1, const QColor& c, double w = kEdge) {
  p.fillRect(area(snap(x), snap(x) + w, snap(y0), snap(y1)), c);
}

// --- Top row: buttons, lamps, radar, camera, tanks -------------------------------------------

void buttonPanel(QPainter& p) {
  const QRectF r = area(120, 3105, 120, 1155);
  kit::bevel(p, r, kDarkPlate, false, kEdge);
  // Only a thin strip shows above the buttons: a row of small rivets along it.
  for (double x = 240; x < 3050; x += 300) kit::rivet(p, QPointF(x, 158), 18);
}

void lampPanel(QPainter& p) {
  const QRectF r = area(120, 1770, 1290, 3000);
  kit::plate(p, r, QColor(150, 152, 154), kEdge);
  // Under the suit lamp's left: the suit-air caption, right above its bar.
  kit::text(p, area(150, 845, 2790, 2995), Qt::AlignCenter,
            QCoreApplication::translate("velorim::art", "Ar p/ Traje"), kit::font(kCap, true),
            QColor(30, 32, 36));
  // The suit-air bar, with a tick every tenth and a red mark where the air runs low.
  const QRectF bar = area(150, 1755, 3120, 3390);
  kit::bevel(p, bar, Qt::black, false, kEdge);
  for (int i = 1; i < 10; ++i) {
    const double x = 180 + 153 * i;
    vrule(p, x, 3360, 3375, QColor(90, 96, 92));
  }
  vrule(p, 780, 3345, 3375, QColor(220, 60, 50), 30);
}

void radar(QPainter& p) {
  const QRectF bezel = area(1800, 3000, 1320, 3375);
  kit::plate(p, bezel, kDarkPlate, kEdge);
  const QRectF field = area(1830, 2970, 1365, 3345);
  QLinearGradient g(field.topLeft(), field.bottomLeft());
  g.setColorAt(0, QColor(8, 22, 58));
  g.setColorAt(1, QColor(4, 12, 36));
  p.setPen(QPen(QColor(0, 0, 0), kEdge));
  p.setBrush(g);
  p.drawRoundedRect(field, 45, 45);

  // The cone the radar sees, closing on the pod at the bottom.
  const QPointF pod(2400, 3285);
  QPainterPath cone;
  cone.moveTo(1875, 1410);
  cone.lineTo(2925, 1410);
  cone.lineTo(pod);
  cone.closeSubpath();
  QLinearGradient cg(0, 1410, 0, 3285);
  cg.setColorAt(0, QColor(30, 70, 150, 150));
  cg.setColorAt(1, QColor(40, 100, 200, 40));
  p.setPen(Qt::NoPen);
  p.setBrush(cg);
  p.drawPath(cone);
  pen(p, QColor(80, 140, 230), 15);
  p.drawLine(QPointF(1875, 1410), pod);
  p.drawLine(QPointF(2925, 1410), pod);

  // Range lines: a meteor falls 150 twips a second, so the marks count seconds to impact.
  struct Range {
    double y;
    const char* label;
  };
  for (const Range& r : {Range{1500, "14s"}, Range{2460, "5s"}, Range{3060, "1s"}}) {
    QPen dash(QColor(110, 160, 230, 200), 15, Qt::CustomDashLine, Qt::FlatCap);
    dash.setDashPattern({4, 3});
    p.setPen(dash);
    p.drawLine(QPointF(1845, r.y + 7.5), QPointF(2925, r.y + 7.5));
    kit::text(p, area(1850, 2050, r.y - 120, r.y - 8), Qt::AlignLeft | Qt::AlignBottom, r.label,
              kit::font(kSmall, true), QColor(150, 195, 255));
  }
  // The base line the sweep starts from.
  hrule(p, 1845, 2925, 3210, QColor(40, 220, 80));
  // The pod, a blue dot with a halo.
  QRadialGradient halo(pod, 110);
  halo.setColorAt(0, QColor(90, 160, 255, 200));
  halo.setColorAt(1, QColor(90, 160, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(halo);
  p.drawEllipse(pod, 110, 110);
  p.setBrush(QColor(60, 140, 255));
  p.drawEllipse(pod, 38, 38);
  p.setBrush(QColor(200, 230, 255));
  p.drawEllipse(pod - QPointF(10, 10), 12, 12);
}

void cameraFrame(QPainter& p) {
  const QRectF r = area(3240, 7290, 420, 3000);
  kit::plate(p, r, kPlate, kEdge);
  // The view's recess: the black view itself is a control drawn over it.
  kit::bevel(p, area(3480, 6990, 720, 2895), QColor(18, 18, 20), false, kEdge * 2);
  // Caption on its own little engraved plate.
  const QRectF tag = area(4530, 5940, 495, 690);
  kit::bevel(p, tag, QColor(30, 32, 36), false, kEdge);
  kit::text(p, tag, Qt::AlignCenter, QCoreApplication::translate("velorim::art", "CÂMERA DE RÉ"),
            kit::font(135, true), QColor(236, 226, 190));
  // Rivets round the frame, clear of the deflector on the right.
  for (double x = 3375; x <= 6900; x += 391.6) {
    if (x < tag.left() - 30 || x > tag.right() + 30) kit::rivet(p, QPointF(x, 555), 24);
    kit::rivet(p, QPointF(x, 2950), 20);
  }
  for (double y = 960; y <= 2700; y += 435) kit::rivet(p, QPointF(3360, y), 24);
  kit::rivet(p, QPointF(7125, 555), 24);
  kit::rivet(p, QPointF(7125, 2800), 24);
}

void deflector(QPainter& p) {
  // Small framed window around the charge lamp.
  const QRectF frame = area(6960, 7290, 1110, 1830);
  kit::bevel(p, frame, QColor(96, 100, 106), true, kEdge);
  kit::bevel(p, area(7020, 7260, 1215, 1800), Qt::black, false, kEdge);
  for (double x : {6995.0, 7255.0}) kit::rivet(p, QPointF(x, 1160), 15);
  // Dark block with the fire button, captioned underneath.
  const QRectF block = area(6960, 7290, 1860, 2580);
  kit::bevel(p, block, kDarkPlate, false, kEdge);
  kit::text(p, area(6970, 7280, 2370, 2550), Qt::AlignCenter,
            QCoreApplication::translate("velorim::art", "Deflet."), kit::font(100, true), kCaption);
}

void muteCaption(QPainter& p) {
  caption(p, area(5250, 5895, 90, 270), QCoreApplication::translate("velorim::art", "Sem áudio"),
          Qt::AlignRight | Qt::AlignVCenter, kCap, kDimCaption, false);
}

void anglelampRecess(QPainter& p) {
  kit::bevel(p, area(6315, 8670, 30, 330), QColor(24, 24, 26), false, kEdge);
}

void airTanks(QPainter& p) {
  const QRectF r = area(7440, 8850, 375, 2280);
  kit::plate(p, r, kPlate, kEdge);
  caption(p, area(7455, 8835, 380, 535),
          QCoreApplication::translate("velorim::art", "Tanques de ar"), Qt::AlignCenter, 115);
  const double top = 570, bottom = 2055, red = 1860;
  const double lines[3] = {7620, 8025, 8430};
  for (int i = 0; i < 3; ++i) {
    const double x0 = lines[i] - 30, x1 = lines[i] + 210;
    const QRectF tube = area(x0, x1, top - 15, bottom + 45);
    // Glass cylinder: dark rim, light core, so the dark-blue level line reads well.
    kit::bevel(p, tube.adjusted(-15, -15, 15, 15), QColor(28, 30, 34), false, kEdge);
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0, QColor(88, 104, 120));
    g.setColorAt(0.35, QColor(214, 228, 238));
    g.setColorAt(0.55, QColor(236, 244, 250));
    g.setColorAt(1, QColor(96, 112, 128));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(tube);
    // Red zone at the bottom: the tank is as good as empty there.
    QLinearGradient rg(x0, 0, x1, 0);
    rg.setColorAt(0, QColor(140, 14, 14, 235));
    rg.setColorAt(0.5, QColor(228, 44, 36, 235));
    rg.setColorAt(1, QColor(140, 14, 14, 235));
    p.setBrush(rg);
    p.drawRect(area(x0, x1, red, bottom + 45));
    // Scale on the left of each tube, every tenth of the way.
    for (int k = 0; k <= 10; ++k) {
      const double y = top + (bottom - top) * k / 10;
      const bool major = k % 5 == 0;
      hrule(p, x0 - (major ? 135 : 90), x0 - 30, y, major ? kCaption : kDimCaption);
    }
    // Tube number underneath.
    caption(p, area(x0, x1, bottom + 60, 2270), QString::number(i + 1), Qt::AlignCenter, 135);
  }
}

void batteryCutouts(QPainter& p) {
  kit::text(p, area(8900, 9490, 385, 820), Qt::AlignCenter,
            QCoreApplication::translate("velorim::art", "Desativar\ncircuitos\nelétricos"),
            kit::font(112, true), QColor(255, 214, 0));
  kit::bevel(p, area(8925, 9435, 870, 1710), kDarkPlate, false, kEdge);
}

void systemsLampPanel(QPainter& p) {
  // The lamps run on past the panel's right edge: the plate follows them.
  const QRectF r = area(7455, 9375, 2295, 3750);
  kit::plate(p, r, QColor(150, 152, 154), kEdge);
  for (const QPointF& c :
       {QPointF(7492, 2340), QPointF(7492, 3712), QPointF(9338, 2340), QPointF(9338, 3712)})
    kit::screw(p, c, 24, 30);
}

// --- Middle row: fuel, batteries, thruster viewer ---------------------------------------------

void fuelBar(QPainter& p) {
  kit::bevel(p, area(3165, 5250, 3285, 3570), Qt::black, false, kEdge);
  caption(p, area(3150, 5250, 3570, 3710),
          QCoreApplication::translate("velorim::art", "Reserva de propelente de manobra"),
          Qt::AlignCenter, 112);
}

void batteryBar(QPainter& p) {
  kit::bevel(p, area(3180, 3675, 3750, 4185), kDarkPlate, false, kEdge);
  kit::bevel(p, area(3735, 5250, 3750, 4035), Qt::black, false, kEdge);
  caption(p, area(3735, 5250, 4035, 4185), QCoreApplication::translate("velorim::art", "Baterias"),
          Qt::AlignCenter, 112);
}

// A rocket flame filling r, pointing away from the pod on side `from` (0 left, 1 top,
// 2 right, 3 bottom: the side where the nozzle is).
void flame(QPainter& p, const QRectF& r, int from) {
  p.save();
  // Work in a frame where the flame always points to +x from x = 0.
  p.translate(r.center());
  const bool along = from == 0 || from == 2;
  const double len = along ? r.width() : r.height();
  const double wid = along ? r.height() : r.width();
  p.rotate(from == 0 ? 0 : from == 1 ? 90 : from == 2 ? 180 : 270);
  p.translate(-len / 2, 0);
  QPainterPath outer;
  outer.moveTo(0, -wid * 0.42);
  outer.cubicTo(len * 0.35, -wid * 0.5, len * 0.7, -wid * 0.28, len, 0);
  outer.cubicTo(len * 0.7, wid * 0.28, len * 0.35, wid * 0.5, 0, wid * 0.42);
  outer.closeSubpath();
  QLinearGradient g(0, 0, len, 0);
  g.setColorAt(0, QColor(255, 250, 220));
  g.setColorAt(0.25, QColor(255, 214, 80));
  g.setColorAt(0.6, QColor(255, 120, 20));
  g.setColorAt(1, QColor(200, 40, 10, 120));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(outer);
  QPainterPath core;
  core.moveTo(0, -wid * 0.2);
  core.cubicTo(len * 0.3, -wid * 0.2, len * 0.45, -wid * 0.08, len * 0.6, 0);
  core.cubicTo(len * 0.45, wid * 0.08, len * 0.3, wid * 0.2, 0, wid * 0.2);
  core.closeSubpath();
  p.setBrush(QColor(255, 255, 245, 220));
  p.drawPath(core);
  p.restore();
}

// The pod as seen from ahead: nose cap, docking tunnel, gold cone, heat-shield rim.
void podFront(QPainter& p, const QPointF& c, double r) {
  QRadialGradient rim(c, r);
  rim.setColorAt(0.85, QColor(92, 60, 38));
  rim.setColorAt(1, QColor(40, 26, 16));
  p.setPen(QPen(QColor(20, 14, 8), 12));
  p.setBrush(rim);
  p.drawEllipse(c, r, r);
  QRadialGradient gold(c - QPointF(r * 0.3, r * 0.35), r * 1.1);
  gold.setColorAt(0, QColor(255, 238, 160));
  gold.setColorAt(0.45, QColor(222, 168, 60));
  gold.setColorAt(1, QColor(110, 70, 16));
  p.setBrush(gold);
  p.setPen(QPen(QColor(70, 44, 10), 10));
  p.drawEllipse(c, r * 0.88, r * 0.88);
  // Seams of the foil, as rings.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(90, 58, 12, 150), 8));
  for (double k : {0.72, 0.56}) p.drawEllipse(c, r * k, r * k);
  QRadialGradient steel(c - QPointF(r * 0.1, r * 0.12), r * 0.45);
  steel.setColorAt(0, QColor(230, 232, 236));
  steel.setColorAt(1, QColor(70, 74, 80));
  p.setBrush(steel);
  p.setPen(QPen(QColor(30, 30, 34), 10));
  p.drawEllipse(c, r * 0.38, r * 0.38);
  p.setBrush(gold);
  p.drawEllipse(c, r * 0.22, r * 0.22);
  // The four attitude nozzles at the rim, one under each flame.
  p.setPen(QPen(QColor(15, 15, 18), 8));
  p.setBrush(QColor(120, 124, 130));
  for (int k = 0; k < 4; ++k) {
    const double a = k * std::numbers::pi / 2;
    const QPointF n = c + QPointF(std::cos(a), std::sin(a)) * (r * 0.9);
    p.drawRect(QRectF(n.x() - 28, n.y() - 28, 56, 56));
  }
}

void thrusterViewer(QPainter& p) {
  const QRectF r = area(5325, 7395, 3225, 4185);
  kit::bevel(p, r, QColor(60, 63, 68), true, kEdge);
  // Pure black inside: the thruster covers are black labels and must vanish into it.
  kit::bevel(p, area(5345, 7375, 3245, 4170), Qt::black, false, kEdge);
  const QColor phosphor(110, 230, 140);
  kit::text(p, area(6330, 7350, 3265, 3545), Qt::AlignRight | Qt::AlignVCenter,
            QCoreApplication::translate("velorim::art", "Visualizador\nde propulsão"),
            kit::font(112, true), phosphor);
  p.setRenderHint(QPainter::Antialiasing);

  // Each flame lies exactly under its cover, where the panel puts it.
  const Panel panel;
  const auto underCover = [&](size_t i) {
    const Control& c = panel.thrusterCovers[i];
    return QRectF(c.Left, c.Top, c.Width, c.Height);
  };
  // Front view, the nose towards us.
  podFront(p, QPointF(5835, 3750), 282);
  flame(p, underCover(0), 2);  // right arrow: exhaust leaves on the left
  flame(p, underCover(1), 3);  // down arrow: exhaust upwards
  flame(p, underCover(2), 1);  // up arrow: exhaust downwards
  flame(p, underCover(3), 0);  // left arrow: exhaust on the right

  // Side view, nose to the left: the Z jet at the nose, the main engine at the back.
  p.save();
  p.translate(6395 + 6985, 0);
  p.scale(-1, 1);
  pod::paintSide(p, area(6395, 6985, 3560, 3940), 1);
  p.restore();
  flame(p, underCover(4), 2);  // the Z jet
  flame(p, underCover(5), 0);  // the main engine
}

// --- Bottom row: alert, thermometer, radio navigation, approach grid, eject, gyros ----------

void alertPlate(QPainter& p) {
  const QRectF r = area(3180, 4080, 4305, 4770);
  kit::bevel(p, r, QColor(110, 22, 20), true, kEdge);
  kit::bevel(p, area(3225, 4065, 4335, 4725), QColor(60, 8, 8), false, kEdge);
  for (const QPointF& c :
       {QPointF(3202, 4327), QPointF(4058, 4327), QPointF(3202, 4748), QPointF(4058, 4748)})
    kit::rivet(p, c, 13);
}

void thermometer(QPainter& p) {
  const QRectF r = area(3150, 4080, 4830, 6870);
  kit::plate(p, r, kPlate, kEdge);
  kit::bevel(p, area(3170, 3930, 4850, 6850), kFace, false, kEdge);
  // The scale: 200° at the full-heat end, 0° where the column starts.
  const double y0 = 6690, y200 = 5055;
  const auto yAt = [&](double deg) { return y0 + (y200 - y0) * deg / 200; };
  // Colour bands beside the tube.
  const double bx0 = 3478, bx1 = 3512;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(220, 40, 30));
  p.drawRect(area(bx0, bx1, yAt(215), yAt(150)));
  p.setBrush(QColor(250, 210, 20));
  p.drawRect(area(bx0, bx1, yAt(150), yAt(100)));
  p.setBrush(QColor(40, 200, 70));
  p.drawRect(area(bx0, bx1, yAt(100), yAt(0)));
  for (int deg = 0; deg <= 210; deg += 10) {
    const double y = yAt(deg);
    const bool major = deg % 50 == 0;
    hrule(p, 3525, major ? 3600 : 3570, y, major ? kCaption : kDimCaption);
    if (major && deg > 0) {
      kit::text(p, area(3615, 3925, y - 80, y + 80), Qt::AlignLeft | Qt::AlignVCenter,
                QString("%1°").arg(deg), kit::font(kCap, true), kCaption);
    }
  }
  // Glass tube and the magenta bulb the heat column rises from.
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient glass(3370, 0, 3470, 0);
  glass.setColorAt(0, QColor(70, 72, 80));
  glass.setColorAt(0.4, QColor(24, 24, 30));
  glass.setColorAt(1, QColor(60, 62, 70));
  p.setPen(QPen(QColor(150, 152, 160), 12));
  p.setBrush(glass);
  p.drawRoundedRect(area(3370, 3470, 4960, 6700), 50, 50);
  QRadialGradient bulb(QPointF(3395, 6735), 120);
  bulb.setColorAt(0, QColor(255, 170, 255));
  bulb.setColorAt(0.5, QColor(240, 0, 240));
  bulb.setColorAt(1, QColor(120, 0, 120));
  p.setBrush(bulb);
  p.drawEllipse(QPointF(3420, 6760), 95, 95);
  p.fillRect(area(3398, 3443, 6675, 6705), QColor(255, 0, 255));
  kit::verticalText(p, area(3180, 3350, 4870, 6840),
                    QCoreApplication::translate("velorim::art", "Temperatura do casco externo"),
                    kit::font(kCap, true), kCaption);
}

void radioNavigation(QPainter& p) {
  const QRectF r = area(4230, 5325, 4350, 5745);
  kit::plate(p, r, kPlate, kEdge);
  kit::bevel(p, area(4250, 5305, 4540, 5610), kFace, false, kEdge);
  caption(p, area(4235, 5320, 4365, 4530),
          QCoreApplication::translate("velorim::art", "Radionavegação"), Qt::AlignCenter, 118);
  caption(p, area(4235, 5320, 5605, 5740),
          QCoreApplication::translate("velorim::art", "Alinhamento"), Qt::AlignCenter, 112);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(4845 + 7.5, 5295 + 7.5);  // middle of the one-pixel axes
  // The dial and its two axes; the needles are tiny lines riding on them.
  QRadialGradient face(c, 320);
  face.setColorAt(0, QColor(30, 44, 40));
  face.setColorAt(1, QColor(12, 18, 18));
  p.setPen(QPen(QColor(140, 200, 170), 15));
  p.setBrush(face);
  p.drawEllipse(c, 305, 305);
  p.setPen(QPen(QColor(90, 140, 120), 12));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 150, 150);
  const QColor axis(140, 200, 170), tick(100, 160, 135);
  hrule(p, 4530, 5175, 5295, axis);
  vrule(p, 4845, 4800, 5610, axis);
  for (int k = -4; k <= 4; ++k) {
    if (k == 0) continue;
    vrule(p, 4845 + k * 75, 5265, 5340, tick);
    hrule(p, 4815, 4890, 5295 + k * 75, tick);
  }
  // The beacon's alignment scale, 10 - 0 - 10, beside the beacon dot.
  const double sx = 4430;
  vrule(p, sx, 4875, 5505, kCaption);
  for (int k = -2; k <= 2; ++k) {
    const double y = 5190 + (k < 0 ? 155 * k : 150 * k);
    const bool major = k % 2 == 0;
    hrule(p, sx - (major ? 75 : 45), sx, y, kCaption);
  }
  // A narrow face: "10" fits between the dial's rim and the scale's ticks.
  const QFont f = kit::font(kSmall, true, false, kit::Face::Narrow);
  kit::text(p, area(4250, 4352, 4800, 4960), Qt::AlignRight | Qt::AlignVCenter, "10", f, kCaption);
  kit::text(p, area(4250, 4352, 5110, 5270), Qt::AlignRight | Qt::AlignVCenter, "0", f, kCaption);
  kit::text(p, area(4250, 4352, 5410, 5570), Qt::AlignRight | Qt::AlignVCenter, "10", f, kCaption);
}

void approachGrid(QPainter& p) {
  const QRectF r = area(5370, 6660, 4320, 5745);
  kit::plate(p, r, kPlate, kEdge);
  const QRectF win = area(5490, 6450, 4410, 5295);
  kit::bevel(p, win, QColor(4, 34, 14), false, kEdge);
  const QRectF in = win.adjusted(kEdge, kEdge, -kEdge, -kEdge);
  p.save();
  p.setClipRect(in);
  const QPointF c(5970, 4875);
  const double step = 105;
  const QColor grid(22, 92, 42);
  for (double x = c.x() - 5 * step; x < in.right(); x += step)
    vrule(p, x, in.top(), in.bottom(), grid);
  for (double y = c.y() - 5 * step; y < in.bottom(); y += step)
    hrule(p, in.left(), in.right(), y, grid);
  // The target: a dotted cross where a centred approach puts the crosshair.
  QPen dots(QColor(120, 255, 140), 22, Qt::CustomDashLine, Qt::RoundCap);
  dots.setDashPattern({0.01, 2.6});
  p.setPen(dots);
  p.drawLine(QPointF(in.left() + 20, c.y() + 7.5), QPointF(in.right(), c.y() + 7.5));
  p.drawLine(QPointF(c.x() + 7.5, in.top() + 20), QPointF(c.x() + 7.5, in.bottom()));
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(120, 255, 140, 160), 12));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c + QPointF(7.5, 7.5), 120, 120);
  p.restore();
  // Energy-use readout.
  caption(p, area(5385, 6645, 5300, 5445),
          QCoreApplication::translate("velorim::art", "Consumo elétrico"), Qt::AlignCenter, 112);
  kit::bevel(p, area(5910, 6345, 5450, 5725), QColor(8, 10, 20), false, kEdge);
  caption(p, area(6360, 6640, 5450, 5725), "A/s", Qt::AlignLeft | Qt::AlignVCenter, kCap);
}

void ejectPanel(QPainter& p) {
  const QRectF r = area(6735, 7380, 4365, 5790);
  kit::plate(p, r, QColor(52, 54, 58), kEdge);
  const QColor cyan(60, 235, 255);
  kit::engraved(p, area(6750, 7365, 4385, 4600), Qt::AlignCenter,
                QCoreApplication::translate("velorim::art", "EJETAR"), kit::font(150, true), cyan);
  kit::engraved(p, area(6750, 7365, 4570, 4765), Qt::AlignCenter,
                QCoreApplication::translate("velorim::art", "Casulo"), kit::font(kCap, true), cyan);
  const QRectF stripes = area(6755, 7360, 4790, 5770);
  kit::hazard(p, stripes, 90, QColor(250, 200, 0), QColor(18, 18, 18));
  kit::sunkenEdge(p, stripes, kEdge);
  // Black wells for the button and its lamp.
  kit::bevel(p, area(6870, 7260, 4950, 5400), QColor(14, 14, 16), false, kEdge);
  kit::bevel(p, area(6825, 7290, 5445, 5655), QColor(14, 14, 16), false, kEdge);
}

void gyroscopes(QPainter& p) {
  const QRectF r = area(7500, 8790, 3870, 5145);
  kit::bevel(p, r, kFace, false, kEdge);
  caption(p, area(7520, 8250, 3878, 3978),
          QCoreApplication::translate("velorim::art", "Giroscópios"),
          Qt::AlignLeft | Qt::AlignVCenter, 100);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(8175, 4500);
  const QPointF mid = c + QPointF(7.5, 7.5);  // middle of the one-pixel cross
  const QColor green(50, 210, 90);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(30, 110, 50), 12));
  for (double rr : {180.0, 360.0}) p.drawEllipse(mid, rr, rr);
  p.setPen(QPen(green, 18));
  p.drawEllipse(mid, 540, 540);
  hrule(p, c.x() - 540, c.x() + 555, c.y(), green);
  vrule(p, c.x(), c.y() - 540, c.y() + 555, green);
  for (int k = -5; k <= 5; ++k) {
    if (k == 0) continue;
    vrule(p, c.x() + k * 105, c.y() - 30, c.y() + 45, green);
    hrule(p, c.x() - 30, c.x() + 45, c.y() + k * 105, green);
  }
}

void solarMeter(QPainter& p) {
  const QRectF r = area(7440, 8880, 5280, 6450);
  kit::plate(p, r, kPlate, kEdge);
  caption(p, area(7755, 8790, 5310, 5530),
          QCoreApplication::translate("velorim::art", "Solarímetro"), Qt::AlignCenter, 135);
  kit::bevel(p, area(7515, 7695, 5325, 6375), QColor(16, 16, 18), false, kEdge);
  // Level marks every tenth, from 0 at the line's foot to 100 at the top.
  for (int k = 0; k <= 10; ++k) {
    const double y = 6300 - 88.5 * k;
    const bool major = k % 5 == 0;
    hrule(p, 7710, major ? 7755 : 7740, y, major ? QColor(255, 220, 60) : kDimCaption);
  }
}

void mainEngineColumn(QPainter& p) {
  const QRectF r = area(8925, 9420, 3825, 6825);
  kit::plate(p, r, kPlate, kEdge);
  // Propellant channel: the black gauge grows down over it as the propellant is burnt.
  const QRectF channel = area(9225, 9390, 3855, 6795);
  kit::bevel(p, channel, QColor(20, 20, 22), false, kEdge);
  QLinearGradient fuel(9240, 0, 9375, 0);
  fuel.setColorAt(0, QColor(170, 96, 20));
  fuel.setColorAt(0.45, QColor(255, 186, 80));
  fuel.setColorAt(1, QColor(160, 86, 16));
  p.setPen(Qt::NoPen);
  p.setBrush(fuel);
  p.drawRect(area(9240, 9375, 3870, 6765));
  // Side strip: green while there is plenty, yellow, then red.
  p.setBrush(QColor(40, 200, 70));
  p.drawRect(area(9390, 9412, 3870, 5670));
  p.setBrush(QColor(250, 210, 20));
  p.drawRect(area(9390, 9412, 5670, 6270));
  p.setBrush(QColor(220, 40, 30));
  p.drawRect(area(9390, 9412, 6270, 6765));
  // The heartbeat's small black window.
  kit::bevel(p, area(8910, 9120, 4455, 4680), Qt::black, false, kEdge);
  kit::verticalText(p, area(8945, 9205, 4720, 6800),
                    QCoreApplication::translate("velorim::art", "Reserva do motor principal"),
                    kit::font(kCap, true), kCaption);
}

void computer(QPainter& p) {
  const QRectF r = area(150, 3000, 3600, 6780);
  kit::plate(p, r, kPlate, kEdge);
  caption(p, area(170, 2290, 3615, 3775),
          QCoreApplication::translate("velorim::art", "Computador de sistema"),
          Qt::AlignLeft | Qt::AlignVCenter, 125);
  caption(p, area(990, 2290, 3790, 4005),
          QCoreApplication::translate("velorim::art", "Seqüência de testes"),
          Qt::AlignRight | Qt::AlignVCenter, 118, QColor(110, 170, 255));
  const QRectF screen = area(165, 2985, 4020, 6765);
  kit::glass(p, screen, QColor(2, 6, 4), kEdge);
  // The rule under the header line.
  hrule(p, 210, 2940, 4320, QColor(40, 220, 80));
}

void nameplate(QPainter& p) {
  const QRectF r = area(3330, 5130, 105, 345);
  kit::bevel(p, r, QColor(34, 36, 40), false, kEdge);
  QFont name = kit::font(150, true, false, kit::Face::Wide);
  name.setLetterSpacing(QFont::PercentageSpacing, 120);
  kit::text(p, r.adjusted(75, 0, -60, 0), Qt::AlignLeft | Qt::AlignVCenter, "VELORIM", name,
            QColor(232, 196, 96));
  kit::text(p, r.adjusted(60, 0, -75, 0), Qt::AlignRight | Qt::AlignVCenter, "Z-1",
            kit::font(120, true), kDimCaption);
}

void cornerScrews(QPainter& p) {
  for (const QPointF& c : {QPointF(60, 60), QPointF(9435, 60), QPointF(60, 6840)})
    kit::screw(p, c, 30, 35);
}

}  // namespace

void paintCockpitBackground(QPainter& p) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.fillRect(QRectF(0, 0, kCockpitSize.width(), kCockpitSize.height()), kPanelBack);
  cornerScrews(p);
  nameplate(p);
  buttonPanel(p);
  lampPanel(p);
  radar(p);
  cameraFrame(p);
  deflector(p);
  muteCaption(p);
  anglelampRecess(p);
  airTanks(p);
  batteryCutouts(p);
  systemsLampPanel(p);
  fuelBar(p);
  batteryBar(p);
  thrusterViewer(p);
  alertPlate(p);
  thermometer(p);
  radioNavigation(p);
  approachGrid(p);
  ejectPanel(p);
  gyroscopes(p);
  solarMeter(p);
  mainEngineColumn(p);
  computer(p);
  p.restore();
}

}  // namespace velorim::art

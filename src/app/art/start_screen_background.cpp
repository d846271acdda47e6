// The start screen: a space banner with the title, the gold pod in the middle, the
// instruction on the right and the tag line along the bottom.
#include <array>
#include <cmath>
#include <cstdint>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include "app/art/artwork.h"
#include "app/art/paint_kit.h"
#include "app/art/pod.h"

namespace velorim::art {
namespace {

// The arguments go left, right, top, bottom, not x, y, width, height: area(700, 5150, 880, 1110)
// is 4450 wide and 230 high.
QRectF area(double x0, double x1, double y0, double y1) {
  return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

// The whole scene is laid out in these units. paintStartScreen sets no scale of its own, so the
// painter's transform decides how they map to pixels.
constexpr double kW = 5835, kH = 4035;
constexpr double kBannerBottom = 1320, kBandTop = 3420;

// A tiny deterministic generator for star positions.
struct Stars {
  // The state wraps modulo 2^32, so one seed gives the same stars at every repaint and the sky
  // does not flicker.
  std::uint32_t s;
  double next() {
    s = s * 1664525u + 1013904223u;
    // The low 8 bits, the least random ones of such a generator, are dropped. The 24 left are
    // divided by 2^24, giving a value from 0 up to but not including 1.
    return (s >> 8) / double(1u << 24);
  }
};

void starField(QPainter& p, const QRectF& r, int count, std::uint32_t seed,
               const QRectF& keepClear = QRectF()) {
  Stars g{seed};
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const double x = r.left() + g.next() * r.width(), y = r.top() + g.next() * r.height();
    const double b = g.next();
    // Only the star's centre is tested, so its disc may still reach a little into the clear area.
    // A skipped star has used three numbers and a drawn one uses four, so changing the clear area
    // also moves the stars that come after. The default null rectangle contains no point and skips
    // nothing.
    if (keepClear.contains(x, y)) continue;
    // Squaring b favours small stars: b = 0.5 gives a radius of 8.5, not 11. The same b sets the
    // opacity below, so larger stars are also brighter.
    const double rad = 6 + 10 * b * b;
    p.setBrush(QColor(210 + int(45 * g.next()), 220, 255, 90 + int(165 * b)));
    p.drawEllipse(QPointF(x, y), rad, rad);
  }
}

void banner(QPainter& p) {
  const QRectF r = area(0, kW, 0, kBannerBottom);
  QLinearGradient sky(0, 0, 0, kBannerBottom);
  sky.setColorAt(0, QColor(3, 5, 14));
  sky.setColorAt(0.7, QColor(10, 18, 44));
  sky.setColorAt(1, QColor(18, 36, 80));
  p.fillRect(r, sky);
  starField(p, r, 170, 2024, area(700, 5150, 880, 1110));  // not between the subtitle's letters

  // The globe reaches far below the banner, so it is clipped to it; the matching restore lifts the
  // clip before the title is drawn.
  p.save();
  p.setClipRect(r);
  // The Earth's limb under the title, with the thin blue line of the atmosphere.
  const QPointF c(3400, 9460);
  // The globe's top is at 9460 - 8300 = 1160, so at most 160 units of it rise above the banner's
  // lower edge at 1320.
  const double R = 8300;
  QRadialGradient glow(c, R + 260);
  // Stops are fractions of the glow's full radius of 8560. The fade starts at 8290, just inside
  // the limb, and the globe painted next covers that inner part, leaving a halo 260 wide.
  glow.setColorAt((R - 10) / (R + 260), QColor(120, 190, 255, 170));
  glow.setColorAt(1, QColor(60, 120, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(c, R + 260, R + 260);
  QRadialGradient earth(QPointF(c.x() + 1500, c.y() - R), 4200);
  earth.setColorAt(0, QColor(70, 150, 230));
  earth.setColorAt(0.35, QColor(24, 80, 160));
  earth.setColorAt(1, QColor(4, 16, 44));
  p.setBrush(earth);
  p.drawEllipse(c, R, R);
  // Cloud streaks along the limb.
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 5; ++i) {
    p.setPen(QPen(QColor(255, 255, 255, 40 + 12 * i), 22 - 3 * i, Qt::SolidLine, Qt::RoundCap));
    const double rr = R - 60 - 55 * i;
    // drawArc counts sixteenths of a degree, counter-clockwise from three o'clock. For i = 0 the
    // streak starts at 88 degrees and spans 5, crossing the globe's top at 90.
    p.drawArc(QRectF(c.x() - rr, c.y() - rr, 2 * rr, 2 * rr), int((88 - 7 * i) * 16),
              int((5 + 3 * i) * 16));
  }
  p.setPen(QPen(QColor(200, 235, 255, 220), 18));
  p.drawEllipse(c, R, R);
  p.restore();

  // Title: chrome letters over a faint glow.
  QFont f = kit::font(860, true, false, kit::Face::Wide);
  f.setLetterSpacing(QFont::PercentageSpacing, 112);
  QPainterPath title;
  title.addText(0, 0, f, "VELORIM");
  const QRectF tb = title.boundingRect();
  // The path is built at the origin, measured, then moved: its centre goes to the middle of the
  // picture and its lower edge to 840, 60 above the subtitle's box. The box is measured again
  // afterwards because the gradient and the glint need the final position.
  title.translate(kW / 2 - tb.center().x(), 820 - tb.bottom() + 20);
  const QRectF b = title.boundingRect();
  // The wide stroke goes first: it reaches 45 units to each side of the outlines, and the shadow
  // and the letters then cover its inner part.
  p.setPen(QPen(QColor(80, 160, 255, 70), 90, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(title);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 150));
  p.drawPath(title.translated(30, 36));
  QLinearGradient chrome(0, b.top(), 0, b.bottom());
  chrome.setColorAt(0.00, QColor(255, 255, 255));
  chrome.setColorAt(0.30, QColor(182, 204, 232));
  chrome.setColorAt(0.50, QColor(56, 72, 110));
  // This stop follows the last one by only 0.02, so blue turns to bronze almost at a hard line
  // across the letters.
  chrome.setColorAt(0.52, QColor(150, 96, 30));
  chrome.setColorAt(0.75, QColor(255, 200, 90));
  chrome.setColorAt(1.00, QColor(255, 245, 210));
  p.setPen(QPen(QColor(14, 20, 44), 24, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(chrome);
  p.drawPath(title);
  // A glint on the first letter.
  QRadialGradient glint(QPointF(b.left() + 140, b.top() + 120), 160);
  glint.setColorAt(0, QColor(255, 255, 255, 230));
  glint.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glint);
  p.drawEllipse(QPointF(b.left() + 140, b.top() + 120), 160, 160);

  QFont sub = kit::font(150, true);
  sub.setLetterSpacing(QFont::PercentageSpacing, 135);
  kit::text(p, area(0, kW, 900, 1090), Qt::AlignCenter,
            QCoreApplication::translate("velorim::art", "FUGA DA ESTAÇÃO ORBITAL Z-1"), sub,
            QColor(170, 215, 255));

  // Gold trim under the banner.
  QLinearGradient trim(0, kBannerBottom, kW, kBannerBottom);
  trim.setColorAt(0, QColor(120, 80, 20));
  trim.setColorAt(0.5, QColor(255, 210, 100));
  trim.setColorAt(1, QColor(120, 80, 20));
  p.fillRect(area(0, kW, kBannerBottom, kBannerBottom + 30), trim);
}

// Painting order makes the depth here: the reticle and the orbit's back half come before the pod,
// the front half after it.
void middle(QPainter& p) {
  const QRectF r = area(0, kW, kBannerBottom + 30, kBandTop);
  QLinearGradient g(0, r.top(), 0, r.bottom());
  g.setColorAt(0, QColor(206, 208, 212));
  g.setColorAt(0.25, QColor(224, 224, 224));
  g.setColorAt(1, QColor(214, 214, 216));
  p.fillRect(r, g);

  // Left: a recess for the two buttons and the hard-mode box.
  kit::bevel(p, area(20, 1420, 1440, 2580), QColor(206, 206, 208), false, 15);
  kit::text(p, area(275, 1400, 1920, 2130), Qt::AlignLeft | Qt::AlignVCenter,
            QCoreApplication::translate("velorim::art", "Maior dificuldade"), kit::font(135, true),
            QColor(40, 40, 48));

  // Centre: the pod on an orbit, with a soft shadow.
  const QPointF c(2700, 2400);
  QRadialGradient shadow(QPointF(c.x(), 3260), 1000);
  shadow.setColorAt(0, QColor(0, 0, 0, 70));
  shadow.setColorAt(1, QColor(0, 0, 0, 0));
  p.save();
  p.translate(0, 3260);
  p.scale(1, 0.12);
  p.setPen(Qt::NoPen);
  p.setBrush(shadow);
  p.drawEllipse(QPointF(c.x(), 0), 1100, 1100);
  p.restore();

  // A faint plotting reticle behind the pod.
  p.setBrush(Qt::NoBrush);
  const QColor reticle(120, 132, 150, 70);
  for (double rr : {560.0, 820.0}) {
    p.setPen(QPen(reticle, 12));
    p.drawEllipse(c, rr, rr);
  }
  p.setPen(QPen(reticle, 12, Qt::DashLine));
  p.drawLine(QPointF(c.x() - 1000, c.y()), QPointF(c.x() + 1000, c.y()));
  p.drawLine(QPointF(c.x(), c.y() - 960), QPointF(c.x(), c.y() + 900));
  for (int k = 0; k < 36; ++k) {
    const double a = k * 10 * 3.14159265358979 / 180;
    // The ticks stand every 10 degrees and end on the outer ring of radius 820. Every ninth one,
    // at 0, 90, 180 and 270 degrees, is 60 long instead of 30.
    const double in = k % 9 == 0 ? 760 : 790;
    p.setPen(QPen(reticle, 12));
    p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * in,
               c + QPointF(std::cos(a), std::sin(a)) * 820);
  }

  const QRectF orbit(c.x() - 1200, c.y() - 300, 2400, 600);
  p.save();
  // Moving to c, turning and moving back rotates about the pod's centre, so the orbit can keep its
  // scene coordinates. Without the move back it would be drawn far off centre.
  p.translate(c);
  p.rotate(-10);
  p.translate(-c);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(70, 110, 170, 150), 22, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(orbit, 0, 180 * 16);  // back half, behind the pod
  p.restore();

  p.save();
  p.translate(c);
  p.rotate(-12);
  // This rectangle is centred on the origin, which now lies at c, so no move back is needed as it
  // is for the orbit.
  pod::paintSide(p, QRectF(-950, -680, 1900, 1360), 2);
  p.restore();

  p.save();
  p.translate(c);
  p.rotate(-10);
  p.translate(-c);
  p.setPen(QPen(QColor(50, 90, 160, 200), 22, Qt::SolidLine, Qt::RoundCap));
  // The same rectangle and the same -10 degree turn as the back half are needed for the two arcs
  // to meet at their ends.
  p.drawArc(orbit, 180 * 16, 180 * 16);  // front half, over it
  p.restore();

  // Right: the instruction, in red italics, with the keys it talks about.
  const QRectF textBox = area(4120, 5760, 1480, 2620);
  kit::text(p, textBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
            QCoreApplication::translate(
                "velorim::art",
                "Use as teclas direcionais para controlar a atitude da nave e barra de espaço para "
                "acionar o propulsor principal."),
            kit::font(158, true, true), QColor(196, 16, 16));
  // Key caps: the arrows (dir 0 up, 1 left, 2 down, 3 right) and the space bar (dir -1).
  const auto key = [&p](const QRectF& k, int dir) {
    p.setPen(QPen(QColor(90, 90, 96), 12));
    QLinearGradient kg(k.topLeft(), k.bottomLeft());
    kg.setColorAt(0, QColor(250, 250, 250));
    kg.setColorAt(1, QColor(190, 190, 196));
    p.setBrush(kg);
    p.drawRoundedRect(k, 30, 30);
    if (dir < 0) return;
    p.save();
    p.translate(k.center());
    // The arrow below points up, and a negative angle turns it counter-clockwise: dir 1 gives -90
    // and points left, dir 2 gives -180 and points down, dir 3 gives -270 and points right.
    p.rotate(-90.0 * dir);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 72));
    const double a = k.width() * 0.22;
    p.drawPolygon(QPolygonF{QPointF(0, -a), QPointF(a, a * 0.7), QPointF(-a, a * 0.7)});
    p.restore();
  };
  // Keys repeat every ks + gap = 225 units, which puts the up key at x 4505, right above the down
  // key. The space bar runs from 5030 to 5720.
  const double kx = 4280, ky = 2700, ks = 210, gap = 15;
  key(QRectF(kx + ks + gap, ky, ks, ks), 0);
  key(QRectF(kx, ky + ks + gap, ks, ks), 1);
  key(QRectF(kx + ks + gap, ky + ks + gap, ks, ks), 2);
  key(QRectF(kx + 2 * (ks + gap), ky + ks + gap, ks, ks), 3);
  key(QRectF(kx + 3 * (ks + gap) + 75, ky + ks + gap, 690, ks), -1);
}

void band(QPainter& p) {
  const QRectF r = area(0, kW, kBandTop, kH);
  QLinearGradient g(0, r.top(), 0, r.bottom());
  g.setColorAt(0, QColor(26, 32, 52));
  g.setColorAt(1, QColor(8, 10, 20));
  p.fillRect(r, g);
  QLinearGradient trim(0, 0, kW, 0);
  trim.setColorAt(0, QColor(120, 80, 20));
  trim.setColorAt(0.5, QColor(255, 210, 100));
  trim.setColorAt(1, QColor(120, 80, 20));
  // This trim lies inside the band's own rectangle, so it must follow the fill; the banner's trim
  // lies below its banner instead.
  p.fillRect(area(0, kW, kBandTop, kBandTop + 30), trim);

  kit::text(p, area(150, 1500, 3470, 3820), Qt::AlignLeft | Qt::AlignVCenter,
            QCoreApplication::translate("velorim::art", "No espaço"), kit::font(215, false, true),
            QColor(170, 200, 240));
  QFont tag = kit::font(250, true);
  QPainterPath line;
  line.addText(0, 0, tag,
               QCoreApplication::translate("velorim::art", "Sua última esperança de vida !"));
  const QRectF lb = line.boundingRect();
  // The right edge is pinned at 5700, so a longer translation grows to the left. The text was
  // added with its baseline at 0, so the baseline lands on 3735.
  line.translate(5700 - lb.right(), 3735 - 0);
  // The gradient uses the painter's coordinates, so its ends are taken from the path after the
  // move.
  QLinearGradient gold(0, line.boundingRect().top(), 0, line.boundingRect().bottom());
  gold.setColorAt(0, QColor(255, 240, 180));
  gold.setColorAt(0.5, QColor(240, 180, 60));
  gold.setColorAt(1, QColor(170, 110, 20));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 160));
  p.drawPath(line.translated(18, 22));
  p.setBrush(gold);
  p.drawPath(line);
  kit::text(p, area(150, 5700, 3835, 3995), Qt::AlignRight | Qt::AlignVCenter,
            QCoreApplication::translate(
                "velorim::art", "Desenvolvido pela equipe Velorim  ·  arte gerada por código"),
            kit::font(100, false, false), QColor(120, 130, 160));
}

}  // namespace

void paintStartScreen(QPainter& p) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.fillRect(QRectF(0, 0, kW, kH), kit::bgr(0xE0E0E0));
  // Each part fills its own strip with opaque colour before drawing on it, so a later part covers
  // whatever an earlier one spills into its strip.
  banner(p);
  middle(p);
  band(p);
  p.restore();
}

}  // namespace velorim::art

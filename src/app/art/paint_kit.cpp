/*
 * Draws captions, bevels, metal fittings, glass and stripes through a caller's QPainter, in the
 * logical units its transform sets. Larger pieces are built from smaller ones: plate and glass
 * start from bevel, screw and both rivet layouts from rivet, engraved and verticalText from text.
 * A per-thread log pointer, set while a PaintLogScope lives, collects what text, ventSlot, rivet
 * and hazard draw; without a scope nothing is recorded. Helpers that change the painter's state
 * save and restore it themselves.
 */
#include "app/art/paint_kit.h"

#include "app/art/artwork.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>
#include <QStringList>

namespace velorim::art {

namespace {
// Null outside a PaintLogScope. Being per thread, it records only what is painted on the thread
// that opened the scope.
thread_local PaintLog* gLog = nullptr;

// Stores r in device coordinates, as a bounding box if the painter is rotated, so parts drawn
// under different transforms can be compared.
void logPart(QPainter& p, const char* what, const QRectF& r) {
  if (gLog) gLog->parts.push_back({QString::fromLatin1(what), p.combinedTransform().mapRect(r)});
}
}  // namespace

// Remembers the outer log so that scopes can nest; only the innermost one records. The log must
// outlive the scope.
PaintLogScope::PaintLogScope(PaintLog& log) : previous_(gLog) {
  gLog = &log;
}

PaintLogScope::~PaintLogScope() {
  gLog = previous_;
}

}  // namespace velorim::art

namespace velorim::art::kit {

// Red sits in the low byte: 0x0000FF is pure red and 0xFF0000 pure blue. The top byte is ignored
// and the result is opaque.
QColor bgr(std::uint32_t value) {
  return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// Alpha is mixed too: 100 and 200 at t = 0.25 give 125. t is not clamped, so keep it within 0 to
// 1.
QColor mix(const QColor& a, const QColor& b, double t) {
  const auto lerp = [t](double x, double y) { return int(std::lround(x + (y - x) * t)); };
  return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                lerp(a.alpha(), b.alpha()));
}

QFont font(double size, bool bold, bool italic, Face face) {
  QFont f;
  switch (face) {
    case Face::Sans:
      f.setFamilies({"Liberation Sans", "DejaVu Sans"});
      break;
    case Face::Wide:
      f.setFamilies({"DejaVu Sans", "Liberation Sans"});
      break;
    case Face::Narrow:
      f.setFamilies({"Liberation Sans Narrow", "Liberation Sans", "DejaVu Sans"});
      break;
  }
  // Qt wants a pixel size above zero, and a size under 0.5 would round to 0.
  f.setPixelSize(std::max(1, int(std::lround(size))));
  f.setBold(bold);
  f.setItalic(italic);
  // Hinting would change advances with the scale and make captions wander between sizes.
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

// The font metrics measure a string as one line, so each line is measured alone and the longest
// decides.
static double widest(const QFontMetricsF& fm, const QString& s) {
  double w = 0;
  for (const QString& line : s.split('\n')) w = std::max(w, fm.horizontalAdvance(line));
  return w;
}

void text(QPainter& p, const QRectF& r, int align, const QString& s, const QFont& font,
          const QColor& c) {
  // On a small screen the picture is drawn below its size: its captions keep
  // a legible size on the device, and are drawn narrower where they must.
  QFont f = font;
  // The root of the determinant is the mean scale to the device, whatever the rotation. At 1/15 a
  // 75-unit font would come to 5 pixels, so it is raised to about 90 units, which gives 6.
  const double device = std::sqrt(std::abs(p.combinedTransform().determinant()));
  if (device > 0 && f.pixelSize() * device < kSmallestTextPixels)
    f.setPixelSize(static_cast<int>(std::ceil(kSmallestTextPixels / device)));
  p.save();
  p.setFont(f);
  p.setPen(c);
  const double w = widest(QFontMetricsF(f), s);
  // Measured with the raised font, since raising it can be what makes the caption too wide.
  const bool squeezed = w > r.width() && !(align & Qt::TextWordWrap);
  if (gLog) gLog->captions.push_back({s, f, align, r, p.combinedTransform(), squeezed});
  if (!squeezed) {
    p.drawText(r, align, s);
  } else {
    // Squeeze about the rectangle's left edge so the alignment still holds.
    const double sx = r.width() / w;
    // The text is laid out at its natural width and shrunk sideways only: 1200 units in a 900 wide
    // rectangle give sx = 0.75, and the height stays.
    p.translate(r.left(), 0);
    p.scale(sx, 1);
    p.drawText(QRectF(0, r.top(), w, r.height()), align, s);
  }
  p.restore();
}

void engraved(QPainter& p, const QRectF& r, int align, const QString& s, const QFont& f,
              const QColor& c, const QColor& shadow, double off) {
  // The shadow goes first so that the caption covers it.
  text(p, r.translated(off, off), align, s, f, shadow);
  text(p, r, align, s, f, c);
}

void verticalText(QPainter& p, const QRectF& r, const QString& s, const QFont& f, const QColor& c) {
  p.save();
  p.translate(r.center());
  p.rotate(-90);
  // After the turn the text runs along r's height, so the sides swap: a box 200 wide and 900 high
  // becomes 900 by 200 about the origin, and text squeezes to fit 900.
  const QRectF turned(-r.height() / 2, -r.width() / 2, r.height(), r.width());
  text(p, turned, Qt::AlignCenter, s, f, c);
  p.restore();
}

// Two L-shaped polygons lie inside r's border and meet on diagonal cuts at the top-right and
// bottom-left corners. A sunken bevel makes the top-left one dark and the bottom-right one light.
void bevel(QPainter& p, const QRectF& r, const QColor& face, bool raised, double edge) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(face);
  p.drawRect(r);
  const QColor light = face.lighter(raised ? 150 : 55);
  const QColor dark = face.darker(raised ? 190 : 60);
  const QColor lightEdge = raised ? light : face.darker(200);
  const QColor darkEdge = raised ? dark : face.lighter(135);
  const QPointF tl = r.topLeft(), tr = r.topRight(), bl = r.bottomLeft(), br = r.bottomRight();
  const QPointF d(edge, edge);
  p.setBrush(lightEdge);
  p.drawPolygon(
      QPolygonF{tl, tr, tr + QPointF(-edge, edge), tl + d, bl + QPointF(edge, -edge), bl});
  p.setBrush(darkEdge);
  p.drawPolygon(
      QPolygonF{br, bl, bl + QPointF(edge, -edge), br - d, tr + QPointF(-edge, edge), tr});
  p.restore();
}

void sunkenEdge(QPainter& p, const QRectF& r, double edge) {
  p.save();
  p.setPen(Qt::NoPen);
  const QPointF tl = r.topLeft(), tr = r.topRight(), bl = r.bottomLeft(), br = r.bottomRight();
  const QPointF d(edge, edge);
  // Translucent black and white, because the colour underneath is not known here.
  p.setBrush(QColor(0, 0, 0, 150));
  p.drawPolygon(
      QPolygonF{tl, tr, tr + QPointF(-edge, edge), tl + d, bl + QPointF(edge, -edge), bl});
  p.setBrush(QColor(255, 255, 255, 70));
  p.drawPolygon(
      QPolygonF{br, bl, bl + QPointF(edge, -edge), br - d, tr + QPointF(-edge, edge), tr});
  p.restore();
}

void plate(QPainter& p, const QRectF& r, const QColor& face, double edge) {
  bevel(p, r, face, true, edge);
  p.save();
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, QColor(255, 255, 255, 22));
  g.setColorAt(0.5, QColor(255, 255, 255, 0));
  g.setColorAt(1, QColor(0, 0, 0, 30));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  // Kept inside the edge so that the bevel's own shades stay as they are.
  p.drawRect(r.adjusted(edge, edge, -edge, -edge));
  p.restore();
}

void ventSlot(QPainter& p, const QRectF& slot) {
  logPart(p, "vent slot", slot);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(14, 15, 17));
  p.drawRoundedRect(slot, 22, 22);
  p.setBrush(QColor(120, 124, 130, 120));
  // The offsets are fixed units: for a slot from y 0 to 60 the glint runs from 43 to 75, so a slot
  // must be more than 28 high.
  p.drawRoundedRect(slot.translated(0, 15).adjusted(10, 28, -10, 0), 8, 8);
  p.restore();
}

void rivet(QPainter& p, const QPointF& c, double radius) {
  logPart(p, "rivet", QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 110));
  p.drawEllipse(c + QPointF(radius * 0.35, radius * 0.35), radius * 1.05, radius * 1.05);
  // The highlight sits up and left, opposite the shadow, as if lit from the top left.
  QRadialGradient g(c - QPointF(radius * 0.35, radius * 0.4), radius * 1.4);
  g.setColorAt(0, QColor(235, 236, 238));
  g.setColorAt(0.45, QColor(150, 152, 156));
  g.setColorAt(1, QColor(50, 52, 56));
  p.setBrush(g);
  p.drawEllipse(c, radius, radius);
  p.restore();
}

void cornerRivets(QPainter& p, const QRectF& r, double inset, double radius) {
  const QRectF in = r.adjusted(inset, inset, -inset, -inset);
  for (const QPointF& c : {in.topLeft(), in.topRight(), in.bottomLeft(), in.bottomRight()})
    rivet(p, c, radius);
}

void edgeRivets(QPainter& p, const QRectF& r, double inset, double radius, double spacing) {
  const QRectF in = r.adjusted(inset, inset, -inset, -inset);
  // Rounds to whole gaps so the rivets end exactly on the corners: 1000 units at spacing 300 give
  // 3 gaps of 333 and 4 rivets. Spacing must not be zero.
  const int nx = std::max(1, int(std::lround(in.width() / spacing)));
  const int ny = std::max(1, int(std::lround(in.height() / spacing)));
  for (int i = 0; i <= nx; ++i) {
    const double x = in.left() + in.width() * i / nx;
    rivet(p, QPointF(x, in.top()), radius);
    rivet(p, QPointF(x, in.bottom()), radius);
  }
  // The corners are already placed by the loop above, so both ends are left out.
  for (int j = 1; j < ny; ++j) {
    const double y = in.top() + in.height() * j / ny;
    rivet(p, QPointF(in.left(), y), radius);
    rivet(p, QPointF(in.right(), y), radius);
  }
}

void screw(QPainter& p, const QPointF& c, double radius, double angleDeg) {
  rivet(p, c, radius);
  p.save();
  p.translate(c);
  p.rotate(angleDeg);
  QPen pen(QColor(30, 30, 32), radius * 0.32, Qt::SolidLine, Qt::FlatCap);
  p.setPen(pen);
  p.drawLine(QPointF(-radius * 0.75, 0), QPointF(radius * 0.75, 0));
  p.drawLine(QPointF(0, -radius * 0.75), QPointF(0, radius * 0.75));
  p.restore();
}

void glass(QPainter& p, const QRectF& r, const QColor& base, double rim) {
  bevel(p, r, base, false, rim);
  p.save();
  const QRectF in = r.adjusted(rim, rim, -rim, -rim);
  p.setClipRect(in);
  QLinearGradient g(in.topLeft(), QPointF(in.left() + in.width() * 0.35, in.bottom()));
  g.setColorAt(0, QColor(255, 255, 255, 26));
  g.setColorAt(0.42, QColor(255, 255, 255, 7));
  g.setColorAt(0.5, QColor(255, 255, 255, 0));
  g.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRect(in);
  p.restore();
}

void hazard(QPainter& p, const QRectF& r, double stripe, const QColor& a, const QColor& b) {
  logPart(p, "hazard stripes", r);
  p.save();
  // Intersecting keeps any clip the caller has set.
  p.setClipRect(r, Qt::IntersectClip);
  p.setPen(Qt::NoPen);
  p.setBrush(a);
  p.drawRect(r);
  p.setBrush(b);
  const double h = r.height();
  // Each stripe leans right by h as it rises, so the first starts beyond the left edge: with h 300
  // and stripe 100 it starts 500 to the left, and its top still falls outside r. The step of two
  // stripes lets colour a show between. Stripe must be above zero or the loop would not advance.
  for (double x = r.left() - h - 2 * stripe; x < r.right() + 2 * stripe; x += 2 * stripe) {
    p.drawPolygon(QPolygonF{QPointF(x, r.bottom()), QPointF(x + stripe, r.bottom()),
                            QPointF(x + stripe + h, r.top()), QPointF(x + h, r.top())});
  }
  p.restore();
}

}  // namespace velorim::art::kit

// Small drawing helpers shared by the artwork pieces. Everything is in the caller's logical
// units (twips for the window pictures).
#pragma once

#include <cstdint>

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace velorim::art::kit {

// A game colour number, 0x00BBGGRR.
QColor bgr(std::uint32_t value);

enum class Face { Sans, Wide, Narrow };

// The smallest a painted caption is drawn on the device, in pixels.
inline constexpr double kSmallestTextPixels = 6;

// A font sized in logical units, unhinted so that text lays out the same at every scale.
QFont font(double size, bool bold = false, bool italic = false, Face face = Face::Sans);

// Draws text inside r with the given alignment; text that would be wider than r is squeezed
// horizontally instead of being clipped (unless it is word-wrapped).
void text(QPainter& p, const QRectF& r, int align, const QString& s, const QFont& f,
          const QColor& c);

// The same, with a one-pixel (15 twip) dark drop shadow, as if engraved into the plate.
void engraved(QPainter& p, const QRectF& r, int align, const QString& s, const QFont& f,
              const QColor& c, const QColor& shadow = QColor(0, 0, 0, 170), double off = 15);

// Text running bottom to top, centred on r (r is the rotated text's box in normal coords).
void verticalText(QPainter& p, const QRectF& r, const QString& s, const QFont& f, const QColor& c);

// A plate with a bevelled edge: raised (light top-left) or sunken (dark top-left).
void bevel(QPainter& p, const QRectF& r, const QColor& face, bool raised, double edge = 15);

// Only the shading of a sunken edge, over whatever is painted inside r.
void sunkenEdge(QPainter& p, const QRectF& r, double edge = 15);

// A brushed, slightly graded metal plate with a bevelled edge.
void plate(QPainter& p, const QRectF& r, const QColor& face, double edge = 15);

// A rounded slot cut through the plate, with the glint of its lower lip.
void ventSlot(QPainter& p, const QRectF& slot);

// A dome-headed rivet.
void rivet(QPainter& p, const QPointF& c, double radius);

// Rivets in the four corners of r, inset by inset.
void cornerRivets(QPainter& p, const QRectF& r, double inset, double radius);

// Rivets evenly along the edges of r, about spacing apart.
void edgeRivets(QPainter& p, const QRectF& r, double inset, double radius, double spacing);

// A cross-slot screw head.
void screw(QPainter& p, const QPointF& c, double radius, double angleDeg);

// A dark glass screen with a faint reflection and a sunken rim.
void glass(QPainter& p, const QRectF& r, const QColor& base, double rim = 15);

// Diagonal hazard stripes filling r.
void hazard(QPainter& p, const QRectF& r, double stripe, const QColor& a, const QColor& b);

// Mixes two colours, t = 0 gives a.
QColor mix(const QColor& a, const QColor& b, double t);

}  // namespace velorim::art::kit

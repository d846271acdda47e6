// The message boxes' four icons, drawn as vectors in the classic design the
// toolkit ships at 32 pixels only: a speech bubble with a blue "?" or "i", a
// red disc with a white cross, a yellow warning triangle. Drawn on a grid of
// 32 units, so they stay crisp when the game's scale makes them large.
#include <QPainterPath>
#include <QPolygonF>

#include "app/art/artwork.h"
#include "app/art/paint_kit.h"

namespace velorim::art {

namespace {

constexpr double kUnit = 32;
const QColor kShadow(0, 0, 0, 90);
const QColor kOutline(60, 60, 60);

QPainterPath bubble() {
  QPainterPath round;
  round.addEllipse(QRectF(2, 2, 26, 21));
  QPainterPath tail;
  tail.moveTo(9, 19);
  tail.lineTo(8, 29.5);
  tail.lineTo(17, 21.5);
  tail.closeSubpath();
  return round.united(tail).simplified();
}

void glyph(QPainter& p, const QRectF& r, const QString& s, int size, const QColor& c) {
  QFont f;
  f.setFamilies({"Liberation Serif", "DejaVu Serif"});
  f.setBold(true);
  f.setPixelSize(size);  // in units: the painter's scale makes it large
  f.setHintingPreference(QFont::PreferNoHinting);
  p.setFont(f);
  p.setPen(c);
  p.drawText(r, Qt::AlignCenter, s);
}

void speech(QPainter& p, const QString& mark) {
  const QPainterPath shape = bubble();
  p.setPen(Qt::NoPen);
  p.setBrush(kShadow);
  p.drawPath(shape.translated(2, 2));
  p.setBrush(Qt::white);
  p.setPen(QPen(kOutline, 1.2));
  p.drawPath(shape);
  glyph(p, QRectF(2, 1.5, 26, 21), mark, 19, QColor(0, 0, 230));
}

void critical(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kShadow);
  p.drawEllipse(QRectF(3, 3, 27, 27));
  p.setBrush(QColor(235, 0, 0));
  p.setPen(QPen(QColor(150, 0, 0), 1));
  p.drawEllipse(QRectF(1.5, 1.5, 27, 27));
  QPen cross(Qt::white, 4.2, Qt::SolidLine, Qt::SquareCap);
  p.setPen(cross);
  p.drawLine(QPointF(10, 10), QPointF(20, 20));
  p.drawLine(QPointF(20, 10), QPointF(10, 20));
}

void warning(QPainter& p) {
  const QPolygonF triangle({QPointF(15.5, 1.5), QPointF(29.5, 27.5), QPointF(1.5, 27.5)});
  p.setPen(Qt::NoPen);
  p.setBrush(kShadow);
  p.drawPolygon(triangle.translated(2, 2));
  p.setBrush(QColor(255, 240, 0));
  p.setPen(QPen(Qt::black, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolygon(triangle);
  // The exclamation mark: a tapering bar and a dot.
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawPolygon(
      QPolygonF({QPointF(13.4, 8), QPointF(17.6, 8), QPointF(16.4, 19.5), QPointF(14.6, 19.5)}));
  p.drawEllipse(QRectF(13.6, 21, 3.8, 3.8));
}

}  // namespace

QImage boxIcon(BoxIconKind kind, int pixels) {
  QImage img(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.scale(pixels / kUnit, pixels / kUnit);
  switch (kind) {
    case BoxIconKind::Question:
      speech(p, QStringLiteral("?"));
      break;
    case BoxIconKind::Information:
      speech(p, QStringLiteral("i"));
      break;
    case BoxIconKind::Critical:
      critical(p);
      break;
    case BoxIconKind::Warning:
      warning(p);
      break;
  }
  return img;
}

}  // namespace velorim::art

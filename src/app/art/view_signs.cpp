// The signs over the external view: while the game is paused, the view dimmed under a
// riveted plate engraved "PAUSA", in the panel's own materials; during a replay, a plate
// of the same make saying so.
#include <QFontMetricsF>
#include <algorithm>

#include "app/art/artwork.h"
#include "app/art/paint_kit.h"

namespace velorim::art {

void paintPauseSign(QPainter& p, const QRectF& view) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // The camera goes dim: the game stands still behind it.
  p.fillRect(view, QColor(0, 0, 0, 150));
  const QSizeF size(kPauseSignSize);
  const QRectF plate(view.center() - QPointF(size.width() / 2, size.height() / 2), size);
  kit::plate(p, plate, QColor(58, 61, 66), 15);
  kit::cornerRivets(p, plate, 75, 24);
  const QRectF face = plate.adjusted(150, 105, -150, -105);
  kit::bevel(p, face, QColor(24, 25, 28), false, 15);
  kit::engraved(p, QRectF(face.left(), face.top(), face.width(), face.height() * 0.66),
                Qt::AlignHCenter | Qt::AlignBottom, "PAUSA", kit::font(300, true),
                QColor(250, 200, 70));
  kit::text(
      p, QRectF(face.left(), face.top() + face.height() * 0.66, face.width(), face.height() * 0.30),
      Qt::AlignCenter, "P ou Pause continua", kit::font(120, true), QColor(180, 182, 178));
  p.restore();
}

void paintReplaySign(QPainter& p, const QRectF& room, const QRectF& dimmed, ReplaySignKind kind,
                     const QString& text) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const bool ended = kind == ReplaySignKind::Ended;
  if (ended && !dimmed.isEmpty()) p.fillRect(dimmed, QColor(0, 0, 0, 150));
  constexpr double kRim = 90, kPad = 120;
  // As large as the pause sign's subtitle up to its title's, as the area's width allows;
  // beyond that the text is set narrower.
  const double wide = room.width() - 2 * (kRim + kPad);
  const double at100 = QFontMetricsF(kit::font(100, true)).horizontalAdvance(text);
  const QFont font = kit::font(std::clamp(100 * wide / at100, 150.0, ended ? 260.0 : 230.0), true);
  const double textWidth = QFontMetricsF(font).horizontalAdvance(text);
  const double height = font.pixelSize() * 1.45 + 2 * kRim;
  QRectF plate(0, 0, std::min(textWidth + 2 * (kRim + kPad), room.width()), height);
  if (ended)
    plate.moveCenter(room.center());
  else
    plate.moveCenter(QPointF(room.center().x(), room.top() + 90 + height / 2));
  kit::plate(p, plate, QColor(58, 61, 66), 15);
  kit::cornerRivets(p, plate, 50, 18);
  const QRectF face = plate.adjusted(kRim, kRim * 0.75, -kRim, -kRim * 0.75);
  kit::bevel(p, face, QColor(24, 25, 28), false, 15);
  kit::engraved(p, face.adjusted(kPad / 2, 0, -kPad / 2, 0), Qt::AlignCenter, text, font,
                QColor(250, 200, 70));
  p.restore();
}

}  // namespace velorim::art

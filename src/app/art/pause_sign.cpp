// The sign over the external view while the game is paused: the view dimmed
// under a riveted plate engraved "PAUSA", in the panel's own materials.
#include "artwork.h"
#include "paint_kit.h"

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

}  // namespace velorim::art

// The reference's frame, shared by the CPU benchmark and the instruction
// count: the view's area in black and 101 white pixels that move each frame,
// about the least that shows a moving star field.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

namespace velorim::bench {

inline void paintReferenceFrame(QPainter& p, const QRect& area, int frame) {
  p.fillRect(area, Qt::black);
  for (int i = 0; i < 101; ++i)
    p.fillRect(
        QRect((i * 37 + frame * 3) % area.width(), (i * 53 + frame * 2) % area.height(), 1, 1),
        QColor(255, 255, 255));
}

}  // namespace velorim::bench

// The escape pod, a gold-foiled capsule seen from the side. Shared by the start screen, the
// program icon and the badge.
#pragma once

#include <QPainter>
#include <QRectF>

namespace velorim::art::pod {

// Detail: 0 for a few pixels (icons), 1 for small sizes, 2 for the start screen.
// The pod is drawn nose to the right, filling box (its own shape is about 1.3 : 1 wide).
void paintSide(QPainter& p, const QRectF& box, int detail);

}  // namespace velorim::art::pod

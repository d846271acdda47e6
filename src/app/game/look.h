#pragma once
// The game's pictures, painted by the artwork library (src/app/art).
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <atomic>

namespace velorim::game::look {

// Backgrounds, painted in twips (the painter is already scaled).
void paintCockpit(QPainter& p);
void paintStartScreen(QPainter& p);
void paintControlPanel(QPainter& p);
void paintBadge(QPainter& p, const QRectF& r, bool bright);

// The Earth disc on black, at about `pixels`; cached.
QImage earth(const QSize& pixels, const std::atomic<bool>* stop = nullptr);
QImage icon(int size);
QIcon iconSet();

}  // namespace velorim::game::look

#pragma once
// The manual's pictures, taken from the game itself: a game brought to a
// scene (a short scenario script) in windows of its own that are never put
// on the screen, drawn by the game's own windows at the scale asked for, with
// numbered marks on the controls a page points out.
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

#include "app/manual/manual_content.h"

namespace velorim::manual {

// The scenes a picture can show.
QStringList sceneNames();

// The picture's size in twips (its crop, or the scene's main window).
QSize pictureTwips(const Picture& picture);

struct Drawn {
  QImage image;
  QString error;                 // not empty: nothing drawn, and why
  std::vector<QRect> markAreas;  // each mark's control, in the image's pixels
};

// Draws `picture` at `scale` (1 = 15 twips a pixel) with `marks` numbered from
// 1. `gameScale` is the running game's scale, whose toolkit measures are put
// back afterwards (0: none runs).
Drawn drawPicture(const Picture& picture, const std::vector<Mark>& marks, double scale,
                  double gameScale = 0);

}  // namespace velorim::manual

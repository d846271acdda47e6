// The about box: the grey bands along its bottom and down its left side, with
// their etched edges, in the system colours of buttons.
#include "app/art/artwork.h"

namespace velorim::art {
namespace {

// The system colours of the about box's bands and edges.
const QColor kButtonFace(225, 225, 225);
const QColor kButtonShadow(160, 160, 160);
const QColor kButtonHighlight(255, 255, 255);

}  // namespace

void paintAboutBackground(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, false);
  // shpAbout(0) along the bottom, shpAbout(1) down the left side.
  p.fillRect(QRectF(15, 4575, 5550, 645), kButtonFace);
  p.fillRect(QRectF(-60, -45, 825, 4665), kButtonFace);
  // lneShad(0) and lneHigh(0): the etched top edge of the bottom band;
  // lneShad(1): the edge of the left band.
  p.fillRect(QRectF(-15, 4590, 5550, 15), kButtonShadow);
  p.fillRect(QRectF(-15, 4605, 5550, 15), kButtonHighlight);
  p.fillRect(QRectF(750, -255, 15, 4845), kButtonShadow);
}

}  // namespace velorim::art

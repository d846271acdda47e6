#pragma once
// Twips to pixels with one factor, and the game's fonts at that factor.
#include <QFont>
#include <QRect>
#include <QSize>

#include "panel/control.h"

namespace velorim::game {

struct Scale {
  double factor = 1;  // 1 = 15 twips per pixel, the size the game was drawn for

  double px(double twips) const { return twips * factor / TwipsPerPixel; }
  int ipx(double twips) const;
  double twips(double px) const { return px * TwipsPerPixel / factor; }
  // Edges are rounded one by one, so neighbouring controls never overlap or gap.
  QRect rect(double left, double top, double width, double height) const;
  QSize size(double width, double height) const;
  // A one-pixel stroke of the original screen.
  int stroke() const;
};

// The largest factor, in steps of a quarter and at least 1, at which a window
// of `twips` (plus the frame the desktop adds) fits the available area.
double pickScale(const QSize& available, const QSizeF& twips, const QSize& frame);

// Maps the faces the game names to installed free fonts.
void installFontSubstitutions();

// A game font at the scale: point sizes of a 96-dpi screen, times the factor.
QFont gameFont(const Font& font, const Scale& scale);

}  // namespace velorim::game

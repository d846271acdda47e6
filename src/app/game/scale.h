#pragma once
// Twips to pixels with one factor, and the game's fonts at that factor.
#include <QFont>
#include <QRect>
#include <QSize>
#include <functional>

#include "core/panel/control.h"

class QWidget;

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

// The largest factor, in steps of a quarter from kSmallestScale up, at which a
// window of `twips` (plus the frame the desktop adds) fits the available area;
// kSmallestScale when none does.
inline constexpr double kSmallestScale = 0.5;
double pickScale(const QSize& available, const QSizeF& twips, const QSize& frame);

// Where a window of `outer` size (its frame included) wanted at `at` goes so
// that it lies wholly on `desktop`, moved as little as that takes; at the
// desktop's top left when it is larger.
QPoint keptOnDesktop(const QRect& desktop, QPoint at, const QSize& outer);
// Moves a window of the game's own (not a designed one) to the middle of the
// desktop area, wholly on it.
void centreOnDesktop(QWidget& window, const QRect& desktop);

// Maps the faces the game names to installed free fonts.
void installFontSubstitutions();

// Below scale 1 the fonts would shrink past reading: no caption is drawn
// smaller than this many pixels.
inline constexpr int kSmallestFontPixels = 6;

// The scale of what is read at length, message boxes and tooltips: the game's,
// but never below 1, where a small screen still has room for the desktop's size.
Scale readingScale(const Scale& scale);

// A game font at the scale: point sizes of a 96-dpi screen, times the factor,
// and never below kSmallestFontPixels.
QFont gameFont(const Font& font, const Scale& scale);

// `font` made to fit where `fits` says: first set narrower at its own size (a
// caption a little too wide for its control keeps the size of its neighbours),
// up to a tenth, or a quarter below scale 1 where the size cannot go down;
// only then smaller, down to kSmallestFontPixels.
int narrowestStretch(const Scale& scale);
QFont fitFont(QFont font, const Scale& scale, const std::function<bool(const QFont&)>& fits);

}  // namespace velorim::game

/*
 * Converts the game's twips to pixels with a single factor, and picks that factor, the window
 * positions and the fonts to suit. Lengths go through the same rounding, so equal twips land on
 * equal pixels. Fonts start from a size scaled by the factor and are then narrowed or shrunk until
 * the caller's test accepts them.
 */
#include "app/game/scale.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace velorim::game {

int Scale::ipx(double twips) const {
  return static_cast<int>(std::lround(px(twips)));
}

// At factor 1, left 20 and width 20 give edges 1 and 3, so 2 pixels wide, where size() gives 1.
QRect Scale::rect(double left, double top, double width, double height) const {
  const int x0 = ipx(left), y0 = ipx(top);
  return QRect(x0, y0, ipx(left + width) - x0, ipx(top + height) - y0);
}

QSize Scale::size(double width, double height) const {
  return QSize(ipx(width), ipx(height));
}

int Scale::stroke() const {
  return std::max(1, static_cast<int>(std::lround(factor)));
}

// On 1920x1080, 9570x7140 twips with a 16x48 frame need 1000 pixels of height at 2 and 1119 at
// 2.25, so 2 wins.
double pickScale(const QSize& available, const QSizeF& twips, const QSize& frame) {
  double best = kSmallestScale;
  for (double f = kSmallestScale; f <= 8; f += 0.25) {
    const double w = twips.width() * f / TwipsPerPixel + frame.width();
    const double h = twips.height() * f / TwipsPerPixel + frame.height();
    if (w <= available.width() && h <= available.height()) best = f;
  }
  return best;
}

QPoint keptOnDesktop(const QRect& desktop, QPoint at, const QSize& outer) {
  // The outer max makes left and top win when the window is too large.
  at.setX(
      std::max(desktop.left(), std::min(at.x(), desktop.x() + desktop.width() - outer.width())));
  at.setY(
      std::max(desktop.top(), std::min(at.y(), desktop.y() + desktop.height() - outer.height())));
  return at;
}

void centreOnDesktop(QWidget& window, const QRect& desktop) {
  QRect frame(QPoint(), window.size());
  frame.moveCenter(desktop.center());
  window.move(keptOnDesktop(desktop, frame.topLeft(), frame.size()));
}

void installFontSubstitutions() {
  // Liberation Sans has Arial's metrics, so the captions keep the widths they
  // were laid out for; Verdana's wide face is closest to DejaVu Sans.
  const QStringList sans = {"Liberation Sans", "DejaVu Sans"};
  for (const char* face : {"MS Sans Serif", "Small Fonts", "Tahoma", "Arial"})
    QFont::insertSubstitutions(face, sans);
  QFont::insertSubstitutions("Verdana", {"DejaVu Sans", "Liberation Sans"});
}

QFont gameFont(const Font& font, const Scale& scale) {
  QFont f(QString::fromStdString(font.name));
  // 8 points at factor 1 are 10.67, so 11 pixels; at 0.5 the 5 is raised to 6.
  f.setPixelSize(std::max(kSmallestFontPixels,
                          static_cast<int>(std::lround(font.size * 96.0 / 72.0 * scale.factor))));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  return f;
}

Scale readingScale(const Scale& scale) {
  return Scale{std::max(1.0, scale.factor)};
}

int narrowestStretch(const Scale& scale) {
  return scale.factor < 1 ? 75 : 90;
}

QFont fitFont(QFont font, const Scale& scale, const std::function<bool(const QFont&)>& fits) {
  if (fits(font)) return font;
  // Below scale 1 the last stretch tried is 76, as the steps are even.
  for (int stretch = 98; stretch >= narrowestStretch(scale); stretch -= 2) {
    font.setStretch(stretch);
    if (fits(font)) return font;
  }
  // Smaller sizes are tried at full width; the smallest is returned even if it does not fit.
  font.setStretch(QFont::Unstretched);
  while (font.pixelSize() > kSmallestFontPixels && !fits(font))
    font.setPixelSize(font.pixelSize() - 1);
  return font;
}

}  // namespace velorim::game

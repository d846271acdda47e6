/*
 * Enlarges a chosen set of the base style's pixel measures by one factor, which setStyleScale()
 * writes into the application's current style and pixelMetric() reads at each query.
 */
#include "app/game/game_style.h"

#include <QApplication>
#include <algorithm>
#include <cmath>

namespace velorim::game {

GameStyle::GameStyle(QStyle* base) : QProxyStyle(base) {}

int GameStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
  const int base = QProxyStyle::pixelMetric(metric, option, widget);
  switch (metric) {
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
    case PM_ToolTipLabelFrameWidth:
    case PM_ButtonMargin:
    case PM_LayoutLeftMargin:
    case PM_LayoutTopMargin:
    case PM_LayoutRightMargin:
    case PM_LayoutBottomMargin:
    case PM_LayoutHorizontalSpacing:
    case PM_LayoutVerticalSpacing:
      // A layout spacing of -1 tells Qt to ask layoutSpacing() instead, so values at or below zero
      // pass unscaled.
      if (base <= 0 || factor_ <= 1) return base;
      // 9 at factor 1.5 gives 13.5, rounded to 14.
      return static_cast<int>(std::lround(base * factor_));
    default:
      return base;
  }
}

void installGameStyle(QStyle* base) {
  QApplication::setStyle(new GameStyle(base));
}

void setStyleScale(double factor) {
  if (auto* style = qobject_cast<GameStyle*>(QApplication::style())) style->setFactor(factor);
}

}  // namespace velorim::game

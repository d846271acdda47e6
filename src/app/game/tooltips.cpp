#include "app/game/tooltips.h"

#include <QTextDocument>

#include "app/game/language.h"

namespace velorim::game {

QString tooltipFor(const Control& c) {
  if (!c.ToolTipText) return QString();
  // As rich text, which a tooltip wraps to a width of its font's.
  return Qt::convertFromPlainText(coreText(c.ToolTipText), Qt::WhiteSpaceNormal);
}

}  // namespace velorim::game

/*
 * Places a text link on a parent widget, which owns it, and calls a stored callback when it is
 * clicked. The constructor fixes geometry and text once; after that only the hover flag changes,
 * set by the enter and leave handlers and read when painting. A press is merely accepted, and the
 * release decides whether the click counts.
 */
#include "app/game/footer_link.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace velorim::game {

FooterLink::FooterLink(QWidget* startScreen, double scale, const QRectF& twips, const QString& name,
                       QString text, const QString& tip, std::function<void()> onClick)
    : QWidget(startScreen), scale_(scale), text_(std::move(text)), onClick_(std::move(onClick)) {
  setObjectName(name);
  setCursor(Qt::PointingHandCursor);
  setToolTip(tip);
  setAttribute(Qt::WA_TranslucentBackground);
  // A click leaves the keyboard focus where it was.
  setFocusPolicy(Qt::NoFocus);
  // At scale 1.5 a twip is 0.1 pixel: left 1234 becomes 123 (rounded down), width 1005 becomes 101
  // (rounded up).
  const double px = scale / 15.0;  // twips to pixels
  setGeometry(QRect(static_cast<int>(std::floor(twips.left() * px)),
                    static_cast<int>(std::floor(twips.top() * px)),
                    static_cast<int>(std::ceil(twips.width() * px)),
                    static_cast<int>(std::ceil(twips.height() * px))));
}

// At scale 1 the type is 115 / 15 = 7.67, hence 8 pixels; at 0.8 it would be 6, so the minimum of
// 7 applies.
void FooterLink::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::TextAntialiasing);
  QFont f(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  // The credits' size on the same footer, a little larger for a link.
  f.setPixelSize(std::max(7, static_cast<int>(std::lround(115 * scale_ / 15.0))));
  f.setUnderline(hover_);
  f.setHintingPreference(QFont::PreferNoHinting);
  p.setFont(f);
  p.setPen(hover_ ? QColor(200, 225, 255) : QColor(140, 175, 225));
  p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text_);
}

void FooterLink::enterEvent(QEnterEvent*) {
  hover_ = true;
  update();
}

void FooterLink::leaveEvent(QEvent*) {
  hover_ = false;
  update();
}

void FooterLink::mouseReleaseEvent(QMouseEvent* e) {
  // Dragging off the link before letting go cancels the click.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) onClick_();
}

void FooterLink::mousePressEvent(QMouseEvent* e) {
  // QWidget's own handler ignores a press, which would then pass to the parent.
  e->accept();
}

void addFooterLink(QWidget* startScreen, double scale, const QRectF& twips, const QString& name,
                   const QString& text, const QString& tip, std::function<void()> onClick) {
  // A repeated name keeps the existing link, with its old text and callback.
  if (startScreen->findChild<QWidget*>(name)) return;
  auto* link = new FooterLink(startScreen, scale, twips, name, text, tip, std::move(onClick));
  link->raise();
  // A child added to a parent already visible stays hidden until shown.
  link->show();
}

}  // namespace velorim::game

#include "app/game/message_box.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "app/art/artwork.h"
#include "app/game/desktop_windows.h"

namespace velorim::game {

namespace {

// The toolkit's widths at scale 1: a line wraps past 500 pixels, a button is
// at least 75 x 23.
constexpr int kLineLimit = 500;
constexpr QSize kButton(75, 23);
// The toolkit's icons are 32 pixels.
constexpr int kIcon = 32;

// A box's icon: the style's, and the same design as the game draws it.
struct BoxIcon {
  QStyle::StandardPixmap style;
  art::BoxIconKind drawn;
};

BoxIcon boxIconOf(QMessageBox::Icon icon) {
  switch (icon) {
    case QMessageBox::Critical:
      return {QStyle::SP_MessageBoxCritical, art::BoxIconKind::Critical};
    case QMessageBox::Question:
      return {QStyle::SP_MessageBoxQuestion, art::BoxIconKind::Question};
    case QMessageBox::Warning:
      return {QStyle::SP_MessageBoxWarning, art::BoxIconKind::Warning};
    default:
      return {QStyle::SP_MessageBoxInformation, art::BoxIconKind::Information};
  }
}

}  // namespace

GameMessageBox::GameMessageBox(QWidget* over, const QRect& desktop, const Scale& scale)
    : QMessageBox(over), over_(over), desktop_(desktop), scale_(scale) {
  setFont(gameFont(Font{}, readingScale(scale_)));
}

int GameMessageBox::lineLimit() const {
  // As wide as the game's font needs, but never wider than the desktop.
  return std::min(static_cast<int>(std::lround(kLineLimit * std::max(1.0, scale_.factor))),
                  desktop_.width() * 9 / 10);
}

bool GameMessageBox::event(QEvent* e) {
  if (e->type() == QEvent::LayoutRequest) {
    // The toolkit would size the box for itself first, and tell the window system of
    // each size in turn: once the box is up, with a place the window manager may since
    // have changed. fit() sizes it once.
    const bool done = QDialog::event(e);
    fit();
    return done;
  }
  return QMessageBox::event(e);
}

void GameMessageBox::setVisible(bool visible) {
  // Sized and placed before its native window is made: the window system then never
  // hears of another place for it, which a window manager taking it in may bring back.
  if (visible && !isVisible()) {
    ensurePolished();
    fit();
  }
  QMessageBox::setVisible(visible);
}

void GameMessageBox::showEvent(QShowEvent* e) {
  QMessageBox::showEvent(e);
  fit();
}

void GameMessageBox::changeEvent(QEvent* e) {
  QMessageBox::changeEvent(e);
  if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) fit();
}

void GameMessageBox::fit() {
  if (fitting_ || !layout()) return;
  fitting_ = true;
  const double k = std::max(1.0, scale_.factor);
  for (QAbstractButton* b : buttons())
    b->setMinimumSize(static_cast<int>(std::lround(kButton.width() * k)),
                      static_cast<int>(std::lround(kButton.height() * k)));
  // The buttons' row takes their new size now, not at the next turn of the loop.
  if (auto* row = findChild<QDialogButtonBox*>(); row && row->layout()) {
    row->layout()->invalidate();
    row->layout()->activate();
    row->updateGeometry();
  }
  layout()->invalidate();
  // The icon as large as the game's scale asks (the toolkit's at 1): the
  // style's own when it has one that large, else the same design drawn anew.
  if (auto* icon = findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
      icon && this->icon() != NoIcon) {
    const int side = static_cast<int>(std::lround(kIcon * k));
    const qreal dpr = devicePixelRatioF();
    const BoxIcon kind = boxIconOf(this->icon());
    QPixmap shown = style()->standardIcon(kind.style, nullptr, this).pixmap(QSize(side, side), dpr);
    if (shown.deviceIndependentSize().width() < side) {
      QImage drawn = art::boxIcon(kind.drawn, static_cast<int>(std::lround(side * dpr)));
      drawn.setDevicePixelRatio(dpr);
      shown = QPixmap::fromImage(drawn);
    }
    icon->setPixmap(shown);
  }
  auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  const int limit = lineLimit();
  // One line if it fits; else wrapped at the limit, wider when the text
  // would not fit the desktop's height.
  if (label) label->setWordWrap(false);
  layout()->activate();
  int width = layout()->totalMinimumSize().width();
  if (label && width > limit) {
    label->setWordWrap(true);
    layout()->activate();
    width = std::max(limit, layout()->totalMinimumSize().width());
  }
  const QSize frame = frameGrowth(frameOf(this));
  const int room = desktop_.height() - frame.height();
  const int widest = desktop_.width() - frame.width();
  auto heightFor = [this](int w) {
    return layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(w)
                                         : layout()->totalMinimumSize().height();
  };
  width = std::min(width, widest);
  int height = heightFor(width);
  while (height > room && width < widest) {
    width = std::min(widest, width + width / 4);
    height = heightFor(width);
  }
  // The same size again is no request to the window system: made while the window
  // manager takes the box in, it would carry a place the box has already left.
  const QSize fitted(width, std::min(height, room));
  if (fitted != size() || minimumSize() != fitted || maximumSize() != fitted) setFixedSize(fitted);
  QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
  place();
  fitting_ = false;
}

void GameMessageBox::place() {
  const QSize frame = frameGrowth(frameOf(this));
  const QSize outer = size() + frame;
  QPoint centre = desktop_.center();
  if (over_ && over_->isVisible()) centre = over_->frameGeometry().center();
  const QPoint at = keptOnDesktop(
      desktop_, QPoint(centre.x() - outer.width() / 2, centre.y() - outer.height() / 2), outer);
  move(at);
}

}  // namespace velorim::game

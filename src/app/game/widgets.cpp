/*
 * Turns the game's Control records into Qt widgets: a button, a check box, a log and a view. The
 * first three get the new record with the one shown before and mostly touch only what differs; the
 * view keeps its own copies. The view works in two steps: showView() compares states, patches a
 * cached frame or marks it stale, and gathers the changed area, then paintPending() repaints that
 * area at once. When only stars move, old dots are restored from the stored scene and new ones
 * set; other changes, or a visible overlay, make paintEvent() rebuild the frame through
 * drawFrame().
 */
#include "app/game/widgets.h"

#include "app/game/language.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <climits>
#include <cmath>

namespace velorim::game {

// Red sits in the low byte: 0x000080FF gives red 255, green 128, blue 0.
QRgb toQRgb(Color c) {
  return qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
              static_cast<int>((c >> 16) & 0xFF));
}

QColor toQColor(Color c) {
  return QColor(toQRgb(c));
}

void paintFocusMark(QPainter& p, const QRect& r, int dot) {
  if (r.width() < dot || r.height() < dot) return;
  p.save();
  p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  const QColor invert(255, 255, 255);
  // QRect::right() is the last pixel inside, so these are where the last whole dot starts: with
  // left 0, width 10 and dot 2, right() is 9 and the dot starts at 8.
  const int right = r.right() - dot + 1, bottom = r.bottom() - dot + 1;
  for (int x = r.left(); x <= right; x += 2 * dot) {
    p.fillRect(QRect(x, r.top(), dot, dot), invert);
    p.fillRect(QRect(x, bottom, dot, dot), invert);
  }
  // Down the sides, clear of the corners the rows have drawn.
  for (int y = r.top() + 2 * dot; y < bottom; y += 2 * dot) {
    p.fillRect(QRect(r.left(), y, dot, dot), invert);
    p.fillRect(QRect(right, y, dot, dot), invert);
  }
  p.restore();
}

namespace {

// A null `b`, the first showing, counts as changed.
bool geometryChanged(const Control& a, const Control* b) {
  return !b || a.Left != b->Left || a.Top != b->Top || a.Width != b->Width || a.Height != b->Height;
}

Qt::CursorShape cursorOf(Pointer p) {
  switch (p) {
    case Pointer::Hand:
      return Qt::PointingHandCursor;
    case Pointer::Hourglass:
      return Qt::WaitCursor;
    default:
      return Qt::ArrowCursor;
  }
}

// What every real control shares: place, size, shown, enabled, pointer.
void showCommon(QWidget* w, const Control& c, const Control* before, const Scale& scale) {
  if (geometryChanged(c, before)) w->setGeometry(scale.rect(c.Left, c.Top, c.Width, c.Height));
  // A control that is disabled or hidden while it has the focus leaves it to
  // the window itself; the toolkit would pass it on to the next button, where
  // a space bar meant for the engine would press it.
  if (w->window()->focusWidget() == w && (!c.Enabled || !c.Visible)) w->window()->setFocus();
  // After the focus has been moved above, since disabling or hiding the focused widget makes Qt
  // pick the next one itself.
  if (!before || c.Enabled != before->Enabled) w->setEnabled(c.Enabled);
  if (!before || c.MousePointer != before->MousePointer) w->setCursor(cursorOf(c.MousePointer));
  if (!before || c.Visible != before->Visible) w->setVisible(c.Visible);
}

// The font at the scale, fitted when the caption would not fit in `room`.
QFont fittedFont(const Control& c, const Scale& scale, const QString& text, int room) {
  QString plain = text;
  // The & marks a shortcut letter and is not drawn, so it must not count in the width.
  plain.remove('&');
  return fitFont(gameFont(c.font, scale), scale,
                 [&](const QFont& f) { return QFontMetrics(f).horizontalAdvance(plain) <= room; });
}

}  // namespace

// --- GameButton -------------------------------------------------------------

void GameButton::showControl(const Control& c, const Control* before, const Scale& scale) {
  scale_ = scale;
  showCommon(this, c, before, scale);
  const QString text = coreText(c.Caption);
  if (!before || c.Caption != before->Caption) setText(text);
  // The fitted size depends on the caption, the font and the width, so a change in one of them
  // fits it again. width() is already the new one, because showCommon() has set the geometry. With
  // a stroke of 1, a button 80 wide leaves 76 for the caption.
  if (!before || c.Caption != before->Caption || !(c.font == before->font) ||
      geometryChanged(c, before))
    setFont(fittedFont(c, scale, text, width() - 2 * scale.stroke() - 2));
  if (!before || c.BackColor != before->BackColor || c.ForeColor != before->ForeColor) {
    QPalette pal = palette();
    pal.setColor(QPalette::Button, toQColor(c.BackColor));
    // The same colour for both groups, so the caption does not change when the window stops being
    // the active one.
    pal.setColor(QPalette::Active, QPalette::ButtonText, toQColor(c.ForeColor));
    pal.setColor(QPalette::Inactive, QPalette::ButtonText, toQColor(c.ForeColor));
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    setPalette(pal);
  }
}

QRect GameButton::focusMarkRect() const {
  // Inside the raised edge, as the original runtime draws it, and never
  // thinner than a dot.
  const int inset = std::min(
      {3 * scale_.stroke(), (width() - scale_.stroke()) / 2, (height() - scale_.stroke()) / 2});
  return rect().adjusted(inset, inset, -inset, -inset);
}

void GameButton::paintEvent(QPaintEvent* e) {
  // The button first: the mark inverts the pixels already there.
  QPushButton::paintEvent(e);
  if (!hasFocus()) return;
  QPainter p(this);
  paintFocusMark(p, focusMarkRect(), scale_.stroke());
}

// --- GameCheckBox -----------------------------------------------------------

GameCheckBox::GameCheckBox(QWidget* parent) : QAbstractButton(parent) {
  setCheckable(true);
  setFocusPolicy(Qt::StrongFocus);
}

void GameCheckBox::showControl(const Control& c, const Control* before, const Scale& scale) {
  scale_ = scale;
  showCommon(this, c, before, scale);
  if (!before || c.Value != before->Value) {
    // setChecked() emits toggled(), and showing the game's state must not look like an action of
    // the player.
    QSignalBlocker block(this);
    // Only the value 1 shows a tick; other values show an empty box.
    setChecked(c.Value == 1);
  }
  if (!before || c.Caption != before->Caption || !(c.font == before->font) ||
      geometryChanged(c, before)) {
    setText(coreText(c.Caption));
    setFont(gameFont(c.font, scale));
  }
  // paintEvent() takes its colours from this copy, and showSynced() its tick.
  shown_ = c;
  update();
}

void GameCheckBox::showSynced() {
  QSignalBlocker block(this);
  setChecked(shown_.Value == 1);
}

QRect GameCheckBox::boxRect() const {
  // 13 pixels at scale 1 and 20 at 1.5 (19.5 rounded), but never more than the widget's own height
  // or width.
  const int box = std::min({static_cast<int>(std::lround(13 * scale_.factor)), height(), width()});
  return QRect(0, (height() - box) / 2, box, box);
}

QRect GameCheckBox::captionRect() const {
  return rect().adjusted(boxRect().width() + 4 * scale_.stroke(), 0, 0, 0);
}

QRect GameCheckBox::focusMarkRect() const {
  const int s = scale_.stroke();
  // A box alone has no room around it: the mark runs round the edge of its face, clear of
  // the tick, which a mark across the face would look like the start of.
  if (text().isEmpty()) return tickRect();
  // Measured round the text itself, since captionRect() runs on to the widget's right edge; the
  // cut to rect() keeps a long caption's mark inside the widget.
  const QRect t =
      fontMetrics().boundingRect(captionRect(), Qt::AlignLeft | Qt::AlignVCenter, text());
  return t.adjusted(-2 * s, -s, 2 * s, s).intersected(rect());
}

QRect GameCheckBox::tickRect() const {
  const int s = scale_.stroke();
  // Two strokes of edge lie above and left but one here below and right, because the outer light
  // edge and the inner one are counted by the fills in paintEvent(): a 13 pixel box with stroke 1
  // has a 10 by 10 face.
  return boxRect().adjusted(2 * s, 2 * s, -s, -s);
}

void GameCheckBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), toQColor(shown_.BackColor));
  const int s = scale_.stroke();
  const QRect b = boxRect();
  // A sunken box: shadow above and left, light below and right.
  p.fillRect(b, QColor(128, 128, 128));
  // Each fill leaves a strip `s` wide of the one before it, so the edges come from the order: grey
  // stays above and left, white below and right, then the same again one step further in.
  p.fillRect(b.adjusted(s, s, 0, 0), QColor(255, 255, 255));
  p.fillRect(b.adjusted(s, s, -s, -s), QColor(64, 64, 64));
  p.fillRect(b.adjusted(s, s, -s, -s).adjusted(s, s, 0, 0), QColor(212, 208, 200));
  const QRect inner = tickRect();
  p.fillRect(inner, isEnabled() ? QColor(255, 255, 255) : QColor(212, 208, 200));
  if (isChecked() && inner.width() > 2) {
    p.setRenderHint(QPainter::Antialiasing);
    const double width = std::max(1.5, inner.width() / 6.0);
    QPen pen(isEnabled() ? Qt::black : QColor(128, 128, 128), width);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    // Clear of the face's edge, where the focus mark runs, caps and corners included.
    p.save();
    p.setClipRect(inner.adjusted(s, s, -s, -s));
    // The inset leaves room for the clipped edge and half the pen. For a 10 by 10 face with stroke
    // 1 the pen is about 1.67 wide and the inset 2, so the tick runs from (2, 5) through (4.1, 8)
    // to (8, 2), counted from the face's corner.
    const double dx = std::max(inner.width() * 0.2, s + width / 2);
    const double dy = std::max(inner.height() * 0.2, s + width / 2);
    const QRectF r = QRectF(inner).adjusted(dx, dy, -dx, -dy);
    const QPointF pts[3] = {QPointF(r.left(), r.top() + r.height() * 0.5),
                            QPointF(r.left() + r.width() * 0.35, r.bottom()),
                            QPointF(r.right(), r.top())};
    p.drawPolyline(pts, 3);
    p.restore();
  }
  if (!text().isEmpty()) {
    p.setFont(font());
    p.setPen(isEnabled() ? toQColor(shown_.ForeColor) : QColor(128, 128, 128));
    p.drawText(captionRect(), Qt::AlignLeft | Qt::AlignVCenter, text());
  }
  if (hasFocus()) paintFocusMark(p, focusMarkRect(), s);
}

// --- LogBox -----------------------------------------------------------------

LogBox::LogBox(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  // After setReadOnly(), which sets interaction flags of its own and would replace these.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setUndoRedoEnabled(false);
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Sunken);
}

void LogBox::showControl(const Control& c, const Control* before, const Scale& scale) {
  showCommon(this, c, before, scale);
  // The text area is the viewport, a child widget with its own pointer, so the one showCommon()
  // sets on the box does not reach it. The hourglass shows as an arrow here.
  if (!before || c.MousePointer != before->MousePointer)
    viewport()->setCursor(c.MousePointer == Pointer::Hand ? Qt::PointingHandCursor
                                                          : Qt::ArrowCursor);
  if (!before || !(c.font == before->font)) setFont(gameFont(c.font, scale));
  if (!before || c.BackColor != before->BackColor || c.ForeColor != before->ForeColor) {
    QPalette pal = palette();
    pal.setColor(QPalette::Base, toQColor(c.BackColor));
    pal.setColor(QPalette::Text, toQColor(c.ForeColor));
    // The selection looks the same with or without the focus.
    pal.setColor(QPalette::Inactive, QPalette::Highlight,
                 pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                 pal.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(pal);
  }
  // Setting the same text again would lose the selection and the scroll position, so an unchanged
  // caption ends here.
  if (before && c.Caption == before->Caption) return;
  auto shown = [](const std::string& s) {
    QString t = coreText(s);  // entry by entry
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return t;
  };
  const std::string old = before ? before->Caption : std::string();
  // True when the new caption ends with the whole old one: from "B\r\n" to "A\r\nB\r\n" only
  // "A\r\n" is inserted. Anything else, such as a cleared log, replaces the text.
  const bool prepended = before && !old.empty() && c.Caption.size() > old.size() &&
                         c.Caption.compare(c.Caption.size() - old.size(), old.size(), old) == 0;
  if (!prepended) {
    setPlainText(shown(c.Caption));
    return;
  }
  // New entries go on top: insert them there, so a selection and the place
  // the player scrolled to stay put.
  QScrollBar* bar = verticalScrollBar();
  const int at = bar->value();
  const int blocks = document()->blockCount();
  // A cursor of its own, so the player's selection is not touched; read-only stops the player's
  // typing, not edits made through a cursor.
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::Start);
  cursor.insertText(shown(c.Caption.substr(0, c.Caption.size() - old.size())));
  // With the bar at 5 and two blocks added, it moves to 7 and the same lines stay in sight. At 0
  // it stays at the top, where the new entries show.
  if (at > 0) bar->setValue(at + document()->blockCount() - blocks);
}

// --- ViewWidget -------------------------------------------------------------

ViewWidget::ViewWidget(QWidget* parent, QImage earth) : QWidget(parent), earth_(std::move(earth)) {
  setFocusPolicy(Qt::ClickFocus);
  // Qt does not clear the background first, so paintEvent() has to cover its whole area.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

namespace {

// Whether two states of a control inside the view paint the same: a hidden
// one paints nothing, wherever it stands.
bool paintsAlike(const Control& a, const Control& b) {
  if (!a.Visible && !b.Visible) return true;
  return a == b;
}

}  // namespace

bool ViewWidget::showView(const Control& picture, const Control& image, const Control& overlay,
                          const ViewSurface& stars, const Scale& scale) {
  const bool sceneChanged = !shownOnce_ || !(picture == picture_) || !paintsAlike(image, image_) ||
                            !paintsAlike(overlay, overlay_) || scale.factor != scale_.factor;
  // The revision number stands for the points, which are not compared one by one; a surface must
  // change it for new stars to show.
  const bool starsChanged = stars.revision() != starsRevision_;
  if (!sceneChanged && !starsChanged) return false;
  // Before picture_ is overwritten, since it is still the state shown last.
  showCommon(this, picture, shownOnce_ ? &picture_ : nullptr, scale);
  shownOnce_ = true;
  picture_ = picture;
  image_ = image;
  overlay_ = overlay;
  scale_ = scale;
  stars_ = stars.points();
  starsRevision_ = stars.revision();
  // The overlay's colours are worked out from the pixels under it, so dots cannot be swapped
  // beneath it and the frame is drawn anew.
  if (sceneChanged || !frameValid_ || overlay_.Visible) {
    frameValid_ = false;  // drawn whole at the next paint
    pending_ = rect();
    return true;
  }
  // Only the stars moved: last frame's dots go back to the scene under them,
  // this frame's are set, and only the area they cover is repainted.
  QRect dirty = restoreDots();
  dirty |= setDots();
  pending_ |= dirty;
  return true;
}

void ViewWidget::paintPending() {
  // repaint() paints before it returns, where update() would wait for the event loop. For a hidden
  // view the area is dropped, as Qt paints the widget when it shows again.
  if (!pending_.isEmpty() && isVisible()) repaint(pending_);
  pending_ = QRect();
}

QRectF ViewWidget::unitRect(double l, double t, double w, double h) const {
  // Scale::px() is given twips, so a view measured in pixels is converted first.
  const double k = picture_.ScaleMode == ScalePixels ? TwipsPerPixel : 1;
  return QRectF(scale_.px(l * k), scale_.px(t * k), scale_.px(w * k), scale_.px(h * k));
}

namespace {

// Halves away from zero, as std::round, for the view's small coordinates.
int roundToInt(double v) {
  return static_cast<int>(v >= 0 ? v + 0.5 : v - 0.5);
}

// The cast cuts towards zero, one too high for negative fractions: -0.4 becomes 0 and is put down
// to -1, while -2.0 stays -2.
int floorToInt(double v) {
  const int i = static_cast<int>(v);
  return v < i ? i - 1 : i;
}

}  // namespace

QRect ViewWidget::setDots() {
  // A plotted point covers one pixel of the original screen.
  const double unit = picture_.ScaleMode == ScalePixels ? 1 : TwipsPerPixel;
  const double factor = scale_.factor;
  const qreal dpr = frame_.devicePixelRatio();
  const int dot = scale_.stroke();
  const int w = frame_.width(), h = frame_.height();
  uchar* bits = frame_.bits();
  const qsizetype stride = frame_.bytesPerLine();
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  dots_.clear();
  for (const PlottedPoint& pt : stars_) {
    // Rounded to a whole original pixel before scaling, so dots keep to that grid: at factor 1.5,
    // pixel 2.6 becomes 3, then 4.5, then 4.
    const int x = floorToInt(roundToInt(pt.x / unit) * factor);
    const int y = floorToInt(roundToInt(pt.y / unit) * factor);
    Span d;
    if (dpr == 1) {
      d = {std::max(0, x), std::max(0, y), std::min(w, x + dot), std::min(h, y + dot)};
    } else {
      d = {std::max(0, static_cast<int>(x * dpr)), std::max(0, static_cast<int>(y * dpr)),
           std::min(w, static_cast<int>((x + dot) * dpr)),
           std::min(h, static_cast<int>((y + dot) * dpr))};
    }
    // Wholly outside the frame, so there is nothing to set or to restore later.
    if (d.x0 >= d.x1 || d.y0 >= d.y1) continue;
    const QRgb colour = toQRgb(pt.color);
    for (int row = d.y0; row < d.y1; ++row) {
      // The cast relies on Format_RGB32, which holds one QRgb for each pixel.
      auto* line = reinterpret_cast<QRgb*>(bits + row * stride);
      for (int col = d.x0; col < d.x1; ++col) line[col] = colour;
    }
    dots_.push_back(d);
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x + dot);
    bottom = std::max(bottom, y + dot);
  }
  // With no dot set, `left` is still INT_MAX and the area is empty.
  return left < right ? QRect(left, top, right - left, bottom - top) : QRect();
}

QRect ViewWidget::restoreDots() {
  // Spans belong to a frame of the scene's size; if the two differ, copying would run past the
  // rows, so the spans are just forgotten.
  if (frame_.size() != scene_.size() || dots_.empty()) {
    dots_.clear();
    return QRect();
  }
  uchar* bits = frame_.bits();
  const uchar* from = scene_.constBits();
  const qsizetype stride = frame_.bytesPerLine();
  const qreal dpr = frame_.devicePixelRatio();
  Span all{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (const Span& d : dots_) {
    for (int row = d.y0; row < d.y1; ++row) {
      const auto* src = reinterpret_cast<const QRgb*>(from + row * stride);
      auto* dst = reinterpret_cast<QRgb*>(bits + row * stride);
      for (int col = d.x0; col < d.x1; ++col) dst[col] = src[col];
    }
    all = {std::min(all.x0, d.x0), std::min(all.y0, d.y0), std::max(all.x1, d.x1),
           std::max(all.y1, d.y1)};
  }
  dots_.clear();
  if (dpr == 1) return QRect(all.x0, all.y0, all.x1 - all.x0, all.y1 - all.y0);
  // Rounded outwards, so that a widget pixel only partly covered is repainted too.
  return QRectF(all.x0 / dpr, all.y0 / dpr, (all.x1 - all.x0) / dpr, (all.y1 - all.y0) / dpr)
      .toAlignedRect();
}

void ViewWidget::drawFrame() {
  const qreal dpr = devicePixelRatioF();
  const QSize pixels = (QSizeF(size()) * dpr).toSize();
  if (scene_.size() != pixels) {
    scene_ = QImage(pixels, QImage::Format_RGB32);
    scene_.setDevicePixelRatio(dpr);
  }
  {
    // The scene: the view's colour and the Earth image.
    QPainter p(&scene_);
    p.fillRect(rect(), toQColor(picture_.BackColor));
    if (image_.Visible && image_.Width > 0 && image_.Height > 0 && !earth_.isNull()) {
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      p.drawImage(unitRect(image_.Left, image_.Top, image_.Width, image_.Height), earth_);
    }
  }
  // A deep copy: stars and overlay go into the frame only, and the scene stays bare for
  // restoreDots() to copy from.
  frame_ = scene_.copy();
  frame_.setDevicePixelRatio(dpr);
  setDots();
  if (overlay_.Visible && overlay_.Width > 0 && overlay_.Height > 0) {
    // The overlay is drawn "mask pen not": pen AND NOT screen, a red negative.
    QPainter p(&frame_);
    const QRect r = unitRect(overlay_.Left, overlay_.Top, overlay_.Width, overlay_.Height)
                        .toAlignedRect()
                        .intersected(rect());
    // For a pure red overlay, black below turns to red 255, white to black, and a grey of 100 to
    // red 155.
    p.setCompositionMode(QPainter::RasterOp_SourceAndNotDestination);
    p.fillRect(r, toQColor(overlay_.BackColor));
  }
  frameValid_ = true;
}

void ViewWidget::paintEvent(QPaintEvent* e) {
  // The size test catches a resize or a new pixel ratio that came without a showView().
  if (!frameValid_ || frame_.size() != (QSizeF(size()) * devicePixelRatioF()).toSize()) drawFrame();
  QPainter p(this);
  const QRect r = e->rect();
  const qreal dpr = frame_.devicePixelRatio();
  // The target is in widget pixels and the source in the frame's device pixels, hence the factor
  // on the source alone.
  p.drawImage(r, frame_, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
}

void ViewWidget::mousePressEvent(QMouseEvent* e) {
  pressed_ = e->button() == Qt::LeftButton;
  QWidget::mousePressEvent(e);
}

void ViewWidget::mouseReleaseEvent(QMouseEvent* e) {
  // A click needs a left press that began here and a release still inside; dragging off before
  // letting go cancels it.
  if (pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
    emit clicked();
  pressed_ = false;
}

}  // namespace velorim::game

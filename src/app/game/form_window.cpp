#include "app/game/form_window.h"

#include <QCloseEvent>
#include <QHash>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "app/art/artwork.h"
#include "app/game/desktop_windows.h"
#include "app/game/language.h"
#include "app/game/shell.h"
#include "app/game/tooltips.h"
#include "app/game/widgets.h"

namespace velorim::game {

namespace {

// Labels and images take the mouse; lines and shapes let it through.
bool takesMouse(ControlKind k) {
  return k == ControlKind::Label || k == ControlKind::Image;
}

bool same(std::string_view a, const char* b) {
  return a == std::string_view(b);
}

int lineWidth(const Control& c, const Scale& s) {
  return std::max(1, static_cast<int>(std::lround(c.LineWidth * s.factor)));
}

// Where a label's caption goes: inside the sunken edge of a bordered one (two
// pixels of the original screen, or one clear of the edge), and a pixel clear
// of the sides of any other with a face of its own (the message line); a
// transparent label uses all of it.
QRect captionRect(const QRect& r, const Control& c, const Scale& s) {
  if (c.Bordered) {
    const int border = std::max(s.stroke() + 1, static_cast<int>(std::lround(2 * s.factor)));
    return r.adjusted(border, border / 2, -border, -border / 2);
  }
  if (!c.Transparent) return r.adjusted(s.stroke(), 0, -s.stroke(), 0);
  return r;
}

// A label's caption laid out as the original runtime lays out a label's text: lines
// broken at word boundaries (with TextWordWrap) within the width of `r`, each
// one font height below the last, with no extra leading, and aligned as
// `flags` say. Kept with its item, so that a repaint draws it without
// shaping the text again.
LaidText layLabelText(const QFont& font, const QRect& r, int flags, const QString& text) {
  auto layout = std::make_shared<QTextLayout>(text, font);
  QTextOption option;
  option.setWrapMode((flags & Qt::TextWordWrap) ? QTextOption::WordWrap : QTextOption::NoWrap);
  layout->setTextOption(option);
  const int lineHeight = QFontMetrics(font).height();
  QRectF box;
  int height = 0;
  layout->beginLayout();
  for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
    line.setLineWidth(r.width());
    const qreal w = line.naturalTextWidth();
    const qreal x = (flags & Qt::AlignHCenter) ? (r.width() - w) / 2
                    : (flags & Qt::AlignRight) ? r.width() - w
                                               : 0;
    line.setPosition(QPointF(x, height));
    box |= QRectF(x, height, w, lineHeight);
    height += lineHeight;
  }
  layout->endLayout();
  const int top = (flags & Qt::AlignVCenter)  ? (r.height() - height) / 2
                  : (flags & Qt::AlignBottom) ? r.height() - height
                                              : 0;
  const QPoint origin(r.left(), r.top() + top);
  return {std::move(layout), origin, box.translated(origin).toAlignedRect()};
}

// The box of a caption laid out as above.
QRect labelText(const QFont& font, const QRect& r, int flags, const QString& text) {
  return layLabelText(font, r, flags, text).box;
}

// --- Painting the light controls ---------------------------------------------

// A sunken edge, as the lamps of the panel have.
void paintSunkenEdge(QPainter& p, const QRect& r, int one) {
  p.fillRect(QRect(r.left(), r.top(), r.width(), one), QColor(64, 64, 64));
  p.fillRect(QRect(r.left(), r.top(), one, r.height()), QColor(64, 64, 64));
  p.fillRect(QRect(r.left(), r.bottom() - one + 1, r.width(), one), QColor(236, 236, 236));
  p.fillRect(QRect(r.right() - one + 1, r.top(), one, r.height()), QColor(236, 236, 236));
}

void paintLabel(QPainter& p, const Control& c, const Scale& s, const LaidText& text) {
  const int one = s.stroke();
  const QRect r = s.rect(c.Left, c.Top, c.Width, c.Height);
  if (!c.Transparent) p.fillRect(r, toQColor(c.BackColor));
  if (c.Bordered && r.width() > 2 * one && r.height() > 2 * one) paintSunkenEdge(p, r, one);
  if (c.Caption.empty() || !text.layout) return;
  p.setPen(c.Enabled ? toQColor(c.ForeColor) : QColor(128, 128, 128));
  text.layout->draw(&p, text.origin);
}

void paintLine(QPainter& p, const Control& c, const Scale& s) {
  const int one = s.stroke();
  const int w = lineWidth(c, s);
  const QColor color = toQColor(c.ForeColor);
  const int x1 = s.ipx(c.X1), y1 = s.ipx(c.Y1), x2 = s.ipx(c.X2), y2 = s.ipx(c.Y2);
  const int lo = (w - 1) / 2;  // a wide line spreads both ways from its axis
  if (x1 == x2 || y1 == y2) {
    const QRect r = QRect(QPoint(std::min(x1, x2) - lo, std::min(y1, y2) - lo),
                          QPoint(std::max(x1, x2) - lo + w - 1, std::max(y1, y2) - lo + w - 1));
    // The last pixel of a line is not drawn; a line of no length is a dot.
    QRect body = r;
    if (x1 == x2 && y1 != y2)
      body.setBottom(body.bottom() - one);
    else if (y1 == y2 && x1 != x2)
      body.setRight(body.right() - one);
    p.fillRect(body, color);
    return;
  }
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(color, w, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(s.px(c.X1), s.px(c.Y1)), QPointF(s.px(c.X2), s.px(c.Y2)));
  p.restore();
}

// A shape filled with its back colour inside a one-pixel border.
void paintFramedShape(QPainter& p, const Control& c, const Scale& s) {
  const int one = s.stroke();
  const QRect r = s.rect(c.Left, c.Top, c.Width, c.Height);
  if (r.width() <= 0 || r.height() <= 0) return;
  p.fillRect(r, toQColor(c.BackColor));
  p.fillRect(QRect(r.left(), r.top(), r.width(), one), toQColor(c.ForeColor));
  p.fillRect(QRect(r.left(), r.bottom() - one + 1, r.width(), one), toQColor(c.ForeColor));
  p.fillRect(QRect(r.left(), r.top(), one, r.height()), toQColor(c.ForeColor));
  p.fillRect(QRect(r.right() - one + 1, r.top(), one, r.height()), toQColor(c.ForeColor));
}

// Vertical hatching and border drawn "not merge pen": the shape shows as the
// inverse of its colours over the black under it.
void paintInverseHatch(QPainter& p, const Control& c, const Scale& s) {
  const int one = s.stroke();
  const QRect r = s.rect(c.Left, c.Top, c.Width, c.Height);
  if (r.width() <= 0 || r.height() <= 0) return;
  p.save();
  p.setCompositionMode(QPainter::RasterOp_NotSourceAndNotDestination);
  const QColor fill = toQColor(c.BackColor), edge = toQColor(c.ForeColor);
  const int pitch = std::max(2, static_cast<int>(std::lround(8 * s.factor)));
  const QRect in = r.adjusted(one, one, -one, -one);
  for (int x = (in.left() + pitch - 1) / pitch * pitch; x <= in.right(); x += pitch)
    p.fillRect(QRect(x, in.top(), std::min(one, in.right() - x + 1), in.height()), fill);
  p.fillRect(QRect(r.left(), r.top(), r.width(), one), edge);
  p.fillRect(QRect(r.left(), r.bottom() - one + 1, r.width(), one), edge);
  if (r.height() > 2 * one) {
    p.fillRect(QRect(r.left(), r.top() + one, one, r.height() - 2 * one), edge);
    if (r.width() > one)
      p.fillRect(QRect(r.right() - one + 1, r.top() + one, one, r.height() - 2 * one), edge);
  }
  p.restore();
}

void smoothPictures(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
}

void paintBadgeImage(QPainter& p, const Control& c, const Scale& s) {
  p.save();
  smoothPictures(p);
  art::paintBadge(p, QRectF(s.rect(c.Left, c.Top, c.Width, c.Height)), c.Value == 1);
  p.restore();
}

void paintProgramIcon(QPainter& p, const Control& c, const Scale& s) {
  const QRect r = s.rect(c.Left, c.Top, c.Width, c.Height);
  p.save();
  smoothPictures(p);
  const int side = std::min(r.width(), r.height());
  const qreal dpr = p.device()->devicePixelRatioF();
  QImage icon = art::programIcon(static_cast<int>(std::lround(side * dpr)));
  icon.setDevicePixelRatio(dpr);
  p.drawImage(QRect(r.topLeft(), QSize(side, side)), icon);
  p.restore();
}

// Backgrounds are costly to paint and the same from game to game: one cache.
QHash<QString, QPixmap>& backgroundCache() {
  static QHash<QString, QPixmap> cache;
  return cache;
}

}  // namespace

FormWindow::FormWindow(GameShell& shell, const Control& form, const WindowLook& look)
    : QWidget(nullptr, look.flags), shell_(shell), look_(look), form_(&form) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  blocker_ = new QWidget(this);
  blocker_->hide();
}

FormWindow::~FormWindow() = default;

void FormWindow::add(const Control& c) {
  Item item;
  item.live = &c;
  const Window win = id();
  GameShell* shell = &shell_;
  const char* name = c.name;
  const int index = c.index;
  switch (c.kind) {
    case ControlKind::Button: {
      auto* b = new GameButton(this);
      // Drawn as the default button, as the original runtime draws the one Return presses: the
      // one with the focus, else the window's own.
      b->setDefault(look_.defaultButton && same(name, look_.defaultButton));
      if (look_.defaultButton) b->installEventFilter(this);
      connect(b, &QPushButton::clicked, this,
              [shell, win, name, index] { shell->dispatch(Event::click(win, name, index)); });
      item.widget = b;
      break;
    }
    case ControlKind::CheckBox: {
      auto* b = new GameCheckBox(this);
      connect(b, &QAbstractButton::clicked, this, [shell, win, name, b](bool on) {
        shell->dispatch(Event::check(win, name, on ? 1 : 0));
        b->showSynced();  // the game may have refused the click
      });
      item.widget = b;
      break;
    }
    case ControlKind::TextBox:
      item.widget = new LogBox(this);
      break;
    default:
      break;
  }
  if (item.widget)
    item.widget->setObjectName(index < 0 ? QString::fromLatin1(name)
                                         : QStringLiteral("%1(%2)").arg(name).arg(index));
  const QString tip = tooltipFor(c);
  if (item.widget)
    item.widget->setToolTip(tip);
  else
    item.tooltip = tip;
  items_.push_back(std::move(item));
}

void FormWindow::addView(const Control& picture, const Control& image, const Control& overlay,
                         const ViewSurface& stars, const QImage& earth) {
  picture_ = &picture;
  image_ = &image;
  overlay_ = &overlay;
  stars_ = &stars;
  view_ = new ViewWidget(this, earth);
  view_->setObjectName(QString::fromLatin1(picture.name));
  view_->setToolTip(tooltipFor(picture));
  GameShell* shell = &shell_;
  const Window win = id();
  const char* name = picture.name;
  connect(view_, &ViewWidget::clicked, this,
          [shell, win, name] { shell->dispatch(Event::click(win, name)); });
}

// --- Sync -------------------------------------------------------------------

void FormWindow::sync() {
  syncForm();
  for (Item& item : items_) {
    if (!item.firstShow && *item.live == item.shown) continue;
    showItem(item);
  }
  if (view_) view_->showView(*picture_, *image_, *overlay_, *stars_, shell_.scale());
  syncSurface();
  // What changed is painted now, in this turn of the event loop: a paint
  // posted for later would cost the game another turn (and a wake) per tick.
  if (!dirty_.isEmpty() && isVisible()) repaint(dirty_);
  dirty_ = QRegion();
  if (view_) view_->paintPending();
}

void FormWindow::syncForm() {
  const Control& f = *form_;
  const Control* before = formFirst_ ? nullptr : &formShown_;
  const Scale& s = shell_.scale();
  if (!before || f.Caption != before->Caption)
    setWindowTitle(f.Caption.empty() ? toQString(kProgramTitle) : coreText(f.Caption));
  if (!before || f.Width != before->Width || f.Height != before->Height) {
    setFixedSize(s.size(f.Width, f.Height));
    blocker_->setGeometry(rect());
    background_ = QPixmap();
  }
  if (!before || f.BackColor != before->BackColor) background_ = QPixmap();
  if (!before || f.Left != before->Left || f.Top != before->Top || f.Width != before->Width ||
      f.Height != before->Height) {
    // Before the window manager has framed any window, room for a title bar.
    const QMargins seen = frameOf(this);
    const QSize frame = size() + (seen.isNull() ? QSize(0, 30) : frameGrowth(seen));
    move(shell_.placeOf(id(), f, frame));
  }
  if (!before || f.Enabled != before->Enabled) {
    // The window keeps its looks while it takes no input, as a disabled form does.
    blocker_->setVisible(!f.Enabled);
    blocker_->raise();
    if (!f.Enabled && focusWidget()) focusWidget()->clearFocus();
  }
  formShown_ = f;
  const bool first = formFirst_;
  formFirst_ = false;
  if (f.Visible != isVisible()) setVisible(f.Visible);
  if (first && look_.focusOnOpen) setFocus(Qt::OtherFocusReason);
}

void FormWindow::showItem(Item& item) {
  const Control& c = *item.live;
  const Control* before = item.firstShow ? nullptr : &item.shown;
  const Scale& s = shell_.scale();
  if (item.widget) {
    if (auto* b = qobject_cast<GameButton*>(item.widget))
      b->showControl(c, before, s);
    else if (auto* x = qobject_cast<GameCheckBox*>(item.widget))
      x->showControl(c, before, s);
    else if (auto* l = qobject_cast<LogBox*>(item.widget))
      l->showControl(c, before, s);
    item.shown = c;
    item.firstShow = false;
    return;
  }
  const QRect old = item.firstShow ? QRect() : item.area;
  const bool wasShown = !item.firstShow && item.shown.Visible;
  item.shown = c;
  item.firstShow = false;
  layOut(item);
  QRect dirty = wasShown ? old : QRect();
  if (c.Visible) dirty = dirty.united(item.area);
  if (!dirty.isEmpty()) dirty_ += dirty;
}

void FormWindow::layOut(Item& item) {
  const Control& c = item.shown;
  const Scale& s = shell_.scale();
  switch (c.kind) {
    case ControlKind::Line: {
      const int w = lineWidth(c, s);
      const QPoint a(s.ipx(c.X1), s.ipx(c.Y1)), b(s.ipx(c.X2), s.ipx(c.Y2));
      item.area = QRect(a, b).normalized().adjusted(-w - 1, -w - 1, w + 1, w + 1);
      item.hit = QRect();
      return;
    }
    case ControlKind::Label:
      layOutLabel(item);
      return;
    default:
      item.area = s.rect(c.Left, c.Top, c.Width, c.Height);
      // The manoeuvre-fuel bar draws its border one pixel around the outside too.
      item.area.adjust(-s.stroke(), -s.stroke(), s.stroke(), s.stroke());
      item.hit = s.rect(c.Left, c.Top, c.Width, c.Height);
      return;
  }
}

// The caption's font and layout: an auto-size label grows to its text; any
// other label keeps its box and gets smaller type rather than a clipped caption.
void FormWindow::layOutLabel(Item& item) {
  const Control& c = item.shown;
  const Scale& s = shell_.scale();
  item.area = s.rect(c.Left, c.Top, c.Width, c.Height);
  const QString text = coreText(c.Caption);
  const QRect inner = captionRect(item.area, c, s);
  int align = c.Alignment == Align::Center  ? Qt::AlignHCenter
              : c.Alignment == Align::Right ? Qt::AlignRight
                                            : Qt::AlignLeft;
  // Lamps show their caption in the middle; plain labels start at the top.
  align |= c.Bordered || c.face == Face::Lamp ? Qt::AlignVCenter : Qt::AlignTop;
  QFont f = gameFont(c.font, s);
  if (c.AutoSize) {
    item.flags = align;
    const QRect br = labelText(f, item.area, item.flags, text);
    item.hit = text.isEmpty() ? item.area : br;
    // Painted inside the caption's own room, which may be narrower.
    item.text = layLabelText(f, inner, item.flags, text);
    item.area = item.area.united(br);
  } else {
    item.flags = align | Qt::TextWordWrap;
    // One line may use the whole label, more lines must fit in it. The layout
    // that fitted is the one kept: a caption is shaped once per font tried.
    LaidText laid;
    if (!text.isEmpty())
      f = fitFont(f, s, [&](const QFont& font) {
        laid = layLabelText(font, inner, item.flags, text);
        return laid.box.width() <= inner.width() &&
               laid.box.height() <= std::max(inner.height(), QFontMetrics(font).height());
      });
    // The smallest size is taken untried when nothing fits.
    if (!laid.layout || laid.layout->font() != f) laid = layLabelText(f, inner, item.flags, text);
    item.hit = item.area;
    item.text = std::move(laid);
    item.area = item.area.united(item.text.box);
  }
  item.font = f;
}

void FormWindow::syncSurface() {
  if (!surface_ || surface_->revision() == surfaceRevision_) return;
  // Nothing clears the surface during a game: only the points written since
  // the last look are new, and only they are plotted and repainted.
  if (!canvas_.isNull()) dirty_ += plotSurface(surfaceRevision_);
  surfaceRevision_ = surface_->revision();
}

QRect FormWindow::plotSurface(uint64_t since) {
  QRect area;
  if (!surface_) return area;
  const Scale& s = shell_.scale();
  QPainter p(&canvas_);
  const auto& points = surface_->points();
  const auto plot = [&](size_t i) {
    const PlottedPoint& pt = points[i];
    const QRect r = s.rect(pt.x, pt.y, TwipsPerPixel, TwipsPerPixel);
    p.fillRect(r, toQColor(pt.color));
    area = area.united(r);
  };
  // An hour's trail holds thousands of points; a tick writes a few.
  if (since > 0 && surface_->forEachWrittenSince(since, plot)) return area;
  for (size_t i = 0; i < points.size(); ++i)
    if (surface_->writtenAt(i) > since) plot(i);
  return area;
}

// --- Painting ---------------------------------------------------------------

void FormWindow::ensureBackground() {
  const qreal dpr = devicePixelRatioF();
  const QSize pixels = (QSizeF(size()) * dpr).toSize();
  if (!canvas_.isNull() && !background_.isNull() && background_.size() == pixels) return;
  makeBackground(pixels, dpr);
  // A new canvas shows every point plotted so far.
  canvas_ = background_.copy();
  canvas_.setDevicePixelRatio(dpr);
  plotSurface(0);
  if (surface_) surfaceRevision_ = surface_->revision();
}

void FormWindow::makeBackground(const QSize& pixels, qreal dpr) {
  if (!background_.isNull() && background_.size() == pixels) return;
  const QString key = QStringLiteral("%1/%2x%3/%4/%5")
                          .arg(QLatin1String(look_.backgroundKey))
                          .arg(pixels.width())
                          .arg(pixels.height())
                          .arg(dpr)
                          .arg(formShown_.BackColor);
  auto& cache = backgroundCache();
  auto it = cache.find(key);
  if (it != cache.end()) {
    background_ = *it;
    return;
  }
  QPixmap pm(pixels);
  pm.setDevicePixelRatio(dpr);
  pm.fill(toQColor(formShown_.BackColor));
  if (look_.paintBackground) {
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double k = shell_.scale().factor / TwipsPerPixel;
    p.scale(k, k);
    look_.paintBackground(p);
  }
  cache.insert(key, pm);
  background_ = pm;
}

void FormWindow::paintEvent(QPaintEvent* e) {
  ensureBackground();
  QPainter p(this);
  // The changed parts only: the bounding rectangle of a clock and a lamp far
  // apart would repaint every caption between them.
  const QRegion& dirty = e->region();
  const qreal dpr = canvas_.devicePixelRatioF();
  for (const QRect& r : dirty)
    p.drawPixmap(r, canvas_, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
  for (const Item& item : items_) {
    if (item.widget || item.firstShow || !item.shown.Visible) continue;
    if (!dirty.intersects(item.area)) continue;
    paintItem(p, item);
  }
}

void FormWindow::paintItem(QPainter& p, const Item& item) const {
  const Control& c = item.shown;
  const Scale& s = shell_.scale();
  switch (c.face) {
    case Face::InverseHatch:
      paintInverseHatch(p, c, s);
      return;
    case Face::Badge:
      paintBadgeImage(p, c, s);
      return;
    case Face::ProgramIcon:
      paintProgramIcon(p, c, s);
      return;
    case Face::ByKind:
    case Face::Lamp:
      break;
  }
  switch (c.kind) {
    case ControlKind::Label:
      paintLabel(p, c, s, item.text);
      return;
    case ControlKind::Line:
      paintLine(p, c, s);
      return;
    case ControlKind::Shape:
      paintFramedShape(p, c, s);
      return;
    default:
      return;  // an image without a picture of its own shows nothing
  }
}

// --- Mouse and keys ---------------------------------------------------------

int FormWindow::itemAt(const QPoint& pos) const {
  for (int i = static_cast<int>(items_.size()) - 1; i >= 0; --i) {
    const Item& it = items_[static_cast<size_t>(i)];
    if (it.widget || it.firstShow || !takesMouse(it.shown.kind)) continue;
    // Hidden and disabled light controls leave the mouse to what lies under them.
    if (!it.shown.Visible || !it.shown.Enabled) continue;
    if (it.hit.contains(pos)) return i;
  }
  return -1;
}

QString FormWindow::tooltipAt(const QPoint& pos) const {
  // The topmost shown label or image there, enabled or not: a lamp that
  // takes no clicks yet still says what it shows.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (it->widget || it->firstShow || !it->shown.Visible || !takesMouse(it->shown.kind)) continue;
    if (it->hit.contains(pos)) return it->tooltip;
  }
  return QString();
}

bool FormWindow::event(QEvent* e) {
  if (e->type() != QEvent::ToolTip) return QWidget::event(e);
  const auto* help = static_cast<QHelpEvent*>(e);
  const QString tip = tooltipAt(help->pos());
  if (tip.isEmpty()) {
    QToolTip::hideText();
    e->ignore();
  } else {
    QToolTip::showText(help->globalPos(), tip, this);
  }
  return true;
}

void FormWindow::mouseMoveEvent(QMouseEvent* e) {
  const int i = itemAt(e->position().toPoint());
  const Control* c = i >= 0 ? &items_[static_cast<size_t>(i)].shown : nullptr;
  const Qt::CursorShape shape =
      c && c->MousePointer == Pointer::Hand ? Qt::PointingHandCursor : Qt::ArrowCursor;
  if (shape != cursor_) {
    cursor_ = shape;
    setCursor(shape);
  }
  if (look_.mouseMovesToGame)
    shell_.dispatch(c ? Event::mouseMove(id(), c->name, c->index) : Event::mouseMove(id()));
}

void FormWindow::mousePressEvent(QMouseEvent* e) {
  pressed_ = e->button() == Qt::LeftButton ? itemAt(e->position().toPoint()) : -2;
}

void FormWindow::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || pressed_ == -2) return;
  const int i = itemAt(e->position().toPoint());
  const int was = pressed_;
  pressed_ = -2;
  if (i != was) return;
  if (i < 0) {
    shell_.dispatch(Event::click(id()));
  } else {
    const Control& c = items_[static_cast<size_t>(i)].shown;
    shell_.dispatch(Event::click(id(), c.name, c.index));
  }
}

void FormWindow::closeEvent(QCloseEvent* e) {
  // The game closes its windows itself; the desktop's close request is
  // passed on where the window has a close box, or clicks the control that
  // stands for it (the start screen's "Sai do jogo").
  e->ignore();
  if (look_.closeBox)
    shell_.dispatch(Event::close(id()));
  else if (look_.closeClicks)
    shell_.dispatch(Event::click(id(), look_.closeClicks));
}

bool FormWindow::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) showDefaultButton();
  return QWidget::eventFilter(watched, e);
}

void FormWindow::showDefaultButton() {
  auto* focused = qobject_cast<GameButton*>(focusWidget());
  for (const Item& it : items_)
    if (auto* b = qobject_cast<GameButton*>(it.widget))
      b->setDefault(focused ? b == focused : same(it.live->name, look_.defaultButton));
}

void FormWindow::keyPressEvent(QKeyEvent* e) {
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  const char* button = enter                        ? look_.defaultButton
                       : e->key() == Qt::Key_Escape ? look_.cancelButton
                                                    : nullptr;
  if (!button) {
    QWidget::keyPressEvent(e);
    return;
  }
  if (e->isAutoRepeat()) return;
  // In a window with a default button, Return presses the button that has the
  // focus, if one has it, and the default button otherwise.
  if (auto* focused = qobject_cast<GameButton*>(focusWidget()); enter && focused) {
    focused->click();
    return;
  }
  shell_.dispatch(Event::click(id(), button));
}

// --- Lookup -----------------------------------------------------------------

std::vector<FormWindow::ShownCaption> FormWindow::captions() const {
  std::vector<ShownCaption> out;
  const Scale& s = shell_.scale();
  for (const Item& it : items_) {
    const Control& c = it.shown;
    if (it.firstShow || !c.Visible || c.Caption.empty()) continue;
    ShownCaption shown;
    shown.name = c.index < 0 ? c.name : std::string(c.name) + "(" + std::to_string(c.index) + ")";
    shown.font = c.font;
    if (auto* b = qobject_cast<const GameButton*>(it.widget)) {
      shown.text = b->text();
      shown.drawn = b->font();
      // Inside the raised edge, as the font was fitted.
      shown.room = b->geometry().adjusted(s.stroke() + 1, 0, -s.stroke() - 1, 0);
      shown.box = QFontMetrics(b->font())
                      .boundingRect(b->rect(), Qt::AlignCenter | Qt::TextShowMnemonic, b->text())
                      .translated(b->pos());
    } else if (auto* x = qobject_cast<const GameCheckBox*>(it.widget)) {
      shown.text = x->text();
      shown.drawn = x->font();
      shown.room = x->captionRect().translated(x->pos());
      shown.box = QFontMetrics(x->font())
                      .boundingRect(x->captionRect(), Qt::AlignLeft | Qt::AlignVCenter, x->text())
                      .translated(x->pos());
    } else if (!it.widget && c.kind == ControlKind::Label) {
      shown.text = coreText(c.Caption);
      shown.drawn = it.font;
      const QRect r = s.rect(c.Left, c.Top, c.Width, c.Height);
      // A label that grows to its text may take the window; any other its box.
      shown.room = c.AutoSize ? rect() : captionRect(r, c, s);
      shown.box = labelText(it.font, c.AutoSize ? r : captionRect(r, c, s), it.flags, shown.text);
    } else {
      continue;
    }
    out.push_back(std::move(shown));
  }
  return out;
}

const FormWindow::Item* FormWindow::find(std::string_view name, int index) const {
  for (const Item& it : items_)
    if (same(name, it.shown.name) && it.shown.index == index) return &it;
  return nullptr;
}

QRect FormWindow::controlRect(std::string_view name, int index) const {
  if (view_ && picture_ && same(name, picture_->name)) return view_->geometry();
  const Item* it = find(name, index);
  if (!it) return QRect();
  if (it->widget) return it->widget->geometry();
  const Control& c = it->shown;
  if (c.kind == ControlKind::Line) return it->area;
  return shell_.scale().rect(c.Left, c.Top, c.Width, c.Height);
}

QWidget* FormWindow::controlWidget(std::string_view name, int index) const {
  if (view_ && picture_ && same(name, picture_->name)) return view_;
  const Item* it = find(name, index);
  return it ? it->widget : nullptr;
}

}  // namespace velorim::game

#include "app/game/desktop_windows.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <optional>

#include <xcb/xcb.h>

#include "app/game/scale.h"

namespace velorim::game {

namespace {

// A window manager frames a window before it maps it and says where it went within
// moments; a window without a frame this long after it was shown has none.
constexpr int kFramingMs = 1500;
// How long a window must stand still before it is looked at.
constexpr int kSettleMs = 80;

// The last frame seen around a window of the game.
QMargins gLastFrame;
std::optional<QMargins> gAssumedFrame;

bool onX11() {
  return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The root window of `w`'s screen, as a window the toolkit knows but never manages; a
// QObject child of `w`, and so gone with it.
QWindow* rootWindowOf(QWidget* w) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return nullptr;
  xcb_connection_t* c = x11->connection();
  xcb_query_tree_reply_t* tree =
      xcb_query_tree_reply(c, xcb_query_tree(c, static_cast<xcb_window_t>(w->winId())), nullptr);
  if (!tree) return nullptr;
  const xcb_window_t root = tree->root;
  std::free(tree);
  QWindow* window = QWindow::fromWinId(root);
  static_cast<QObject*>(window)->setParent(w);
  return window;
}

// The windows whose place is the player's and the window manager's business, not the
// toolkit's own passing ones (tooltips, menus).
bool placedWindow(const QWidget* w) {
  const Qt::WindowType kind = w->windowType();
  return w->isWindow() && (kind == Qt::Window || kind == Qt::Dialog);
}

// The frame the window manager has drawn around `w`, when the toolkit knows it. While a
// window manager takes a window in, the toolkit may measure it against the wrong parent:
// margins no frame has are no frame.
std::optional<QMargins> ownFrame(const QWidget* w) {
  if (!w->isVisible()) return std::nullopt;
  const QRect frame = w->frameGeometry(), client = w->geometry();
  const QMargins m(client.left() - frame.left(), client.top() - frame.top(),
                   frame.right() - client.right(), frame.bottom() - client.bottom());
  constexpr int kWidest = 200;
  for (int side : {m.left(), m.top(), m.right(), m.bottom()})
    if (side < 0 || side > kWidest) return std::nullopt;
  if (m.isNull()) return std::nullopt;
  return m;
}

}  // namespace

void keepOverGame(QWidget* dialog, QWidget* owner) {
  // Marked as it is shown: its native window then stands where the game placed it. Made
  // any earlier, the toolkit would centre it on what it belongs to.
  class OnShow : public QObject {
   public:
    OnShow(QWidget* dialog, QWidget* owner) : QObject(dialog), owner_(owner) {
      dialog->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
      auto* dialog = static_cast<QWidget*>(watched);
      if (event->type() != QEvent::Show || !dialog->windowHandle()) return false;
      QWindow* over = nullptr;
      if (onX11())
        over = rootWindowOf(dialog);
      else if (owner_ && owner_->windowHandle())
        over = owner_->windowHandle();
      if (over) dialog->windowHandle()->setTransientParent(over);
      dialog->removeEventFilter(this);
      deleteLater();
      return false;
    }

   private:
    QPointer<QWidget> owner_;
  };
  new OnShow(dialog, owner);
}

QMargins frameOf(const QWidget* w) {
  if (gAssumedFrame) return *gAssumedFrame;
  if (const std::optional<QMargins> own = ownFrame(w)) return *own;
  return gLastFrame;
}

void assumeFrame(std::optional<QMargins> frame) {
  gAssumedFrame = frame;
}

FrameKeeper::FrameKeeper(QObject* parent, std::function<QRect()> desktop)
    : QObject(parent), desktop_(std::move(desktop)) {
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMs);
  connect(&settle_, &QTimer::timeout, this, [this] { checkAll(); });
  qApp->installEventFilter(this);
}

FrameKeeper::~FrameKeeper() {
  qApp->removeEventFilter(this);
}

QPoint FrameKeeper::placeOnDesktop(const QRect& desktop, const QRect& frame) {
  if (desktop.contains(frame)) return frame.topLeft();
  return keptOnDesktop(desktop, frame.topLeft(), frame.size());
}

bool FrameKeeper::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
      if (auto* w = qobject_cast<QWidget*>(watched); w && placedWindow(w)) {
        coming_[w].start();
        settle_.start();
      }
      break;
    case QEvent::Hide:
      if (auto* w = qobject_cast<QWidget*>(watched)) coming_.remove(w);
      break;
    case QEvent::Expose:
    case QEvent::Move:
    case QEvent::Resize:
      // On the screen, or moved by the window manager as it framed the window.
      if (!coming_.isEmpty()) settle_.start();
      break;
    default:
      break;
  }
  return false;
}

void FrameKeeper::checkAll() {
  for (auto it = coming_.begin(); it != coming_.end();) {
    QWidget* w = it.key();
    const bool late = it->elapsed() > kFramingMs;
    const QWindow* window = w->windowHandle();
    if (!window || !window->isExposed()) {
      it = late ? coming_.erase(it) : std::next(it);
      continue;
    }
    const std::optional<QMargins> own = ownFrame(w);
    const bool framed = own.has_value();
    if (framed) gLastFrame = *own;
    const QRect frame = w->geometry().marginsAdded(own.value_or(QMargins()));
    const QPoint at = placeOnDesktop(desktop_(), frame);
    if (at != frame.topLeft()) w->move(at);
    // Framed, its place is the player's from now on; unframed, there may be no window
    // manager at all.
    it = framed || late ? coming_.erase(it) : std::next(it);
  }
}

}  // namespace velorim::game

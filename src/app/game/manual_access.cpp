#include "manual_access.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>

#include "form_window.h"
#include "manual_window.h"
#include "shell.h"
#include "toolkit_language.h"

namespace velorim::game {

namespace {

// "Manual de voo (F1)" in the footer's small print, in the look of the
// debrief's link beside it.
class ManualLink : public QWidget {
 public:
  ManualLink(QWidget* parent, double scale, std::function<void()> onClick)
      : QWidget(parent), scale_(scale), onClick_(std::move(onClick)) {
    setObjectName(QStringLiteral("manualLink"));
    setCursor(Qt::PointingHandCursor);
    setToolTip(ManualAccess::tr("Como jogar, página por página (F1)"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    const double px = scale / 15.0;  // twips to pixels
    setGeometry(QRect(static_cast<int>(std::floor(ManualAccess::kLinkLeft * px)),
                      static_cast<int>(std::floor(ManualAccess::kLinkTop * px)),
                      static_cast<int>(std::ceil(ManualAccess::kLinkWidth * px)),
                      static_cast<int>(std::ceil(ManualAccess::kLinkHeight * px))));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(std::max(7, static_cast<int>(std::lround(115 * scale_ / 15.0))));
    f.setUnderline(hover_);
    f.setHintingPreference(QFont::PreferNoHinting);
    p.setFont(f);
    p.setPen(hover_ ? QColor(200, 225, 255) : QColor(140, 175, 225));
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, ManualAccess::tr("Manual de voo (F1)"));
  }
  void enterEvent(QEnterEvent*) override {
    hover_ = true;
    update();
  }
  void leaveEvent(QEvent*) override {
    hover_ = false;
    update();
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) onClick_();
  }
  // Presses stop here: the start screen behind takes no click from the link.
  void mousePressEvent(QMouseEvent* e) override { e->accept(); }

 private:
  double scale_;
  std::function<void()> onClick_;
  bool hover_ = false;
};

}  // namespace

ManualAccess::ManualAccess(GameShell& shell) : shell_(shell) {
  connect(&shell, &GameShell::windowOpened, this, [this](Window w, QWidget* window) {
    if (w == Window::StartScreen) addLink(window);
  });
  if (QWidget* start = shell.window(Window::StartScreen)) addLink(start);
  // Installed after the shell's: Qt asks the filter installed last first.
  qApp->installEventFilter(this);
}

ManualAccess::~ManualAccess() {
  qApp->removeEventFilter(this);
  delete window_;
}

ManualWindow* ManualAccess::window() const {
  return window_;
}

void ManualAccess::addLink(QWidget* startScreen) {
  if (startScreen->findChild<QWidget*>(QStringLiteral("manualLink"))) return;
  auto* link = new ManualLink(startScreen, shell_.scale().factor, [this] { open(); });
  link->raise();
  link->show();
}

void ManualAccess::open(bool pauseGame) {
  // Paused first, so that the game stands still while the pictures are drawn.
  if (pauseGame && !shell_.paused() && shell_.setPaused(true)) pausedGame_ = true;
  if (!window_) {
    const QRect area = shell_.screenArea();
    window_ = new ManualWindow(gameLanguage(), manualScale(shell_.scale().factor, area),
                               shell_.scale().factor);
    // Centred on the desktop, wholly on it.
    QSize size = window_->size().boundedTo(area.size() * 0.95);
    window_->resize(size);
    QRect frame(QPoint(), size);
    frame.moveCenter(area.center());
    window_->move(keptOnDesktop(area, frame.topLeft(), frame.size()));
    connect(window_, &ManualWindow::closed, this, &ManualAccess::closed);
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void ManualAccess::closed() {
  if (pausedGame_) {
    pausedGame_ = false;
    shell_.setPaused(false);
  }
  // The keys go back to the game: with no window manager nobody else would
  // hand them back.
  QTimer::singleShot(0, this, [this] {
    if (QApplication::activeWindow() && QApplication::activeWindow() != window_) return;
    if (QWidget* top = shell_.topWindow(); top && top->isEnabled()) top->activateWindow();
  });
}

bool ManualAccess::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w) return false;
  QWidget* top = w->window();
  const bool start = top == shell_.window(Window::StartScreen);
  const bool cockpit = top == shell_.window(Window::Cockpit);
  if (!start && !cockpit) return false;
  // The player's own pause key takes the pause over: closing the manual then
  // leaves the game as the player left it.
  if (cockpit && type == QEvent::KeyPress &&
      (key->key() == Qt::Key_P || key->key() == Qt::Key_Pause))
    pausedGame_ = false;
  const bool f1 = key->key() == Qt::Key_F1 && start;
  if (key->key() != Qt::Key_F3 && !f1) return false;
  // The key climbs from the focused widget through its parents: act once.
  if (w != (top->focusWidget() ? top->focusWidget() : top)) return true;
  if (type == QEvent::KeyPress && !key->isAutoRepeat()) open(cockpit);
  return true;
}

}  // namespace velorim::game

#include "debrief_access.h"

#include "language.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "debrief_window.h"
#include "flight_log.h"
#include "form_window.h"
#include "shell.h"

namespace velorim::game {

namespace {

// "Diário de bordo (F2)" in the footer's small print, a link's blue, underlined
// while the mouse is over it.
class DebriefLink : public QWidget {
 public:
  DebriefLink(QWidget* parent, double scale, std::function<void()> onClick)
      : QWidget(parent), scale_(scale), onClick_(std::move(onClick)) {
    setObjectName(QStringLiteral("debriefLink"));
    setCursor(Qt::PointingHandCursor);
    setToolTip(gameText("velorim::game", "Seus voos, com gráficos (F2)"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    const double px = scale / 15.0;  // twips to pixels
    setGeometry(QRect(static_cast<int>(std::floor(DebriefAccess::kLinkLeft * px)),
                      static_cast<int>(std::floor(DebriefAccess::kLinkTop * px)),
                      static_cast<int>(std::ceil(DebriefAccess::kLinkWidth * px)),
                      static_cast<int>(std::ceil(DebriefAccess::kLinkHeight * px))));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    // The credits' size on the same footer, a little larger for a link.
    f.setPixelSize(std::max(7, static_cast<int>(std::lround(115 * scale_ / 15.0))));
    f.setUnderline(hover_);
    f.setHintingPreference(QFont::PreferNoHinting);
    p.setFont(f);
    p.setPen(hover_ ? QColor(200, 225, 255) : QColor(140, 175, 225));
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
               gameText("velorim::game", "Diário de bordo (F2)"));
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

DebriefAccess::DebriefAccess(GameShell& shell, FlightLog& log) : shell_(shell), log_(log) {
  connect(&shell, &GameShell::windowOpened, this, [this](Window w, QWidget* window) {
    if (w == Window::StartScreen) addLink(window);
    // The game is in progress from the cockpit's opening until its window goes.
    if (w == Window::Cockpit)
      connect(window, &QObject::destroyed, this, &DebriefAccess::followGame);
    followGame();
  });
  if (QWidget* start = shell.window(Window::StartScreen)) addLink(start);
  qApp->installEventFilter(this);
}

DebriefAccess::~DebriefAccess() {
  qApp->removeEventFilter(this);
  delete window_;
}

DebriefWindow* DebriefAccess::window() const {
  return window_;
}

void DebriefAccess::addLink(QWidget* startScreen) {
  if (startScreen->findChild<QWidget*>(QStringLiteral("debriefLink"))) return;
  auto* link = new DebriefLink(startScreen, shell_.scale().factor, [this] { open(); });
  link->raise();
  link->show();
}

double debriefScale(double game, const QRect& area) {
  const QSize base = DebriefWindow::kBaseSize;
  const double fit =
      std::min(area.width() * 0.95 / base.width(), area.height() * 0.9 / base.height());
  return std::clamp(std::floor(fit * 4) / 4, 0.5, std::max(0.5, game));
}

void DebriefAccess::open() {
  if (!window_) {
    const QRect area = shell_.screenArea();
    window_ = new DebriefWindow(log_, debriefScale(shell_.scale().factor, area));
    // Centred on the desktop, wholly on it.
    QRect frame(QPoint(), window_->size());
    frame.moveCenter(area.center());
    window_->move(keptOnDesktop(area, frame.topLeft(), frame.size()));
    connect(window_, &DebriefWindow::replayRequested, this, [](const QString& file) {
      QProcess::startDetached(QCoreApplication::applicationFilePath(),
                              {QStringLiteral("--replay"), file});
    });
  }
  window_->reload();
  followGame();
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void DebriefAccess::flightSaved(const QString& file) {
  if (window_ && window_->isVisible()) window_->reload(file);
  followGame();
}

void DebriefAccess::followGame() {
  if (window_) window_->setGameInProgress(shell_.program().cockpit != nullptr);
}

bool DebriefAccess::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide && window_ && watched == window_) {
    // Closed, it hands the keys back to the game (F2 again, Return for "Inicia"): with
    // no window manager nobody else would, and the keys would go nowhere.
    QTimer::singleShot(0, this, [this] {
      if (QApplication::activeWindow()) return;
      if (QWidget* top = shell_.topWindow(); top && top->isEnabled()) top->activateWindow();
    });
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_F2) return false;
  QWidget* start = shell_.window(Window::StartScreen);
  auto* w = qobject_cast<QWidget*>(watched);
  if (!start || !w || w->window() != start || !start->isVisible()) return false;
  open();
  return true;
}

}  // namespace velorim::game

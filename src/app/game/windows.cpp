#include "windows.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <mutex>

#include "form_window.h"
#include "look.h"
#include "shell.h"

namespace velorim::game {

namespace {

constexpr Qt::WindowFlags kFixedNoButtons =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
// The control panel and the about box are dialogs rather than tool windows:
// Qt restacks a tool window before it maps it, and Weston's X window manager
// answers that by moving the window, and places utility windows by rules of
// its own. GameShell::create() keeps them over the game's windows.

// The system colours of the about box's bands and edges.
const QColor kButtonFace(225, 225, 225);
const QColor kButtonShadow(160, 160, 160);
const QColor kButtonHighlight(255, 255, 255);

void paintAboutBackground(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, false);
  // shpAbout(0) along the bottom, shpAbout(1) down the left side.
  p.fillRect(QRectF(15, 4575, 5550, 645), kButtonFace);
  p.fillRect(QRectF(-60, -45, 825, 4665), kButtonFace);
  // lneShad(0) and lneHigh(0): the etched top edge of the bottom band;
  // lneShad(1): the edge of the left band.
  p.fillRect(QRectF(-15, 4590, 5550, 15), kButtonShadow);
  p.fillRect(QRectF(-15, 4605, 5550, 15), kButtonHighlight);
  p.fillRect(QRectF(750, -255, 15, 4845), kButtonShadow);
}

}  // namespace

namespace {

QSize earthSize(double factor, qreal dpr) {
  // Big enough for the largest the Earth grows to in the view (about 9400
  // twips tall), so it stays sharp while it fills the camera.
  const int height = std::min(2400, static_cast<int>(std::ceil(660 * factor * dpr)));
  return QSize(height * 534 / 614, height);
}

// The Earth takes a second or so to generate: made once per size, possibly on
// a worker thread while the start screen is up, one at a time.
std::shared_future<QImage> earthFuture(const QSize& size, std::launch how) {
  static std::mutex mutex;
  static std::map<std::pair<int, int>, std::shared_future<QImage>> made;
  static std::mutex paint;
  std::lock_guard<std::mutex> lock(mutex);
  auto& f = made[{size.width(), size.height()}];
  if (!f.valid())
    f = std::async(how, [size] {
          std::lock_guard<std::mutex> one(paint);
          return look::earth(size);
        }).share();
  return f;
}

}  // namespace

QImage earthForScale(double factor, qreal dpr) {
  return earthFuture(earthSize(factor, dpr), std::launch::deferred).get();
}

std::shared_future<QImage> prepareEarth(double factor, qreal dpr) {
  return earthFuture(earthSize(factor, dpr), std::launch::async);
}

FormWindow* makeStartScreen(GameShell& shell, StartScreen& f) {
  auto* w = new FormWindow(shell, Window::StartScreen, f.Form, kFixedNoButtons);
  w->setBackground(look::paintStartScreen, QStringLiteral("start"));
  w->add(f.Command1);
  w->add(f.Check1);
  w->add(f.Command2);
  return w;
}

FormWindow* makeCockpit(GameShell& shell, Cockpit& c) {
  // The cockpit is in the task bar: while a game runs it is the game's only
  // window, and a player must be able to find it there.
  auto* w = new FormWindow(shell, Window::Cockpit, c.Form1, kFixedNoButtons);
  w->setBackground(look::paintCockpit, QStringLiteral("cockpit"));
  Panel& p = c.panel;
  p.forEach([&](Control& ctl) {
    if (&ctl == &p.Picture1 || &ctl == &p.Image6 || &ctl == &p.Shape1) return;
    w->add(ctl);
  });
  w->addView(p.Picture1, p.Image6, p.Shape1, p.viewPixels,
             earthForScale(shell.scale().factor, w->devicePixelRatioF()));
  w->setSurface(&p.surface);
  return w;
}

FormWindow* makeControlPanel(GameShell& shell, ControlPanel& f) {
  auto* w = new FormWindow(shell, Window::ControlPanel, f.Form,
                           Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  w->setBackground(look::paintControlPanel, QStringLiteral("panel"));
  w->add(f.Image1);
  w->add(f.Command2);
  w->add(f.Command3);
  w->add(f.Check1);
  w->setMouseMovesToGame(true);
  return w;
}

FormWindow* makeAbout(GameShell& shell, AboutBox& a) {
  auto* w = new FormWindow(
      shell, Window::About, a.Form,
      Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  w->setBackground(paintAboutBackground, QStringLiteral("about"));
  w->add(a.img1);
  w->add(a.lblApp, {.autoSize = true});
  for (Control& l : a.Label1) w->add(l, {.autoSize = l.index != 1 && l.index != 7});
  for (Control& l : a.lblWeb) w->add(l, {.autoSize = true});
  w->add(a.cmdOK);
  w->setMouseMovesToGame(true);
  return w;
}

}  // namespace velorim::game

#pragma once
// How the game's windows stand on a desktop, beyond what the toolkit does for them: the
// dialogs of the game over its other windows wherever the player clicks, and every window
// of the game, its frame and title bar included, wholly on the screen.
#include <QElapsedTimer>
#include <QHash>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <functional>
#include <optional>

class QWidget;
class QWindow;

namespace velorim::game {

// Keeps `dialog` (the control panel, the about box) over every other window of the game,
// and out of the task bar. Under X it is made transient for the game's whole window group
// (WM_TRANSIENT_FOR the root window, which window managers read so): transient for one
// window, some window managers place it by rules of their own (Weston's under XWayland
// makes it a child of that window) instead of where the game puts it. Elsewhere it is
// transient for `owner`. Before it is first shown.
void keepOverGame(QWidget* dialog, QWidget* owner);

// The frame the desktop draws around `w`: its own once the window manager has framed it,
// else the last frame seen around a window of the game (the window manager frames them
// alike), else none.
QMargins frameOf(const QWidget* w);
// Tests: every window taken to have this frame, whatever the display platform draws (none: the
// display platform's own again).
void assumeFrame(std::optional<QMargins> frame);
// What a frame adds to a window's width and height.
inline QSize frameGrowth(const QMargins& m) {
  return QSize(m.left() + m.right(), m.top() + m.bottom());
}

// Puts every top-level window of the application (the game's, its boxes, the debrief and
// the toolkit's file dialogs) wholly on the desktop, frame included, once the window
// manager has given it its frame, if the frame runs off it: the frame is only known once
// the window is on the screen. Each window is looked at as it comes up, never later: a
// window the player moves stays where the player put it.
class FrameKeeper : public QObject {
  Q_OBJECT
 public:
  // `desktop` is the area windows must stay in.
  FrameKeeper(QObject* parent, std::function<QRect()> desktop);
  ~FrameKeeper() override;

  // Where `frame` (a window's frame, at its place) goes to lie wholly on `desktop`; the
  // same place when it does already.
  static QPoint placeOnDesktop(const QRect& desktop, const QRect& frame);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void checkAll();

  std::function<QRect()> desktop_;
  // The windows just shown, until the window manager has framed them, and since when.
  QHash<QWidget*, QElapsedTimer> coming_;
  // A window comes up in several steps (mapped, framed, moved, resized by its layout):
  // it is looked at once they have settled.
  QTimer settle_;
};

}  // namespace velorim::game

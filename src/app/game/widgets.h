#pragma once
// The real controls of the game's windows: buttons, check boxes, the log and
// the external view. Each shows a Control as the window last synced it.
#include <QAbstractButton>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <vector>

#include "app/game/scale.h"
#include "core/panel/control.h"
#include "core/panel/surface.h"

namespace velorim::game {

// A game colour (0x00BBGGRR) as the toolkit's, opaque.
QRgb toQRgb(Color c);
QColor toQColor(Color c);

// The keyboard's place: a dotted rectangle that inverts what lies under it,
// so it shows on any face, with dots of `dot` pixels.
void paintFocusMark(QPainter& p, const QRect& r, int dot);

// A push button; the caption, colours and font follow its control. The
// focused one shows the focus mark, so a player sees where the space bar goes.
class GameButton : public QPushButton {
  Q_OBJECT
 public:
  explicit GameButton(QWidget* parent) : QPushButton(parent) {}
  // Shows `c`; `before` is the copy shown last time (null the first time),
  // so that only what changed is touched.
  void showControl(const Control& c, const Control* before, const Scale& scale);
  // Where the focus mark goes, in the button's pixels.
  QRect focusMarkRect() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  Scale scale_;
};

// A check box drawn at the window's scale (the toolkit's indicator would not grow).
class GameCheckBox : public QAbstractButton {
  Q_OBJECT
 public:
  explicit GameCheckBox(QWidget* parent);
  void showControl(const Control& c, const Control* before, const Scale& scale);
  // Shows the mark as last synced: the toolkit toggles it on a click that
  // the game may refuse.
  void showSynced();
  // Where the focus mark goes: around the caption, or on the edge of a box without one.
  QRect focusMarkRect() const;
  // The box's white face, where the tick goes.
  QRect tickRect() const;
  // Where the caption goes.
  QRect captionRect() const;

 protected:
  void paintEvent(QPaintEvent*) override;
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

 private:
  QRect boxRect() const;
  Control shown_;
  Scale scale_;
};

// The log: read-only, with its scroll bar, and a selection that stays visible
// when the log loses the focus.
class LogBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit LogBox(QWidget* parent);
  void showControl(const Control& c, const Control* before, const Scale& scale);
};

// The external view Picture1: black, the Earth image, the star pixels and the
// overlay that shows a red negative of what lies under it.
class ViewWidget : public QWidget {
  Q_OBJECT
 public:
  ViewWidget(QWidget* parent, QImage earth);
  // Returns true when the picture changed.
  bool showView(const Control& picture, const Control& image, const Control& overlay,
                const ViewSurface& stars, const Scale& scale);
  // Paints what showView() changed, now.
  void paintPending();

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  // A rectangle in view units, in this widget's pixels.
  QRectF unitRect(double l, double t, double w, double h) const;
  // The stars' dots set in the frame, or last frame's put back to the scene;
  // each returns the area it touched, in this widget's pixels.
  QRect setDots();
  QRect restoreDots();
  void drawFrame();
  struct Span {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // device pixels, end exclusive
  };
  std::vector<Span> dots_;  // where the frame shows stars

  Control picture_, image_, overlay_;
  std::vector<PlottedPoint> stars_;
  // The view as painted, kept between paints so that a frame of the star field
  // only moves its dots: the scene (colour and Earth) and over it the frame.
  QImage scene_, frame_;
  bool frameValid_ = false;
  QRect pending_;  // changed since the last paint
  uint64_t starsRevision_ = ~uint64_t{0};
  Scale scale_;
  QImage earth_;
  bool pressed_ = false;
  bool shownOnce_ = false;
};

}  // namespace velorim::game

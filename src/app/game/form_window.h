#pragma once
// One of the game's windows as the player sees it: a mirror of a core window
// and its controls. Light controls (labels, lines, shapes, images) are painted
// over the background; buttons, check boxes, the log and the view are real
// widgets. sync() compares each control with the copy last shown and updates
// only what changed.
#include <QPixmap>
#include <QRegion>
#include <QWidget>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game/look_table.h"
#include "app/game/scale.h"
#include "core/panel/control.h"
#include "core/panel/surface.h"
#include "core/screens/program.h"

class QTextLayout;

namespace velorim::game {

class GameShell;
class ViewWidget;

// A caption laid out once, for every repaint until it changes: the layout, where
// it is drawn, and the box its text covers.
struct LaidText {
  std::shared_ptr<const QTextLayout> layout;
  QPoint origin;
  QRect box;
};

class FormWindow : public QWidget {
  Q_OBJECT
 public:
  // The window `form` with its look; its controls come with add().
  FormWindow(GameShell& shell, const Control& form, const WindowLook& look);
  ~FormWindow() override;

  Window id() const { return look_.id; }
  // Controls in z-order: painted ones in this order, real ones above them.
  void add(const Control& c);
  // The external view with the two controls inside it and its star pixels.
  void addView(const Control& picture, const Control& image, const Control& overlay,
               const ViewSurface& stars, const QImage& earth);
  // Points the game plots on the window itself (the radar's meteors).
  void setSurface(const CockpitSurface* surface) {
    surface_ = surface;
    canvas_ = QPixmap();  // a new surface starts on a clean background
    surfaceRevision_ = 0;
  }
  // Shows what changed since the last call. `placed` tells whether the window
  // already has its screen position.
  void sync();

  // For tests and screenshots: where a control is, in this window's pixels.
  QRect controlRect(std::string_view name, int index = -1) const;
  QWidget* controlWidget(std::string_view name, int index = -1) const;
  ViewWidget* view() const { return view_; }
  const Control& shownForm() const { return formShown_; }
  // The tooltip of the painted control at `pos`; empty when there is none.
  QString tooltipAt(const QPoint& pos) const;

  // For tests: each caption shown now, with the font it is drawn in, the room
  // it may take and the box its text takes, in this window's pixels.
  struct ShownCaption {
    std::string name;
    QString text;
    Font font;    // the control's own
    QFont drawn;  // what it is drawn in
    QRect room;
    QRect box;
  };
  std::vector<ShownCaption> captions() const;

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  struct Item {
    const Control* live = nullptr;
    Control shown;
    QWidget* widget = nullptr;  // null: painted by the window
    QRect area;                 // what painting it may touch
    QRect hit;                  // where it takes the mouse
    QFont font;                 // fitted to its room
    int flags = 0;              // text layout
    LaidText text;              // a label's caption, laid out
    QString tooltip;            // of a painted control
    bool firstShow = true;
  };

  void showItem(Item& item);
  // Exactly one button looks like the one Return presses: the focused one, if a button
  // has the focus, else the window's default button.
  void showDefaultButton();
  void layOut(Item& item);
  void layOutLabel(Item& item);
  void paintItem(QPainter& p, const Item& item) const;
  void syncForm();
  void syncSurface();
  // Plots the surface's points written after `since` on the canvas; returns
  // the area they cover.
  QRect plotSurface(uint64_t since);
  void makeBackground(const QSize& pixels, qreal dpr);
  int itemAt(const QPoint& pos) const;  // -1: the window's own background
  void ensureBackground();
  const Item* find(std::string_view name, int index) const;

  GameShell& shell_;
  const WindowLook& look_;
  const Control* form_;
  Control formShown_;
  bool formFirst_ = true;
  std::vector<Item> items_;

  ViewWidget* view_ = nullptr;
  const Control* picture_ = nullptr;
  const Control* image_ = nullptr;
  const Control* overlay_ = nullptr;
  const ViewSurface* stars_ = nullptr;

  const CockpitSurface* surface_ = nullptr;
  uint64_t surfaceRevision_ = 0;  // what the canvas shows of the surface

  QPixmap background_;  // the artwork, shared between windows of one size
  QPixmap canvas_;      // this window's background with the points plotted on it

  QRegion dirty_;               // what sync() found changed, painted at its end
  QWidget* blocker_ = nullptr;  // takes the mouse while the window is disabled
  int pressed_ = -2;            // item under a pressed button; -1 the background, -2 none
  Qt::CursorShape cursor_ = Qt::ArrowCursor;
};

}  // namespace velorim::game

#pragma once
// The game's message boxes at the game's scale: its font, an icon, button and
// margins that grow with it (below scale 1 they keep the desktop's size), lines
// as wide as the font needs; centred over the window that raised the box and
// wholly on the desktop. Title, text and icon are the game's, unchanged.
#include <QMessageBox>
#include <QPointer>
#include <QRect>

#include "app/game/scale.h"

namespace velorim::game {

class GameMessageBox : public QMessageBox {
  Q_OBJECT
 public:
  // `over` is the window that raised the box (null: none), `desktop` the
  // area it must stay in.
  GameMessageBox(QWidget* over, const QRect& desktop, const Scale& scale);

  // The widest a line of text may be before it wraps, in pixels.
  int lineLimit() const;
  void setVisible(bool visible) override;

 protected:
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  // The toolkit sizes the box for its own font; this sizes it for the game's
  // and puts it in its place.
  void fit();
  void place();

  QPointer<QWidget> over_;
  QRect desktop_;
  Scale scale_;
  bool fitting_ = false;
};

}  // namespace velorim::game

/*
 * Turns one core window into its widget in a single pass: the look for its id shapes the
 * FormWindow, the loose controls are added, and the view or surface that the look supplies comes
 * last.
 */
#include "app/game/window_factory.h"

#include "app/game/earth_picture.h"
#include "app/game/form_window.h"
#include "app/game/look_table.h"
#include "app/game/shell.h"

namespace velorim::game {

FormWindow* makeWindow(GameShell& shell, const GameWindow& core) {
  const WindowLook& look = windowLook(core.id());
  auto* w = new FormWindow(shell, core.form(), look);
  const ViewParts view = look.view ? look.view(core) : ViewParts{};
  core.forEach([&](const Control& c) {
    // The view shows the controls inside it itself.
    if (&c == view.picture || &c == view.image || &c == view.overlay) return;
    w->add(c);
  });
  // A view that names a picture must also name image, overlay and stars, since all four are
  // dereferenced here.
  if (view.picture)
    w->addView(*view.picture, *view.image, *view.overlay, *view.stars,
               earthForScale(shell.scale().factor, w->devicePixelRatioF()));
  if (view.surface) w->setSurface(view.surface);
  return w;
}

}  // namespace velorim::game

#pragma once
// The game's windows, each built over a window of the core: its controls
// from the core's description, its looks from the look table.
#include <QImage>
#include <future>

#include "core/panel/game_window.h"

namespace velorim::game {

class FormWindow;
class GameShell;

// A new window showing `core`, not yet shown.
FormWindow* makeWindow(GameShell& shell, GameWindow& core);

// The Earth picture at the size the view needs at this scale; cached.
QImage earthForScale(double factor, qreal devicePixelRatio);
// Starts making it on a worker thread; the cockpit then finds it ready.
std::shared_future<QImage> prepareEarth(double factor, qreal devicePixelRatio);
// Stops making that picture, if it is not made yet, and waits until its worker has let go.
void abandonEarth(const std::shared_future<QImage>& picture);

}  // namespace velorim::game

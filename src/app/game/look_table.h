#pragma once
// How the Qt game shows each window of the core: one entry per window. The
// controls come from the core's description of the window (GameWindow::forEach),
// each drawn as its kind says, or as its design's face (Control::face) where
// the kind alone does not say.
#include <QPainter>
#include <Qt>
#include <optional>

#include "core/panel/control.h"
#include "core/panel/game_window.h"
#include "core/panel/surface.h"

namespace velorim::game {

// The external view and what it shows: the controls inside it and the points
// the game plots.
struct ViewParts {
  const Control* picture = nullptr;  // the view itself
  const Control* image = nullptr;    // the Earth, inside it
  const Control* overlay = nullptr;  // the shape shown as a red negative over it
  const ViewSurface* stars = nullptr;
  const CockpitSurface* surface = nullptr;  // points plotted on the window itself
};

struct WindowLook {
  Window id;
  void (*paintBackground)(QPainter& p);  // in twips
  const char* backgroundKey;             // the background's cache key
  Qt::WindowFlags flags;
  bool mouseMovesToGame = false;  // mouse moves over the window and its light controls
  bool focusOnOpen = false;       // opens with the focus on itself, not on its first button
  std::optional<Window> keptOver = std::nullopt;  // stays above this window, out of the task bar
  bool modal = false;
  std::optional<Window> placedOn =
      std::nullopt;  // opens at its place on this window, wherever it was moved
  // The desktop's close request: passed to the game as the window's own close
  // (the window has a close box), or a click on `closeClicks`; else ignored.
  bool closeBox = false;
  const char* closeClicks = nullptr;
  const char* defaultButton = nullptr;  // Return and Enter click it, or the button with the focus
  const char* cancelButton = nullptr;   // Escape clicks it
  ViewParts (*view)(const GameWindow&) = nullptr;  // the window's external view, if it has one
};

const WindowLook& windowLook(Window w);

}  // namespace velorim::game

#pragma once
// How the Qt game shows each window of the core, and the few controls that
// need more than their kind to be drawn. The core lists every window's
// controls (GameWindow::forEach); this table only adds looks to them: one
// entry per window, and entries keyed by window and designer name for the
// controls with a look of their own. Every other control is drawn as its
// kind says, so a new control needs an entry here only for a new look.
#include <QPainter>
#include <Qt>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/panel/control.h"
#include "core/panel/game_window.h"
#include "core/panel/surface.h"

namespace velorim::game {

// How a control painted by its window is drawn. (Buttons, check boxes and
// the log are real widgets, chosen by their kind.)
enum class Painter : uint8_t {
  ByKind,        // a label, a line or a framed shape; an image without a picture draws nothing
  Lamp,          // a label with its caption in the middle of its height, as a lamp's
  InverseHatch,  // a shape hatched and framed "not merge pen": the inverse of what lies under it
  Badge,         // the picture button: dim, or bright while its Value is 1
  ProgramIcon,   // the program's icon, square, in the control's top-left corner
};

struct ControlLook {
  Painter painter = Painter::ByKind;
  bool autoSize = false;  // a label that grows to its text on one line instead of wrapping
};

// The external view and what it shows: the controls inside it and the points
// the game plots.
struct ViewParts {
  Control* picture = nullptr;  // the view itself
  Control* image = nullptr;    // the Earth, inside it
  Control* overlay = nullptr;  // the shape shown as a red negative over it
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
  ViewParts (*view)(GameWindow&) = nullptr;  // the window's external view, if it has one
};

const WindowLook& windowLook(Window w);
ControlLook controlLook(Window w, const Control& c);

// The controls with a look of their own; `index` kAnyIndex stands for every
// element of a control array (an entry with the element's own index wins).
inline constexpr int kAnyIndex = -2;
struct ControlLookEntry {
  Window window;
  const char* name;
  int index;
  ControlLook look;
};
std::span<const ControlLookEntry> controlLookEntries();

// The entry of a table keyed as the one above (window, name, index) for `c`
// of window `w`: its own, else the one for its whole array; null when none.
template <typename Entry>
const Entry* findEntry(std::span<const Entry> entries, Window w, const Control& c) {
  const Entry* any = nullptr;
  for (const Entry& e : entries) {
    if (e.window != w || std::string_view(e.name) != c.name) continue;
    if (e.index == c.index) return &e;
    if (e.index == kAnyIndex && c.index >= 0) any = &e;
  }
  return any;
}

}  // namespace velorim::game

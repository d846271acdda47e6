#pragma once
// The cockpit's instrument panel: every control of Form1, named by what it is
// for, created with its design values each time the cockpit opens. Each is
// described once, in cockpit_controls.def.
#include <array>
#include <string_view>

#include "core/numeric/translatable.h"
#include "core/panel/control.h"
#include "core/panel/surface.h"

namespace velorim {

struct Panel {
  VELORIM_TR_CONTEXT(velorim)
  Panel();
  Panel(const Panel&) = delete;
  Panel& operator=(const Panel&) = delete;

  // Every control, by what it is for; its designer name, design values,
  // tooltip and face are beside it in cockpit_controls.def.
#define VELORIM_CONTROL(member, name, design) Control member;
#define VELORIM_CONTROL_ARRAY(member, name, count, ...) std::array<Control, count> member;
#include "core/panel/cockpit_controls.def"
#undef VELORIM_CONTROL
#undef VELORIM_CONTROL_ARRAY

  // What the game plots: stars in the view, meteors on the cockpit surface.
  ViewSurface viewPixels;
  CockpitSurface surface;

  // Every control, in the order of cockpit_controls.def (for front ends, the
  // runner and the dump).
  template <typename F>
  void forEach(F&& f) {
    forEachOf(*this, f);
  }
  template <typename F>
  void forEach(F&& f) const {
    forEachOf(*this, f);
  }

  // Switches the view to pixel scale; the controls inside it keep their place
  // and size on screen, so their numbers are converted to the new unit.
  void switchViewToPixels();

  // The view's inner size in its current scale.
  double scaleWidth() const;
  double scaleHeight() const;

  // The designer name of a control of the panel, e.g. "Command8" for
  // &Panel::ejectButton: handlers are registered by member and routed by name.
  static const char* nameOf(Control Panel::*member);

 private:
  template <typename P, typename F>
  static void forEachOf(P& panel, F& f) {
#define VELORIM_CONTROL(member, name, design) f(panel.member);
#define VELORIM_CONTROL_ARRAY(member, name, count, ...) \
  for (auto& c : panel.member) f(c);
#include "core/panel/cockpit_controls.def"
#undef VELORIM_CONTROL
#undef VELORIM_CONTROL_ARRAY
  }
};

}  // namespace velorim

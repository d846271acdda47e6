#pragma once
// The cockpit's instrument panel: every control of Form1 under its designer
// name, created with its design values each time the cockpit opens.
#include <array>
#include <span>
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

  // System buttons.
  Control Command14, Command16, Command18, Command12, Command13, Command4, Command6, Command15;
  // Battery units, deflector fire, radar switch.
  Control Command9, Command10, Command11, Command19, SSRibbon1;
  // Test sequences, fuel-to-energy, navigation, eject, control panel.
  Control Command1, Command2, Command3, Command17, Command5, Command8, Command7;
  // Sound boxes: "Som" and the mute box.
  Control Check1, Check2;
  // The external view and what lies inside it (in the view's scale units).
  Control Picture1, Image6, Shape1;
  // Message line and log.
  Control Label11, Text1;
  // Onboard computer display and clock.
  Control Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label13;
  // Lamps.
  Control SSPanel5, SSPanel2, SSPanel7, SSPanel6, Label1, Label19, Label21;
  Control Label24, Label25, Label26, Label29, Label27, Label28;
  Control Label30, Label31, Label32, Label14, Label16, Label15, SSPanel13, Label2, Label18;
  // Gauges.
  Control Line3, Line4, Line5, CMed1, CombMP, TrajAr, Shape4, Line16, MSoL;
  Control Line8, Line13, Line20, Line19, Line15, Line21, Line22, Line1, Label17;
  // Thruster covers and decoration.
  std::array<Control, 6> Label12;
  Control Line2;

  // What the game plots: stars in the view, meteors on the cockpit surface.
  ViewSurface viewPixels;
  CockpitSurface surface;

  // Every control, in a fixed order (for front ends, the runner and the dump).
  template <typename F>
  void forEach(F&& f) {
    for (Control Panel::*m : members()) f(this->*m);
    for (Control& c : Label12) f(c);
  }
  template <typename F>
  void forEach(F&& f) const {
    for (Control Panel::*m : members()) f(this->*m);
    for (const Control& c : Label12) f(c);
  }

  // Switches the view to pixel scale; the controls inside it keep their place
  // and size on screen, so their numbers are converted to the new unit.
  void switchViewToPixels();

  // The view's inner size in its current scale.
  double scaleWidth() const;
  double scaleHeight() const;

  // The single (non-array) controls as member pointers.
  static std::span<Control Panel::*const> members();
};

}  // namespace velorim

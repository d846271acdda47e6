#include "core/starfield/starfield.h"

#include "core/model/cockpit.h"
#include "core/numeric/random.h"
#include "core/numeric/rounding.h"

namespace velorim {

namespace {

// Deeper (larger factor) stars are brighter: grey 50..250. A depth from
// outside the game's range still gives a grey a channel can hold.
Color starGrey(float depth) {
  const double grey = bankersRound(50.0 + 1000.0 * static_cast<double>(depth));
  const auto g = static_cast<Color>(grey >= 0 && grey <= 255 ? grey : grey > 255 ? 255 : 0);
  return g | (g << 8) | (g << 16);
}

}  // namespace

void initStars(Cockpit& c) {
  c.reseedRandom();
  if (c.panel.view.ScaleMode == ScalePixels) return;  // already seeded this game
  c.panel.switchViewToPixels();
  const auto width = static_cast<float>(c.panel.scaleWidth());
  const auto height = static_cast<float>(c.panel.scaleHeight());
  // Every star starts with the drift the pod had when it lost its way.
  const auto vx = static_cast<float>(c.vars.HorizontalSpeed / 30);
  const auto vy = static_cast<float>(c.vars.VerticalSpeed / 30);
  for (Star& s : c.vars.Stars) {
    const float r1 = c.random().uniform();
    const float r2 = c.random().uniform();
    const float r3 = c.random().uniform();
    s.X = r1 * width;
    s.Y = r2 * height;
    s.Depth = static_cast<float>(r3 * 0.2);
    s.VX = vx;
    s.VY = vy;
    s.Color = starGrey(s.Depth);
  }
  c.timers.Timer2.enable();
}

void moveStars(Cockpit& c) {
  CockpitVars& v = c.vars;
  // Velocities are never damped: a held key keeps accelerating the field.
  if (v.HoldLeft != 0)
    for (Star& s : v.Stars) s.VX += s.Depth;
  if (v.HoldRight != 0)
    for (Star& s : v.Stars) s.VX -= s.Depth;
  if (v.HoldDown != 0)
    for (Star& s : v.Stars) s.VY -= s.Depth;
  if (v.HoldUp != 0)
    for (Star& s : v.Stars) s.VY += s.Depth;
  for (Star& s : v.Stars) {
    s.Y += s.VY;
    s.X += s.VX;
    // Strict tests: a star exactly on an edge stays where it is.
    if (s.Y < 0) s.Y = static_cast<float>(c.panel.scaleHeight());
    if (s.Y > c.panel.scaleHeight()) s.Y = 0;
    if (s.X < 0) s.X = static_cast<float>(c.panel.scaleWidth());
    if (s.X > c.panel.scaleWidth()) s.X = 0;
  }
}

void drawStars(Cockpit& c) {
  for (Star& s : c.vars.Stars) {
    s.Color = starGrey(s.Depth);
    c.panel.viewPixels.plot(s.X, s.Y, s.Color);
  }
}

void starTick(Cockpit& c) {
  c.panel.viewPixels.clear();
  moveStars(c);
  drawStars(c);
}

}  // namespace velorim

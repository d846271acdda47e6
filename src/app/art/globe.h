// The procedural Earth: one renderer for the photo in the view, the icon and the badge.
#pragma once

#include <QImage>

#include <atomic>

namespace velorim::art::globe {

struct View {
  double cx = 0, cy = 0;                         // disc centre in pixels
  double radius = 1;                             // disc radius in pixels
  double sunX = 0.62, sunY = 0.28, sunZ = 0.73;  // towards the sun: right, up, towards the viewer
  double glow = 1.0;                             // strength of the atmosphere rim outside the disc
  const std::atomic<bool>* stop = nullptr;       // set: leave the rest of the rows unpainted
};

// Paints the lit globe with its atmosphere over img, an opaque Format_RGB32 image (black, or
// black with stars). Pixels beyond the disc and its rim are left as they are. Deterministic
// for a given size and view.
void render(QImage& img, const View& v);

}  // namespace velorim::art::globe

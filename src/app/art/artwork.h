// Velorim's artwork, drawn by code so that it stays crisp at any window scale.
//
// The paint functions work in twips (1/15 pixel at scale 1), the game's own unit: the caller
// sets the painter's transform, e.g. p.scale(px_per_twip, px_per_twip), and every position
// below matches the controls that sit on top of the picture.
#pragma once

#include <array>
#include <atomic>
#include <vector>

#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTransform>

namespace velorim::art {

// Logical sizes of the three background pictures, in twips.
inline constexpr QSize kCockpitSize{9495, 6900};
inline constexpr QSize kStartScreenSize{5835, 4035};
inline constexpr QSize kControlPanelSize{3210, 1230};

// The Earth photo's proportions (width : height).
inline constexpr QSize kEarthAspect{534, 614};

// For tests: what a picture paints where. Each caption with what it needs to be painted again
// alone (its font, alignment, room and transform to the device), and each part of the artwork
// a caption must keep clear of (rivets and screws, vent slots, hazard stripes), in device
// pixels.
struct PaintedCaption {
  QString text;
  QFont font;
  int align = 0;
  QRectF room;            // in the painter's coordinates
  QTransform transform;   // from those to the device
  bool squeezed = false;  // wider than its room, so drawn narrower than its font
};
struct PaintedPart {
  QString what;
  QRectF area;
};
struct PaintLog {
  std::vector<PaintedCaption> captions;
  std::vector<PaintedPart> parts;
};
// While it lives, what the pictures paint on this thread is written to `log`.
class PaintLogScope {
 public:
  explicit PaintLogScope(PaintLog& log);
  ~PaintLogScope();
  PaintLogScope(const PaintLogScope&) = delete;
  PaintLogScope& operator=(const PaintLogScope&) = delete;

 private:
  PaintLog* previous_;
};

// Sizes of the program icon set installed for the desktop.
inline constexpr std::array<int, 7> kIconSizes{16, 24, 32, 48, 64, 128, 256};

// Cockpit background, 9495 x 6900 twips: every panel, gauge face and painted caption.
void paintCockpitBackground(QPainter& p);

// Start screen, 5835 x 4035 twips: title art, the golden pod and the painted captions.
void paintStartScreen(QPainter& p);

// Control panel, 3210 x 1230 twips: the riveted plate and its two captions.
void paintControlPanel(QPainter& p);

// About box: the bands along its bottom and down its left side with their etched edges, in
// the system colours of buttons.
void paintAboutBackground(QPainter& p);

// The sign over the external view while the game is paused, centred on `view` (twips): the
// view dimmed under a plate of kPauseSignSize engraved "PAUSA".
inline constexpr QSize kPauseSignSize{1950, 840};
void paintPauseSign(QPainter& p, const QRectF& view);

// The sign of a replay in the windows (twips), in the pause sign's materials: a riveted plate
// engraved with `text` ("REPRODUÇÃO 4×", "FIM DA REPRODUÇÃO — Esc sai"), its type as large
// as `room`'s width allows, up to the pause sign's. While the replay plays it sits at the top
// of `room` and leaves the rest to be seen; once the replay has ended it sits in the middle
// of `room`, over `dimmed` darkened (nothing when empty).
enum class ReplaySignKind { Playing, Ended };
void paintReplaySign(QPainter& p, const QRectF& room, const QRectF& dimmed, ReplaySignKind kind,
                     const QString& text);

// The control panel's picture button: a round badge, dim (normal) or bright (under the mouse).
// Paints inside r only; the corners outside the circle are left untouched.
void paintBadge(QPainter& p, const QRectF& r, bool bright);

// The message boxes' icons, pixels x pixels on a transparent surround, in the classic design
// the toolkit has at 32 pixels only.
enum class BoxIconKind { Question, Information, Critical, Warning };
QImage boxIcon(BoxIconKind kind, int pixels);

// The whole Earth on black, generated at exactly the requested size (any aspect; the disc
// keeps its round shape and is centred). Deterministic; results are cached per size. Setting
// `stop` while it paints abandons it: the result is then a null image.
QImage earthImage(const QSize& pixels, const std::atomic<bool>* stop = nullptr);

// The pod over a patch of the Earth, size x size pixels with a transparent surround.
QImage programIcon(int size);

// The same icon painted on p over (0, 0)-(size, size), in the design for `size`; the
// view of the Earth and the stars, a raster, is made viewPixels wide (more than size
// keeps it sharp when the painter, or a scalable copy, is enlarged).
void paintProgramIcon(QPainter& p, int size, int viewPixels);

// Every size of kIconSizes in one icon.
QIcon programIconSet();

}  // namespace velorim::art

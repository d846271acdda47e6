// velorim-art-preview: writes every piece of artwork as PNG, at scale 1 and at scale 3.
//
//   velorim-art-preview [--controls] [--mock] OUTDIR
//
// --controls also writes copies with the game's control rectangles outlined on top, to check
// that painted areas line up with the controls. --mock writes copies with rough stand-ins for
// the controls in their design colours, to judge the whole window at a glance. The controls
// are the core's own (designWindow), so they are where the game puts them.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include "app/art/artwork.h"
#include "core/model/cockpit.h"
#include "core/screens/windows.h"

namespace {

using velorim::Control;
using velorim::ControlKind;
using velorim::Window;
using velorim::art::kCockpitSize;
using velorim::art::kControlPanelSize;
using velorim::art::kStartScreenSize;

// The low byte is red, so 0x0000FF gives pure red.
QColor bgr(std::uint32_t v) {
  return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

// Extents the cockpit's gauges can reach, outlined in the --controls overlay.
struct Range {
  const char* what;
  QRectF twips;
};
// Each rectangle is left, top, width and height, not two corners: "CombMP max" runs from y 3870
// down to 3870 + 2895 = 6765.
const std::vector<Range> kCockpitRanges = {
    {"CombMP max", {9240, 3870, 135, 2895}},  {"Line1 sweep", {1845, 1410, 1080, 1800}},
    {"Line21 range", {5535, 4455, 840, 795}}, {"Line22 range", {5570, 4470, 800, 765}},
    {"Line8 range", {7620, 4410, 1050, 180}}, {"Line13 range", {8070, 3960, 180, 1080}},
    {"Line20 range", {4540, 5280, 610, 15}},  {"Line19 range", {4815, 4820, 15, 760}},
    {"MSoL range", {7570, 5415, 75, 885}},    {"Line16 range", {3398, 5040, 45, 1650}},
    {"Tanks range", {7620, 600, 990, 1440}},
};

// The size is in twips because the painter is already scaled: 150 comes to 10 pixels at scale 1
// and 30 at scale 3.
QFont uiFont(double twips, bool bold = false) {
  QFont f("Liberation Sans");
  f.setPixelSize(int(twips));
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

QString captionOf(const Control& c) {
  QString s = QString::fromStdString(c.Caption);
  s.remove('&');  // access-key marks
  return s;
}

// Gives the horizontal flag only; the caller adds the vertical one.
int alignmentOf(const Control& c) {
  switch (c.Alignment) {
    case velorim::Align::Center:
      return Qt::AlignHCenter;
    case velorim::Align::Right:
      return Qt::AlignRight;
    case velorim::Align::Left:
      break;
  }
  return Qt::AlignLeft;
}

// A line is placed by its end points, which may run right to left or upwards, hence normalized().
// Half the pen width is added on each side, as one unit of LineWidth is 15 twips: a horizontal
// line of width 2 gets a box 30 high instead of a flat one.
QRectF placeOf(const Control& c) {
  if (c.kind == ControlKind::Line)
    return QRectF(QPointF(c.X1, c.Y1), QPointF(c.X2, c.Y2))
        .normalized()
        .adjusted(-c.LineWidth * 7.5, -c.LineWidth * 7.5, c.LineWidth * 7.5, c.LineWidth * 7.5);
  return QRectF(c.Left, c.Top, c.Width, c.Height);
}

// A negative index means the control has no number; otherwise it is appended, as in "Name(3)".
QString nameOf(const Control& c) {
  QString n = QString::fromLatin1(c.name);
  if (c.index >= 0) n += QString("(%1)").arg(c.index);
  return n;
}

// A window of the game as designed, and the Earth inside its view if it has one.
struct Design {
  // Owns the controls that the pointers below refer to. They live on the heap, so those pointers
  // hold even if the Design is moved.
  std::unique_ptr<velorim::GameWindow> window;
  // Null for every window but the cockpit, and drawMock then leaves picture boxes plain.
  const Control* earth = nullptr;  // counts from the view's corner
  // The controls forEach passes over, because their coordinates do not count from the window's
  // corner.
  std::vector<const Control*> inView;

  explicit Design(Window w) : window(velorim::designWindow(w)) {
    if (auto* cockpit = dynamic_cast<velorim::CockpitWindow*>(window.get())) {
      earth = &cockpit->panel.earthImage;
      inView = {&cockpit->panel.earthImage, &cockpit->panel.viewOverlay};
    }
  }
  // Every control of the window itself, in its order.
  template <typename F>
  void forEach(F&& f) const {
    // The pointer gives non-const access even in a const method, so as_const makes the window hand
    // out its controls read-only. The return below leaves only the lambda and so skips one
    // control, not the rest.
    std::as_const(*window).forEach([&](const Control& c) {
      for (const Control* v : inView)
        if (v == &c) return;
      f(c);
    });
  }
};

// A rough stand-in for a control in its design colours.
void drawMock(QPainter& p, const Control& c, const Design& design) {
  // Hidden controls are missing from the mock, but the outline overlay still shows them.
  if (!c.Visible) return;
  const QRectF r(c.Left, c.Top, c.Width, c.Height);
  switch (c.kind) {
    case ControlKind::Button: {
      p.fillRect(r, bgr(c.BackColor));
      // White on the top and left and grey on the other two sides make the button look raised; 15
      // twips are one pixel at scale 1.
      p.setPen(QPen(Qt::white, 15));
      p.drawLine(r.topLeft(), r.topRight());
      p.drawLine(r.topLeft(), r.bottomLeft());
      p.setPen(QPen(QColor(64, 64, 64), 15));
      p.drawLine(r.bottomLeft(), r.bottomRight());
      p.drawLine(r.topRight(), r.bottomRight());
      // The text follows the button's height up to a limit: 240 high gives 132, while 300 would
      // give 165 and is held at 150.
      p.setFont(uiFont(std::min(150.0, c.Height * 0.55), true));
      p.setPen(Qt::black);
      p.drawText(r, Qt::AlignCenter, captionOf(c));
      break;
    }
    case ControlKind::Label:
      if (!c.Transparent) p.fillRect(r, bgr(c.BackColor));
      if (c.Bordered) {
        p.setPen(QPen(QColor(0, 0, 0, 120), 15));
        p.drawRect(r);
      }
      // Held between 60 and 150 twips, so low labels stay readable and tall ones do not get huge
      // letters: a height of 195 gives 117.
      p.setFont(uiFont(std::min(150.0, std::max(60.0, c.Height * 0.6)), c.font.bold));
      p.setPen(bgr(c.ForeColor));
      p.drawText(r, alignmentOf(c) | Qt::AlignVCenter | Qt::TextWordWrap, captionOf(c));
      break;
    case ControlKind::TextBox:
      p.fillRect(r, bgr(c.BackColor));
      p.setFont(uiFont(135));
      p.setPen(bgr(c.ForeColor));
      // The text area ends 300 twips short of the right edge, clear of the 255 wide strip painted
      // next.
      p.drawText(r.adjusted(45, 30, -300, 0), Qt::AlignLeft | Qt::AlignTop, captionOf(c));
      p.fillRect(QRectF(r.right() - 255, r.top(), 255, r.height()), QColor(212, 208, 200));
      break;
    case ControlKind::CheckBox: {
      p.fillRect(r, bgr(c.BackColor));
      // Taking 97 off the centre puts the 195 twip box in the middle of the control's height; the
      // caption starts at 240, past the box.
      const QRectF box(r.left(), r.center().y() - 97, 195, 195);
      p.fillRect(box.adjusted(15, 15, -15, -15), Qt::white);
      p.setPen(QPen(QColor(64, 64, 64), 15));
      p.drawRect(box.adjusted(15, 15, -15, -15));
      p.setFont(uiFont(150, true));
      p.setPen(bgr(c.ForeColor));
      p.drawText(r.adjusted(240, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, captionOf(c));
      break;
    }
    case ControlKind::PictureBox: {
      p.fillRect(r, bgr(c.BackColor));
      if (!design.earth) break;
      p.save();
      // The Earth's frame may reach beyond the view, so it is cut to the picture box.
      p.setClipRect(r);
      const Control& e = *design.earth;
      // The Earth's position counts from the view's corner, so the view's own corner is added.
      const QRectF earth(r.left() + e.Left, r.top() + e.Top, e.Width, e.Height);
      // The size in device pixels lets the Earth be made at the resolution it is shown at, instead
      // of being enlarged at scale 3.
      const QRectF px = p.worldTransform().mapRect(earth);
      // The photo is stretched into the image's frame, as the game does.
      const int h = int(std::lround(px.height()));
      // Multiplying before dividing keeps the integer ratio close: a height of 409 gives 409 * 534
      // / 614 = 355 wide. drawImage then fits the picture to the frame.
      p.drawImage(earth, velorim::art::earthImage(QSize(h * 534 / 614, h)));
      p.restore();
      break;
    }
    case ControlKind::Shape:
      p.setPen(QPen(bgr(c.ForeColor), 15));
      p.setBrush(bgr(c.BackColor));
      p.drawRect(r);
      break;
    case ControlKind::Line:
      // LineWidth counts pixels of 15 twips, and the square cap carries each end half a width
      // further.
      p.setPen(QPen(bgr(c.ForeColor), c.LineWidth * 15, Qt::SolidLine, Qt::SquareCap));
      p.drawLine(QPointF(c.X1, c.Y1), QPointF(c.X2, c.Y2));
      break;
    case ControlKind::Image:  // the control panel's picture button
      velorim::art::paintBadge(p, r, c.Value == 1);
      break;
    case ControlKind::Window:
      break;
  }
}

void drawOutline(QPainter& p, const QRectF& r, const QString& name, const QColor& color) {
  // A pen of width 0 is always one device pixel wide, so outlines stay thin at both scales.
  p.setPen(QPen(color, 0));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
  QFont f("Liberation Sans");
  f.setPixelSize(70);
  p.setFont(f);
  // The point is the text's baseline, so 62 twips down puts the name just inside the top-left
  // corner.
  p.drawText(r.topLeft() + QPointF(10, 62), name);
}

using PaintFn = void (*)(QPainter&);

// What render adds on top of the finished picture.
enum class Over { Nothing, Mock, Outline };

QImage render(PaintFn paint, QSize twips, double scale, const Design& design, Over over,
              const std::vector<Range>* ranges) {
  // Rounded up so that a last partial pixel is not lost: 1000 twips at scale 1 are 66.7 pixels and
  // give 67.
  const QSize px(int(std::ceil(twips.width() * scale / 15)),
                 int(std::ceil(twips.height() * scale / 15)));
  QImage img(px, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it must be cleared before anything is blended over it.
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // From here on all drawing is in twips, 15 to a pixel at scale 1, for the artwork and both
  // overlays alike.
  p.scale(scale / 15, scale / 15);
  paint(p);
  if (over == Over::Mock) design.forEach([&](const Control& c) { drawMock(p, c, design); });
  if (over == Over::Outline) {
    design.forEach(
        [&](const Control& c) { drawOutline(p, placeOf(c), nameOf(c), QColor(255, 40, 200)); });
    if (ranges)
      for (const Range& r : *ranges)
        drawOutline(p, r.twips, QString::fromLatin1(r.what), QColor(40, 255, 255));
  }
  return img;
}

// Reports a failure and returns false instead of stopping, so one bad file does not keep the
// others from being written.
bool save(const QImage& img, const QString& path) {
  if (!img.save(path)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before QGuiApplication, which picks its platform as it is built. Offscreen needs no
  // display; a platform set by the user is kept.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  bool controls = false, mock = false;
  QString dir;
  // An unknown option empties dir and ends the loop, which leads to the usage text below. If
  // several directories are given, the last one counts.
  for (int i = 1; i < argc; ++i) {
    const QString a = QString::fromLocal8Bit(argv[i]);
    if (a == "--controls")
      controls = true;
    else if (a == "--mock")
      mock = true;
    else if (a.startsWith("-"))
      dir.clear(), i = argc;
    else
      dir = a;
  }
  // Exit code 2 means a wrong command line, 1 a directory or file that could not be written.
  if (dir.isEmpty()) {
    std::fprintf(stderr, "usage: velorim-art-preview [--controls] [--mock] OUTDIR\n");
    return 2;
  }
  // Creates missing parent directories too, and succeeds if the directory is already there.
  if (!QDir().mkpath(dir)) {
    std::fprintf(stderr, "cannot create %s\n", qPrintable(dir));
    return 1;
  }
  const auto out = [&dir](const QString& name) { return QDir(dir).filePath(name); };
  // Gathered with &=, which still evaluates its right side after a failure, so every picture is
  // attempted.
  bool ok = true;

  struct Piece {
    const char* name;
    PaintFn paint;
    QSize size;
    Design design;  // the controls over the picture
    const std::vector<Range>* ranges;
  };
  // The designs are built once and serve both scales.
  const Piece pieces[] = {
      {"cockpit", velorim::art::paintCockpitBackground, kCockpitSize, Design(Window::Cockpit),
       &kCockpitRanges},
      {"start", velorim::art::paintStartScreen, kStartScreenSize, Design(Window::StartScreen),
       nullptr},
      {"panel", velorim::art::paintControlPanel, kControlPanelSize, Design(Window::ControlPanel),
       nullptr},
  };
  for (int scale : {1, 3}) {
    const QString s = QString("-s%1.png").arg(scale);
    for (const Piece& piece : pieces) {
      ok &= save(render(piece.paint, piece.size, scale, piece.design, Over::Nothing, nullptr),
                 out(piece.name + s));
      if (controls)
        ok &=
            save(render(piece.paint, piece.size, scale, piece.design, Over::Outline, piece.ranges),
                 out(QString(piece.name) + "-controls" + s));
      if (mock)
        ok &= save(render(piece.paint, piece.size, scale, piece.design, Over::Mock, nullptr),
                   out(QString(piece.name) + "-mock" + s));
    }
    for (bool bright : {false, true}) {
      QImage badge(QSize(32, 32) * scale, QImage::Format_ARGB32_Premultiplied);
      badge.fill(Qt::transparent);
      QPainter p(&badge);
      // The badge's 480 twips become 32 pixels at scale 1 and 96 at scale 3, just filling the
      // image.
      p.scale(scale / 15.0, scale / 15.0);
      velorim::art::paintBadge(p, QRectF(0, 0, 480, 480), bright);
      // The painter must be finished with the image before it is saved.
      p.end();
      ok &= save(badge, out(QString(bright ? "badge-bright" : "badge-dim") + s));
    }
    ok &= save(velorim::art::earthImage(velorim::art::kEarthAspect * scale), out("earth" + s));
  }
  // Icons come in fixed pixel sizes, so they stay outside the scale loop.
  for (int size : velorim::art::kIconSizes)
    ok &= save(velorim::art::programIcon(size), out(QString("icon-%1.png").arg(size)));
  return ok ? 0 : 1;
}

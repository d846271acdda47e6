/*
 * Draws a manual picture by playing a scene's script in a separate game, pasting its grabbed
 * windows into one image and framing the marked controls. The scene is found first, then the
 * script runs, the windows are composed, and each mark is resolved and drawn on top. Positions
 * given in twips are scaled to pixels of the main window, and the crop's corner is subtracted from
 * those. A failure leaves the image null and the reason in error.
 */
#include "app/manual/manual_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/game/form_window.h"
#include "app/game/game_config.h"
#include "app/game/game_style.h"
#include "app/game/scale.h"
#include "app/game/shell.h"
#include "core/model/recording_platform.h"
#include "sim/runner.h"

namespace velorim::manual {

namespace {

// The script runs against a freshly started shell, so each one has to bring the game from its
// start to the scene by itself.
struct Scene {
  const char* name;
  Window window;  // the window the crop and the plain marks belong to
  const char* script;
};

// In flight: braked a little, the radar on with a meteor crossing away from
// the pod, the supply manager on.
#define VELORIM_FLIGHT                 \
  "click Form3.Command1\n"             \
  "click Command8\n"                   \
  "click Command6\n"                   \
  "press 32 24\n"                      \
  "fire Timer4 7\n"                    \
  "fire Timer3 23\n"                   \
  "fire Timer5\n"                      \
  "click SSRibbon1\n"                  \
  "draw 1 1 1 1 1 1 1 1 1\n"           \
  "fire Timer1 9\n"                    \
  "draw 15 260\n"                      \
  "fire Timer1\n"                      \
  "draw 1 1 1 1 1 1 1 1 1 1 1 1 1 1\n" \
  "fire Timer1 14\n"

const Scene kScenes[] = {
    {"start", Window::StartScreen, ""},
    {"docked", Window::Cockpit, "click Form3.Command1\n"},
    {"flight", Window::Cockpit, VELORIM_FLIGHT},
    // A meteor on a collision course: the alert lamp lit, the message line.
    {"alert", Window::Cockpit,
     "click Form3.Command1\n"
     "click Command8\n"
     "press 32 24\n"
     "fire Timer4 7\n"
     "fire Timer3 23\n"
     "fire Timer5\n"
     "click SSRibbon1\n"
     "draw 15 520\n"
     "fire Timer1\n"
     "draw 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\n"
     "fire Timer1 30\n"
     "fire Timer10\n"},
    {"paused", Window::Cockpit, VELORIM_FLIGHT "pause\n"},
    {"panel", Window::Cockpit, VELORIM_FLIGHT "click Command7\n"},
};

#undef VELORIM_FLIGHT

const Scene* sceneNamed(const QString& name) {
  for (const Scene& s : kScenes)
    if (name == QLatin1String(s.name)) return &s;
  return nullptr;
}

// Lets pictureTwips answer without starting a game. Drawing without a crop uses the real window's
// size instead, so these numbers have to match it.
QSize windowTwips(Window w) {
  // The cockpit as its load step sizes it.
  return w == Window::StartScreen ? QSize(5835, 4035) : QSize(9570, 7140);
}

// "Label12(5)" or "Form2.Command2": the window, the name and the index.
bool parseTarget(const QString& target, Window main, Window& w, std::string& name, int& index) {
  QString t = target;
  w = main;
  if (const int dot = t.indexOf(QLatin1Char('.')); dot > 0) {
    const std::optional<Window> named = windowNamed(t.left(dot).toStdString());
    if (!named) return false;
    w = *named;
    t = t.mid(dot + 1);
  }
  index = -1;
  // Label12(5) has its bracket at 7 and a length of 10, so one character, the 5, is read as the
  // index. Without brackets the index stays -1.
  if (const int open = t.indexOf(QLatin1Char('(')); open > 0 && t.endsWith(QLatin1Char(')'))) {
    bool ok = false;
    index = t.mid(open + 1, t.size() - open - 2).toInt(&ok);
    if (!ok) return false;
    t = t.left(open);
  }
  name = t.toStdString();
  return !name.empty();
}

// A number in a yellow disc on a yellow frame round what it marks.
void drawMark(QPainter& p, const QRect& area, int number, double scale, const QRect& bounds) {
  const double k = std::max(1.0, scale);
  QPen frame(QColor(255, 214, 0), std::max(2.0, 2 * k));
  p.setPen(frame);
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(area).adjusted(-k, -k, k, k), 3 * k, 3 * k);
  const double d = 17 * k;
  // Just left of it, half way down: stacked controls keep their own numbers
  // and a caption stays legible.
  QPointF c(area.left() - d * 0.45, area.center().y());
  // Keeps the whole disc inside the picture: at scale 1 a control at the left edge would centre it
  // at -7.65, and it moves to 8.5. std::clamp needs ordered limits, so the bounds must be larger
  // than the disc.
  c.setX(std::clamp(c.x(), bounds.left() + d / 2, bounds.right() - d / 2));
  c.setY(std::clamp(c.y(), bounds.top() + d / 2, bounds.bottom() - d / 2));
  p.setPen(QPen(QColor(30, 30, 30), std::max(1.0, k)));
  p.setBrush(QColor(255, 214, 0));
  p.drawEllipse(c, d / 2, d / 2);
  QFont f(QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
  f.setBold(true);
  f.setPixelSize(static_cast<int>(std::lround(11 * k)));
  p.setFont(f);
  p.setPen(QColor(20, 20, 20));
  p.drawText(QRectF(c.x() - d / 2, c.y() - d / 2, d, d), Qt::AlignCenter, QString::number(number));
}

// Puts back what a game's shell sets for the whole application.
class ToolkitScale {
 public:
  explicit ToolkitScale(double gameScale) : game_(gameScale) {}
  ~ToolkitScale() {
    if (game_ <= 0) return;
    game::setStyleScale(game_);
    QToolTip::setFont(game::gameFont(Font{}, game::readingScale(game::Scale{game_})));
  }

 private:
  double game_;
};

}  // namespace

QStringList sceneNames() {
  QStringList names;
  for (const Scene& s : kScenes) names << QLatin1String(s.name);
  return names;
}

QSize pictureTwips(const Picture& picture) {
  // A crop answers by itself, even if the scene is unknown; an unknown scene without a crop gives
  // an invalid size.
  if (!picture.crop.isEmpty()) return picture.crop.size();
  const Scene* s = sceneNamed(picture.scene);
  return s ? windowTwips(s->window) : QSize();
}

Drawn drawPicture(const Picture& picture, const std::vector<Mark>& marks, double scale,
                  double gameScale) {
  Drawn out;
  const Scene* scene = sceneNamed(picture.scene);
  if (!scene) {
    out.error = QStringLiteral("no scene '%1'").arg(picture.scene);
    return out;
  }
  // Declared before the shell, so it is destroyed after it and its values are the last ones set,
  // on the early returns as well.
  ToolkitScale putBack(gameScale);

  // A game of its own: nothing of it reaches the player's screen, speakers,
  // pointer or focus, and its boxes are answered at once.
  RecordingPlatform quiet;
  quiet.screen = ScreenSize{28800, 16200};
  game::ShellOptions options;
  options.scale = scale;
  options.realTime = false;
  options.sound = false;
  options.scriptScreen = true;
  options.seed = 1;
  options.screen = QRect(0, 0, 16000, 16000);
  options.config = game::gameConfig(false);
  // The shell gets a reference to quiet, which therefore has to be declared before the shell and
  // outlive it.
  options.platformLayer = [&quiet](Platform&) -> Platform& { return quiet; };
  game::GameShell shell(options);
  // Connected before start(), so that windows opened while starting are caught too. They still
  // count as visible to Qt, which the isVisible test below relies on.
  QObject::connect(&shell, &game::GameShell::windowOpened, &shell,
                   [](Window, QWidget* w) { w->setAttribute(Qt::WA_DontShowOnScreen); });
  shell.start();
  std::ostringstream sink, errors;
  // Pausing is done by the shell, so that command is handled here; returning false leaves any
  // other to the runner.
  const auto outcome =
      sim::runScriptOn(shell.program(), quiet, std::string_view(scene->script), scene->name, sink,
                       errors, [&shell](Program&, std::string_view command, std::string_view) {
                         if (command != "pause") return false;
                         shell.sync();
                         shell.setPaused(true);
                         return true;
                       });
  shell.sync();
  if (outcome != sim::Outcome::Passed) {
    out.error = QString::fromStdString(errors.str());
    return out;
  }
  game::FormWindow* main = shell.window(scene->window);
  if (!main) {
    out.error = QStringLiteral("the scene '%1' shows no window").arg(picture.scene);
    return out;
  }

  // Every window the scene shows, where it stands relative to the main one.
  const QPoint origin = main->pos();
  const game::Scale s{scale};
  const QRect crop = picture.crop.isEmpty() ? QRect(QPoint(), main->size())
                                            : s.rect(picture.crop.x(), picture.crop.y(),
                                                     picture.crop.width(), picture.crop.height());
  QImage image(crop.size(), QImage::Format_RGB32);
  image.fill(QColor(38, 52, 68));
  {
    // The block ends the painter before the image is copied out. After the translation, drawing is
    // in the main window's pixels.
    QPainter p(&image);
    p.translate(-crop.topLeft());
    for (Window w : kAllWindows) {
      game::FormWindow* win = shell.window(w);
      if (!win || !win->isVisible()) continue;
      const QPixmap pixels = win->grab();
      // A grab at device pixel ratio 2 has twice the pixels each way; the device-independent size
      // brings it back to the window's own size.
      p.drawPixmap(QRect(win->pos() - origin, pixels.deviceIndependentSize().toSize()), pixels);
    }
    p.setRenderHint(QPainter::Antialiasing);
    int number = 0;
    for (const Mark& m : marks) {
      ++number;
      QRect area;
      // A point or a rectangle of the main window, in twips.
      const QStringList xy = m.target.split(QLatin1Char(','));
      if (xy.size() == 2 || xy.size() == 4) {
        int v[4] = {0, 0, 0, 0};
        bool ok = true;
        for (int k = 0; k < xy.size(); ++k) {
          bool one = false;
          v[k] = xy[k].toInt(&one);
          ok = ok && one;
        }
        // A point becomes a 3 by 3 square around it, so that it has an area to frame: pixel
        // 160,150 gives 159,149 to 161,151. If a part is not a number, area stays invalid and the
        // target is tried as a name.
        if (ok)
          area = xy.size() == 2 ? QRect(s.ipx(v[0]) - 1, s.ipx(v[1]) - 1, 3, 3)
                                : s.rect(v[0], v[1], v[2], v[3]);
      }
      if (!area.isValid()) {
        Window w;
        std::string name;
        int index = -1;
        game::FormWindow* win = nullptr;
        if (parseTarget(m.target, scene->window, w, name, index)) win = shell.window(w);
        // controlRect is relative to its own window, so the result is moved by that window's
        // offset from the main one.
        if (win) area = win->controlRect(name, index).translated(win->pos() - origin);
      }
      if (!area.isValid()) {
        out.error = QStringLiteral("mark %1: no control '%2' in the scene '%3'")
                        .arg(number)
                        .arg(m.target, picture.scene);
        return out;
      }
      drawMark(p, area, number, scale, crop);
      // Callers measure in the image, so the crop's corner is subtracted here as well. The area is
      // not clipped: a control outside the crop keeps coordinates outside the image.
      out.markAreas.push_back(area.translated(-crop.topLeft()));
    }
  }
  out.image = image;
  return out;
}

}  // namespace velorim::manual

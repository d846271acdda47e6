// velorim-shot: runs a velorim-sim scenario through the real windows, headless,
// and saves what the windows show as PNG pictures: one at each `shot NAME`
// line and one at the end, all inside the --out folder. `pause` presses the
// pause key of the desktop game.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "app/game/form_window.h"
#include "app/game/game_config.h"
#include "app/game/language.h"
#include "app/game/shell.h"
#include "sim/message.h"
#include "sim/runner.h"
#include "sim/script_source.h"
#include "sim/value.h"

namespace {

using velorim::game::FormWindow;
using velorim::game::GameShell;
using velorim::game::toQString;

// The scales the game itself picks from, in quarter steps, and a margin.
constexpr double kMinScale = 0.5;
// main() checks --scale against these two, while the usage text and the error message spell out
// 0.5 and 8 by hand, so all of them change together.
constexpr double kMaxScale = 8;

// Hands back 2, the exit code for a run that could not start, so main() can write `return
// usage(...)`. The reason is escaped because it may quote words from the command line.
int usage(const std::string& why = {}) {
  if (!why.empty()) std::cerr << "velorim-shot: " << velorim::sim::escapeText(why) << '\n';
  std::cerr << "usage: velorim-shot [--seed N] [--scale F] [--decimal C] [--out DIR] SCRIPT\n"
               "  SCRIPT is a velorim-sim scenario (\"-\" reads standard input); a line\n"
               "  `shot NAME` saves DIR/NAME.png, and the end saves DIR/<script name>.png;\n"
               "  `pause` pauses the game, or lets it go on, as the pause key does.\n"
               "  F is a number from 0.5 to 8 (default 1).\n";
  return 2;
}

// A shot's name is a plain file name: the picture goes into --out and
// nowhere else.
QString shotName(std::string_view rest) {
  const QString name = toQString(rest);
  // A bare `shot` line gets this name, so a second bare one writes to the same file.
  if (name.isEmpty()) return QStringLiteral("shot");
  bool plain = !name.startsWith('.') && !name.contains('/') && !name.contains('\\');
  for (QChar ch : name) plain = plain && ch.isPrint();
  if (!plain || name.size() > 200)
    throw velorim::sim::ScriptError(
        "a shot's name is a plain file name (no /, no leading dot), not " +
        velorim::sim::quoteWord(rest));
  return name;
}

// Every open window at its place on the screen, over a plain desktop.
QImage picture(GameShell& shell) {
  // Before any window is read, so that the visibility, places and pixels below all come from one
  // state.
  shell.sync();
  struct Shown {
    QPoint at;
    QPixmap pixels;
  };
  std::vector<Shown> shown;
  QRect bounds;
  for (velorim::Window w : velorim::kAllWindows) {
    FormWindow* win = shell.window(w);
    if (!win || !win->isVisible()) continue;
    Shown s{win->pos(), win->grab()};
    // A null rectangle united with another gives the other, so the first window sets the bounds
    // alone.
    bounds = bounds.united(QRect(s.at, win->size()));
    shown.push_back(std::move(s));
  }
  // No visible window gives a null image, which save() reports as a failure.
  if (shown.empty()) return QImage();
  const int margin = 12;
  // One 300 by 200 window at (100, 50) gives a 324 by 224 picture whose top left is screen point
  // (88, 38); the translation below then puts the window at (12, 12).
  bounds.adjust(-margin, -margin, margin, margin);
  QImage out(bounds.size(), QImage::Format_RGB32);
  out.fill(QColor(38, 52, 68));
  QPainter p(&out);
  p.translate(-bounds.topLeft());
  for (const Shown& s : shown) {
    // On a screen with device pixel ratio 2 the grabbed pixmap has twice the pixels each way, so
    // its logical size is used, to match the bounds.
    const QRect r(s.at, s.pixels.deviceIndependentSize().toSize());
    p.fillRect(r.adjusted(-2, -2, 2, 2), QColor(12, 12, 16));
    p.drawPixmap(r, s.pixels);
  }
  return out;
}

bool save(GameShell& shell, const QString& dir, const QString& name) {
  const QImage img = picture(shell);
  const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
  if (img.isNull() || !img.save(path)) {
    std::cerr << "velorim-shot: nothing saved for " << name.toStdString() << '\n';
    return false;
  }
  std::cout << "shot: " << path.toStdString() << '\n';
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Before the QApplication is built, because Qt chooses its platform plugin during that
  // construction.
  velorim::game::useOffscreenUnlessSet();
  QApplication app(argc, argv);
  velorim::game::setUpApplication();
  // The desktop's language, as the game takes it (LANGUAGE=en for English shots).
  velorim::game::useLanguage(velorim::game::chooseLanguage(std::nullopt).code);
  velorim::game::installLanguage();
  QApplication::setQuitOnLastWindowClosed(false);

  velorim::game::ShellOptions options;
  options.scale = 1;
  options.answerBoxes = true;
  options.record = true;
  options.realTime = false;
  options.sound = false;
  options.scriptScreen = true;
  options.seed = 1;
  options.config = velorim::game::gameConfig(false);
  QString outDir = QStringLiteral(".");
  std::string scriptPath;
  const QStringList args = QApplication::arguments();
  for (int i = 1; i < args.size(); ++i) {
    const QString& a = args[i];
    // An option that ends the command line has no value; it falls through to the last branch and
    // is refused as incomplete.
    const bool more = i + 1 < args.size();
    if (a == "--seed" && more) {
      bool ok = false;
      options.seed = args[++i].toULongLong(&ok);
      if (!ok || options.seed == 0) return usage("--seed needs a whole number from 1");
    } else if (a == "--scale" && more) {
      bool ok = false;
      const QString text = args[++i];
      options.scale = text.toDouble(&ok);
      if (!ok || !std::isfinite(options.scale) || options.scale < kMinScale ||
          options.scale > kMaxScale)
        return usage("--scale takes a number from 0.5 to 8, not " +
                     velorim::sim::quoteWord(text.toStdString()));
    } else if (a == "--decimal" && more && args[i + 1].size() == 1) {
      options.config.decimalSeparator = args[++i].toLatin1().at(0);
    } else if (a == "--out" && more) {
      outDir = args[++i];
    } else if ((!a.startsWith("-") || a == "-") && scriptPath.empty()) {
      scriptPath = a.toStdString();
    } else {
      return usage("unknown or incomplete option " + velorim::sim::quoteWord(a.toStdString()));
    }
  }
  if (scriptPath.empty()) return usage("no script given");

  std::string error;
  std::unique_ptr<velorim::sim::LineSource> lines = velorim::sim::openScript(scriptPath, error);
  if (!lines) {
    std::cerr << velorim::sim::escapeText(error) << '\n';
    return 2;
  }
  if (!QDir().mkpath(outDir)) {
    std::cerr << "velorim-shot: cannot make the folder " << outDir.toStdString() << '\n';
    return 2;
  }

  GameShell shell(options);
  shell.start();
  bool saved = true;
  // Returns true for the two commands handled here and false for others; a bad argument or a
  // refused pause is thrown as a ScriptError.
  auto shot = [&](velorim::Program&, std::string_view command, std::string_view rest) {
    if (command == "pause") {
      // The player's pause key: the game stops under its sign, or goes on.
      if (!rest.empty()) throw velorim::sim::ScriptError("pause takes no arguments");
      shell.sync();
      if (!shell.setPaused(!shell.paused()))
        throw velorim::sim::ScriptError("pause needs the cockpit shown, enabled and no box up");
      return true;
    }
    if (command != "shot") return false;
    // save() stands on the left so that the picture is still tried after an earlier one has
    // failed; `saved` then stays false to the end.
    saved = save(shell, outDir, shotName(rest)) && saved;
    return true;
  };
  const auto outcome =
      velorim::sim::runScriptOn(shell.program(), shell.history(), *lines,
                                velorim::sim::scriptName(scriptPath), std::cout, std::cerr, shot);
  // The name loses only its last suffix: "a/launch.v2.txt" gives "launch.v2".
  const QString last = scriptPath == "-"
                           ? QStringLiteral("final")
                           : QFileInfo(QString::fromStdString(scriptPath)).completeBaseName();
  if (shell.program().running()) saved = save(shell, outDir, last) && saved;
  // The script's own outcome comes before a missing picture: 3 is returned just when the script
  // passed but some picture was not saved.
  if (outcome != velorim::sim::Outcome::Passed) return static_cast<int>(outcome);
  return saved ? 0 : 3;
}

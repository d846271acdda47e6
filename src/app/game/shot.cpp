// velorim-shot: runs a velorim-sim scenario through the real windows, headless,
// and saves what the windows show as PNG pictures: one at each `shot NAME`
// line and one at the end.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "form_window.h"
#include "game_config.h"
#include "runner.h"
#include "shell.h"

namespace {

using velorim::game::FormWindow;
using velorim::game::GameShell;

int usage() {
  std::cerr << "usage: velorim-shot [--seed N] [--scale F] [--decimal C] [--out DIR] SCRIPT\n"
               "  SCRIPT is a velorim-sim scenario (\"-\" reads standard input); a line\n"
               "  `shot NAME` saves DIR/NAME.png, and the end saves DIR/<script name>.png.\n";
  return 2;
}

// Every open window at its place on the screen, over a plain desktop.
QImage picture(GameShell& shell) {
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
    bounds = bounds.united(QRect(s.at, win->size()));
    shown.push_back(std::move(s));
  }
  if (shown.empty()) return QImage();
  const int margin = 12;
  bounds.adjust(-margin, -margin, margin, margin);
  QImage out(bounds.size(), QImage::Format_RGB32);
  out.fill(QColor(38, 52, 68));
  QPainter p(&out);
  p.translate(-bounds.topLeft());
  for (const Shown& s : shown) {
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
  velorim::game::useOffscreenUnlessSet();
  QApplication app(argc, argv);
  velorim::game::setUpApplication();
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
    const bool more = i + 1 < args.size();
    if (a == "--seed" && more)
      options.seed = args[++i].toULongLong();
    else if (a == "--scale" && more)
      options.scale = args[++i].toDouble();
    else if (a == "--decimal" && more && args[i + 1].size() == 1)
      options.config.decimalSeparator = args[++i].toLatin1().at(0);
    else if (a == "--out" && more)
      outDir = args[++i];
    else if (!a.startsWith("--") || a == "-")
      scriptPath = a.toStdString();
    else
      return usage();
  }
  if (scriptPath.empty() || options.scale < 1 || options.seed == 0) return usage();

  std::stringstream text;
  if (scriptPath == "-") {
    text << std::cin.rdbuf();
  } else {
    std::ifstream in(scriptPath, std::ios::binary);
    if (!in) {
      std::cerr << "velorim-shot: cannot read " << scriptPath << '\n';
      return 2;
    }
    text << in.rdbuf();
  }
  QDir().mkpath(outDir);

  GameShell shell(options);
  shell.start();
  bool saved = true;
  auto shot = [&](velorim::Program&, std::string_view command, std::string_view rest) {
    if (command != "shot") return false;
    QString name = QString::fromUtf8(rest.data(), static_cast<qsizetype>(rest.size())).trimmed();
    if (name.isEmpty()) name = QStringLiteral("shot");
    saved = save(shell, outDir, name) && saved;
    return true;
  };
  const std::string script = text.str();
  const auto outcome = velorim::sim::runScriptOn(shell.program(), shell.history(), script,
                                                 scriptPath, std::cout, std::cerr, shot);
  const QString last = scriptPath == "-"
                           ? QStringLiteral("final")
                           : QFileInfo(QString::fromStdString(scriptPath)).completeBaseName();
  if (shell.program().running) saved = save(shell, outDir, last) && saved;
  if (outcome != velorim::sim::Outcome::Passed) return static_cast<int>(outcome);
  return saved ? 0 : 3;
}

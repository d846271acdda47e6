// Velorim: the desktop game.
#include <QApplication>

#include "game_config.h"
#include "shell.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("velorim"));
  QGuiApplication::setDesktopFileName(QStringLiteral(VELORIM_APP_ID));
  velorim::game::setUpApplication();
  // The game decides when it ends ("Sai do jogo"), not the last window.
  QApplication::setQuitOnLastWindowClosed(false);

  velorim::game::ShellOptions options;
  options.config = velorim::game::gameConfig(true);
  velorim::game::GameShell shell(options);
  QObject::connect(&shell, &velorim::game::GameShell::quitRequested, &app, &QApplication::quit,
                   Qt::QueuedConnection);
  shell.start();
  return QApplication::exec();
}

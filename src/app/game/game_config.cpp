#include "app/game/game_config.h"

#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStyleFactory>

#include <cstdlib>

#include "app/game/game_style.h"
#include "app/game/scale.h"

#ifndef VELORIM_LINK_EMAIL
#define VELORIM_LINK_EMAIL "mailto:contato@example.com"
#endif
#ifndef VELORIM_LINK_WEB
#define VELORIM_LINK_WEB "https://velorim.example.org/"
#endif
#ifndef VELORIM_LINK_MORE
#define VELORIM_LINK_MORE "https://www.example.net/jogos/"
#endif

namespace velorim::game {

ProgramConfig gameConfig(bool systemLocale) {
  ProgramConfig c;
  c.links = {VELORIM_LINK_EMAIL, VELORIM_LINK_WEB, VELORIM_LINK_MORE};
  if (systemLocale) {
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point[0].unicode() < 128)
      c.decimalSeparator = static_cast<char>(point[0].unicode());
  }
  return c;
}

void setUpApplication(bool keepStyle) {
  // One look on every desktop, close to the classic controls the panel was drawn around;
  // its own measures grow with the game's scale.
  QStyle* base = keepStyle ? QStyleFactory::create(QApplication::style()->name()) : nullptr;
  if (!base) base = QStyleFactory::create(QStringLiteral("Fusion"));
  if (base) installGameStyle(base);
  installFontSubstitutions();
  // The windows' icon is decoded once the start screen is on screen (see
  // GameShell::warmUp): seven PNGs were an eighth of the start-up.
}

void useOffscreenUnlessSet() {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
    const QString dir =
        QDir::tempPath() + QStringLiteral("/velorim-runtime-") + QString::number(getuid());
    QDir().mkpath(dir);
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", dir.toLocal8Bit());
  }
}

}  // namespace velorim::game

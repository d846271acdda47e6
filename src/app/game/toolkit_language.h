#pragma once
// The toolkit's own words (file dialogs, the buttons of boxes, context menus)
// in the language the game speaks, from Qt's catalogues that Debian packages
// (qt6-translations-l10n). One language at a time: the toolkit follows the
// game's.
#include <QLocale>

namespace velorim::game {

// The language the game speaks (language.h): Brazilian Portuguese unless
// the player's desktop or --language chose another.
QLocale gameLanguage();

// Installs Qt's catalogue for `language` in the application, in place of the
// one installed before. English needs none. False when the system has no
// catalogue for it: the toolkit then speaks English.
bool useToolkitLanguage(const QLocale& language = gameLanguage());

}  // namespace velorim::game

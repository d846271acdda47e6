#include "app/game/toolkit_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include "app/game/language.h"

namespace velorim::game {

namespace {

QPointer<QTranslator>& installed() {
  static QPointer<QTranslator> translator;
  return translator;
}

}  // namespace

QLocale gameLanguage() {
  return QLocale(currentLanguage());
}

bool useToolkitLanguage(const QLocale& language) {
  if (QTranslator* old = installed()) {
    QCoreApplication::removeTranslator(old);
    delete old;
  }
  if (language.language() == QLocale::English) return true;  // the toolkit's own words
  // qtbase holds every text of the widgets, dialogs and boxes the game uses.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  installed() = translator;
  return true;
}

}  // namespace velorim::game

/*
 * Turns the recorder's raw values into what the debrief shows: its texts, milliseconds, speeds and
 * dates become strings in the game's language, and pixel sizes become fonts at the game's scale.
 * The functions keep no state, and the locale is built anew from currentLanguage() at each call.
 * The table of recorder texts is not read at run time: it marks the strings for the translation
 * tools, so that shown() can look them up by their Portuguese wording.
 */
#include "app/game/debrief_look.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <string>

#include "app/game/language.h"

namespace velorim::game::debrief {

namespace {

// The flight recorder's own words (src/record): the charts' titles and units,
// the marks and the endings. The recorder keeps them in Portuguese; the
// debrief shows them in the game's language.
[[maybe_unused]] const char* const kRecorderTexts[] = {
    QT_TRANSLATE_NOOP("velorim::game", "Altitude"),
    QT_TRANSLATE_NOOP("velorim::game", "Velocidade adiante"),
    QT_TRANSLATE_NOOP("velorim::game", "Calor do casco"),
    QT_TRANSLATE_NOOP("velorim::game", "% do máximo"),
    QT_TRANSLATE_NOOP("velorim::game", "Energia"),
    QT_TRANSLATE_NOOP("velorim::game", "unidades"),
    QT_TRANSLATE_NOOP("velorim::game", "Ar da cabine"),
    QT_TRANSLATE_NOOP("velorim::game", "Combustível de manobra"),
    QT_TRANSLATE_NOOP("velorim::game", "Ejeção"),
    QT_TRANSLATE_NOOP("velorim::game", "Anomalia dimensional"),
    QT_TRANSLATE_NOOP("velorim::game", "Rompimento do casco"),
    QT_TRANSLATE_NOOP("velorim::game", "Meteoro"),
    QT_TRANSLATE_NOOP("velorim::game", "Disparo do defletor"),
    QT_TRANSLATE_NOOP("velorim::game", "Fim"),
    QT_TRANSLATE_NOOP("velorim::game", "Em andamento"),
    QT_TRANSLATE_NOOP("velorim::game", "Sem energia"),
    QT_TRANSLATE_NOOP("velorim::game", "Sem oxigênio"),
    QT_TRANSLATE_NOOP("velorim::game", "Casco rompido"),
    QT_TRANSLATE_NOOP("velorim::game", "Calor excessivo"),
    QT_TRANSLATE_NOOP("velorim::game", "Explosão das máquinas"),
    QT_TRANSLATE_NOOP("velorim::game", "Reentrada com êxito"),
    QT_TRANSLATE_NOOP("velorim::game", "Destruído no reingresso"),
    QT_TRANSLATE_NOOP("velorim::game", "Finalizado"),
    QT_TRANSLATE_NOOP("velorim::game", "Jogo encerrado"),
    QT_TRANSLATE_NOOP("velorim::game", "Interrompido"),
};

}  // namespace

// The view need not end in a null character, so a std::string copy supplies one; it lives until
// gameText returns.
QString shown(std::string_view s) {
  return gameText("velorim::game", std::string(s).c_str());
}

QLocale spoken() {
  return QLocale(currentLanguage());
}

// Seconds are cut, not rounded: 59,999 ms reads 0:59. 3,725,000 ms reads 1:02:05; 65,000 ms reads
// 1:05, or 0:01:05 with `hours`.
QString duration(int64_t ms, bool hours) {
  const int64_t s = ms / 1000;
  if (s >= 3600 || hours)
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600)
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
  // Only times under an hour get here, so the minutes need no modulo.
  return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString speed(double kmh) {
  // llround has no defined result for NaN or infinity.
  if (!std::isfinite(kmh)) return QStringLiteral("?");
  return spoken().toString(static_cast<qlonglong>(std::llround(kmh))) + QStringLiteral(" km/h");
}

// The pattern is itself a translated text, so a language can order day and month its own way.
QString date(int64_t ms) {
  return spoken().toString(QDateTime::fromMSecsSinceEpoch(ms).toLocalTime(),
                           gameText("velorim::game", "dd/MM/yyyy HH:mm"));
}

QString mode(bool hard) {
  return hard ? gameText("velorim::game", "Difícil") : gameText("velorim::game", "Normal");
}

QFont uiFont(double scale, double px, bool bold) {
  QFont f(QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
  // QFont refuses a pixel size of zero or less, hence the floor of 1; 12 px at scale 1.5 gives 18.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(px * scale))));
  f.setBold(bold);
  return f;
}

}  // namespace velorim::game::debrief

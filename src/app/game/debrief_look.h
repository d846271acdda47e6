#pragma once
// What the Diário de bordo's window and its charts share: the colours of the
// instrument panel, the fonts at the game's scale, the flight recorder's words
// in the game's language, and times, speeds and dates as the player reads them.
#include <QColor>
#include <QFont>
#include <QLocale>
#include <QString>
#include <cstdint>
#include <string_view>

namespace velorim::game::debrief {

// The game's colours: the dark instrument panel, the onboard computer's
// green-black screen, and traces in the instruments' own colours.
inline const QColor kPanel(38, 42, 49);
inline const QColor kScreen(5, 20, 13);
inline const QColor kGrid(24, 64, 42);
inline const QColor kAxisText(150, 215, 170);
inline const QColor kTitle(226, 236, 228);
inline const QColor kText(210, 220, 214);
inline const QColor kDim(130, 145, 138);

// A text of the recorder, as the player reads it.
QString shown(std::string_view s);

// Numbers and dates as the game's language writes them.
QLocale spoken();

// m:ss as the cockpit's clock reads, h:mm:ss from an hour (or when `hours`).
QString duration(int64_t ms, bool hours = false);

QString speed(double kmh);
QString date(int64_t ms);
QString mode(bool hard);

QFont uiFont(double scale, double px, bool bold = false);

}  // namespace velorim::game::debrief

#pragma once
// The language the game speaks. Brazilian Portuguese is the source language:
// the core's texts and the front end's are written in it. A catalogue
// velorim_CODE.qm (built from translations/velorim_CODE.ts) in one of
// catalogueFolders() adds a language; the player's desktop picks one, and
// --language overrides it.
//
// The core keeps its Portuguese (its rules count and compare its texts): the
// front end shows each core text through coreText() where it puts it on
// screen, so a game plays, records and replays the same in every language.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string_view>

namespace velorim::game {

inline constexpr const char* kSourceLanguage = "pt_BR";
// The error of --language with a language there is not: the code, the languages there are.
extern const char* const kUnknownLanguage;

// Where catalogues are looked for: beside the program (the build tree's
// share/velorim/translations, or the installed data folder), then the data
// folder the build installs to.
QStringList catalogueFolders();

// Every language there is: the source language and each catalogue's, sorted.
QStringList gameLanguages(const QStringList& folders = catalogueFolders());

struct LanguageChoice {
  QString code;    // "pt_BR", "en", ...; empty when `error` says why
  QString origin;  // where it came from: "--language", "LANGUAGE", "LANG", ... or "" (none matched)
  QString error;
};

// The desktop's wishes in order: LANGUAGE (a colon-separated list), then
// LC_ALL, LC_MESSAGES and LANG. The first that names a language there is wins
// (pt_BR, pt, C and POSIX name the source language); the source language when
// none does. `option` is --language's value: it must name a language there is.
using Environment = std::function<QByteArray(const char*)>;
LanguageChoice chooseLanguage(const std::optional<std::string>& option, const Environment& env,
                              const QStringList& languages);
LanguageChoice chooseLanguage(const std::optional<std::string>& option);  // the process's

// One line for --help: the language spoken, where the choice came from, and
// the languages there are.
QString languageNote(const LanguageChoice& choice, const QStringList& languages = gameLanguages());

// Loads `code`'s catalogue (none for the source language): the game's texts
// speak it from now on. Works before the application object exists (the
// command line's help). False when the catalogue cannot be read.
bool useLanguage(const QString& code, const QStringList& folders = catalogueFolders());
QString currentLanguage();

// Once the application exists: its texts (tr()) and the toolkit's own words
// (toolkit_language.h) in the current language.
void installLanguage();

// A front-end text in the current language (lupdate reads gameText as
// QCoreApplication::translate). Works before the application exists.
QString gameText(const char* context, const char* source);

// Whether the current catalogue has `source` (tests: a text the catalogue
// keeps as it is, "Altitude", is translated all the same).
bool hasTranslation(const char* context, const char* source);

// A text of the core or the recorder (UTF-8) as it is, untranslated: a name,
// an address, a file's words.
inline QString toQString(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A text of the core, as the player reads it: whole texts by the catalogue,
// texts the core composes with numbers by their pattern, the log entry by
// entry. What the catalogue does not know stays as the core wrote it.
QString coreText(std::string_view portuguese);

}  // namespace velorim::game

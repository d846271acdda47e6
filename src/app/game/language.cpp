/*
 * Picks the game's language from an option or the environment, loads its catalogue and looks texts
 * up in it. chooseLanguage() only decides; useLanguage() loads the catalogue into one process-wide
 * state that the lookups read. They ask that translator directly and so work before the
 * application object exists; installLanguage() hands it to Qt once there is one. Core texts arrive
 * already composed, numbers included, so coreText() splits them into lines and matches them
 * against patterns. A text without a translation comes back as it was.
 */
#include "app/game/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <algorithm>
#include <memory>
#include <vector>

#include "app/game/toolkit_language.h"

#ifndef VELORIM_TRANSLATIONS_DIR
#define VELORIM_TRANSLATIONS_DIR "/usr/share/velorim/translations"
#endif

namespace velorim::game {

// Only marked for the catalogue here: chooseLanguage() translates it when needed and must name
// this same context to find it.
const char* const kUnknownLanguage =
    QT_TRANSLATE_NOOP("velorim::game", "idioma desconhecido '%1' (há: %2)");

namespace {

constexpr const char* kCatalogueStem = "velorim_";

struct State {
  QString code = QString::fromLatin1(kSourceLanguage);
  std::unique_ptr<QTranslator> translator;  // null for the source language
  // Set once installLanguage() has run with an application object, even when the source language
  // leaves no translator to install.
  bool installed = false;
};

State& state() {
  static State s;
  return s;
}

// The program's own folder, without the application object: the command line
// is answered before it exists.
QString programFolder() {
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
  // The link is resolved to the real binary, so a start through a symlink still finds the folders
  // beside the program.
  const QFileInfo self(QStringLiteral("/proc/self/exe"));
  return self.exists() ? QFileInfo(self.canonicalFilePath()).absolutePath() : QString();
}

// "en_US.UTF-8@euro" -> "en_US"; "" for what names no language.
QString localeName(QString s) {
  s = s.trimmed();
  if (const qsizetype at = s.indexOf('@'); at >= 0) s.truncate(at);
  if (const qsizetype dot = s.indexOf('.'); dot >= 0) s.truncate(dot);
  s.replace('-', '_');
  return s;
}

// "C" and "POSIX" count as a real choice: with LANGUAGE unset, LC_ALL=C settles on the source
// language even if LANG is en_US.
bool isSourceLanguage(const QString& name) {
  return name == QLatin1String("C") || name == QLatin1String("POSIX") ||
         name.compare(QLatin1String("pt"), Qt::CaseInsensitive) == 0 ||
         name.compare(QLatin1String("pt_BR"), Qt::CaseInsensitive) == 0;
}

// The language of `languages` that `wish` names: itself, else its language
// without the region ("en_GB" -> "en"). Empty when there is none.
QString match(const QString& wish, const QStringList& languages) {
  const QString name = localeName(wish);
  if (name.isEmpty()) return QString();
  if (isSourceLanguage(name)) return QString::fromLatin1(kSourceLanguage);
  // Full names go first: with "en" and "en_GB" present, "en_GB" gets its own catalogue and "en_US"
  // gets "en". The list's spelling is returned, not the wish's, because useLanguage() builds the
  // file name from it.
  for (const QString& l : languages)
    if (l.compare(name, Qt::CaseInsensitive) == 0) return l;
  const QString bare = name.section('_', 0, 0);
  if (isSourceLanguage(bare)) return QString::fromLatin1(kSourceLanguage);  // pt_PT
  // Only an entry without a region can match here; "en_US" alone does not serve the wish "en_GB".
  for (const QString& l : languages)
    if (l.compare(bare, Qt::CaseInsensitive) == 0) return l;
  return QString();
}

// The texts the core composes with numbers: the Portuguese pattern, %1 where
// the number goes. A new composed text in the core needs its pattern here.
const char* const kCorePatterns[] = {
    QT_TRANSLATE_NOOP("velorim", "Velocidade. Horizontal = %1"),
    QT_TRANSLATE_NOOP("velorim", "Velocidade. Vertical = %1"),
    QT_TRANSLATE_NOOP("velorim", "Altitude = %1 Km"),
    QT_TRANSLATE_NOOP("velorim", "Combustível de manobra :%1 L"),
    QT_TRANSLATE_NOOP("velorim", "Velocidade adiante =%1 Km/h"),
    QT_TRANSLATE_NOOP("velorim", "Plano orbital: %1"),
    QT_TRANSLATE_NOOP("velorim", "Ângulo de abordagem: %1"),
    QT_TRANSLATE_NOOP("velorim", "Carga sist. elétrico%1 Amperes"),
    QT_TRANSLATE_NOOP("velorim", "Tanque 1 -%1 Litros"),
    QT_TRANSLATE_NOOP("velorim", "Tanque 2 -%1 Litros"),
    QT_TRANSLATE_NOOP("velorim", "Tanque 3 -%1 Litros"),
    QT_TRANSLATE_NOOP("velorim", "Unable to open document (%1)"),
};

// The core's texts live in these contexts (see numeric/translatable.h).
const char* const kCoreContexts[] = {"velorim", "velorim::endings"};

// `source` is the catalogue key; `match` recognises a finished text made from it and captures what
// stands at %1.
struct Pattern {
  const char* source;
  QRegularExpression match;
};

const std::vector<Pattern>& patterns() {
  static const std::vector<Pattern> list = [] {
    std::vector<Pattern> out;
    for (const char* p : kCorePatterns) {
      const QStringList pieces = QString::fromUtf8(p).split(QStringLiteral("%1"));
      QStringList escaped;
      // Escaped piece by piece, so the dot in "Velocidade. Horizontal" matches only a dot while
      // the number's place stays a group.
      for (const QString& piece : pieces) escaped << QRegularExpression::escape(piece);
      // The end anchor makes the lazy group stretch: without it "Plano orbital: 12" would capture
      // nothing.
      out.push_back(
          {p, QRegularExpression(QStringLiteral("\\A") + escaped.join(QStringLiteral("(.*?)")) +
                                 QStringLiteral("\\z"))});
    }
    return out;
  }();
  return list;
}

QString wholeText(const QByteArray& source) {
  const State& s = state();
  if (!s.translator) return QString();
  // The first context with a translation wins; an empty reply means it has none.
  for (const char* context : kCoreContexts) {
    const QString t = s.translator->translate(context, source.constData());
    if (!t.isEmpty()) return t;
  }
  return QString();
}

QString composedText(const QString& text) {
  const State& s = state();
  if (!s.translator) return QString();
  for (const Pattern& p : patterns()) {
    const QRegularExpressionMatch m = p.match.match(text);
    if (!m.hasMatch()) continue;
    const QString pattern = s.translator->translate("velorim", p.source);
    // The first pattern that fits decides; when it is untranslated, no later one is tried.
    if (pattern.isEmpty()) return QString();
    // The capture goes in as it stands, spaces included: "Tanque 1 - 50 Litros" yields " 50".
    return QString(pattern).replace(QStringLiteral("%1"), m.captured(1));
  }
  return QString();
}

QString oneText(const QByteArray& utf8) {
  // Whole texts come first, so a fixed text with its own entry is never taken for a composed one.
  if (QString t = wholeText(utf8); !t.isEmpty()) return t;
  const QString text = QString::fromUtf8(utf8);
  if (QString t = composedText(text); !t.isEmpty()) return t;
  return text;
}

}  // namespace

QStringList catalogueFolders() {
  QStringList folders;
  const QString program = programFolder();
  if (!program.isEmpty())
    folders << QDir::cleanPath(program + QStringLiteral("/../share/velorim/translations"));
  const QString installed = QDir::cleanPath(QStringLiteral(VELORIM_TRANSLATIONS_DIR));
  // A program in /usr/bin already yields the default folder, which is then not listed twice. Order
  // matters: useLanguage() takes the first folder whose catalogue loads.
  if (!folders.contains(installed)) folders << installed;
  return folders;
}

QStringList gameLanguages(const QStringList& folders) {
  // The source language needs no file, so it is offered even when no folder holds a catalogue.
  QStringList out{QString::fromLatin1(kSourceLanguage)};
  for (const QString& folder : folders) {
    const QStringList files =
        QDir(folder).entryList({QStringLiteral("velorim_*.qm")}, QDir::Files | QDir::Readable);
    for (const QString& f : files) {
      // "velorim_en.qm" loses its 8-character stem and the 3 characters of ".qm", leaving "en".
      const QString code = f.mid(int(qstrlen(kCatalogueStem))).chopped(3);
      if (!code.isEmpty() && !out.contains(code)) out << code;
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

LanguageChoice chooseLanguage(const std::optional<std::string>& option, const Environment& env,
                              const QStringList& languages) {
  if (option) {
    const QString wanted = QString::fromStdString(*option);
    const QString code = match(wanted, languages);
    // The option is stricter than the environment: "en_GB.UTF-8" and "en-GB" are refused because
    // localeName() would change them. The error is returned with an empty code.
    if (code.isEmpty() || localeName(wanted) != wanted)
      return {QString(), QString(),
              gameText("velorim::game", kUnknownLanguage)
                  .arg(wanted, languages.join(QStringLiteral(", ")))};
    return {code, QStringLiteral("--language"), QString()};
  }
  QStringList wishes;
  for (const QString& w : QString::fromLocal8Bit(env("LANGUAGE")).split(':', Qt::SkipEmptyParts))
    wishes << w;
  const char* const single[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  // Runs parallel to `wishes`, one origin per wish, so both lists must grow together.
  std::vector<QString> origins(size_t(wishes.size()), QStringLiteral("LANGUAGE"));
  for (const char* name : single) {
    const QString v = QString::fromLocal8Bit(env(name));
    if (v.isEmpty()) continue;
    wishes << v;
    origins.push_back(QString::fromLatin1(name));
  }
  // Unmatched wishes are passed over: LANGUAGE=fr:en without a French catalogue gives "en".
  for (qsizetype i = 0; i < wishes.size(); ++i)
    if (const QString code = match(wishes[i], languages); !code.isEmpty())
      return {code, origins[size_t(i)], QString()};
  // The empty origin tells languageNote() that no setting decided.
  return {QString::fromLatin1(kSourceLanguage), QString(), QString()};
}

LanguageChoice chooseLanguage(const std::optional<std::string>& option) {
  return chooseLanguage(
      option, [](const char* name) { return qgetenv(name); }, gameLanguages());
}

QString languageNote(const LanguageChoice& choice, const QStringList& languages) {
  const QString from =
      choice.origin.isEmpty() ? gameText("velorim::game", "o idioma do jogo") : choice.origin;
  // One arg() call fills all three places, so a "%2" inside an inserted text is not replaced in
  // turn.
  return gameText("velorim::game", "Idioma: %1 (%2); há: %3.")
      .arg(choice.code, from, languages.join(QStringLiteral(", ")));
}

bool useLanguage(const QString& code, const QStringList& folders) {
  State& s = state();
  std::unique_ptr<QTranslator> next;
  if (code != QLatin1String(kSourceLanguage)) {
    next = std::make_unique<QTranslator>();
    bool loaded = false;
    for (const QString& folder : folders)
      if ((loaded = next->load(QString::fromLatin1(kCatalogueStem) + code, folder))) break;
    // Leaves before the state is touched, so a failed load keeps the current language working.
    if (!loaded) return false;
  }
  // Qt holds only a pointer, so the old translator is withdrawn before the assignment below
  // destroys it.
  if (s.installed && s.translator) QCoreApplication::removeTranslator(s.translator.get());
  s.translator = std::move(next);
  s.code = code;
  if (s.installed) {
    // Cleared first, since installLanguage() returns at once while it is set.
    s.installed = false;
    installLanguage();
  }
  return true;
}

QString currentLanguage() {
  return state().code;
}

void installLanguage() {
  State& s = state();
  // Without an application object nothing is recorded, so a later call still installs; a repeated
  // call does nothing.
  if (!QCoreApplication::instance() || s.installed) return;
  if (s.translator) QCoreApplication::installTranslator(s.translator.get());
  s.installed = true;
  useToolkitLanguage(QLocale(s.code));
}

QString gameText(const char* context, const char* source) {
  if (const State& s = state(); s.translator) {
    const QString t = s.translator->translate(context, source);
    if (!t.isEmpty()) return t;
  }
  return QString::fromUtf8(source);
}

bool hasTranslation(const char* context, const char* source) {
  const State& s = state();
  return s.translator && !s.translator->translate(context, source).isEmpty();
}

QString coreText(std::string_view portuguese) {
  if (!state().translator || portuguese.empty()) return toQString(portuguese);
  // The log: entries "* text" on lines of their own, newest first.
  if (portuguese.find("\r\n") != std::string_view::npos) {
    // Each line is translated alone and without its "* ", which is put back afterwards.
    QString out;
    size_t at = 0;
    while (at < portuguese.size()) {
      size_t end = portuguese.find("\r\n", at);
      const bool last = end == std::string_view::npos;
      if (last) end = portuguese.size();
      const std::string_view line = portuguese.substr(at, end - at);
      if (line.substr(0, 2) == "* ")
        out +=
            QStringLiteral("* ") + oneText(QByteArray(line.data() + 2, qsizetype(line.size() - 2)));
      else
        out += oneText(QByteArray(line.data(), qsizetype(line.size())));
      if (!last) out += QStringLiteral("\r\n");
      // Steps over the two-character break: in "* A\r\nB" the first line ends at 3 and the next
      // starts at 5. A closing break is kept and adds no extra line.
      at = last ? end : end + 2;
    }
    return out;
  }
  // The copy also supplies the terminating zero that translate() needs and a string_view does not
  // promise.
  return oneText(QByteArray(portuguese.data(), qsizetype(portuguese.size())));
}

}  // namespace velorim::game

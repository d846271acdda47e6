/*
 * Reads a manual from line-based text into pages and picks the one that fits a locale. Loading
 * goes from the locale to a language name, then to a resource and through the parser, which
 * collects the claim ids as each text block closes. A parsing failure comes back inside the
 * Manual, as an error with no pages.
 */
#include "app/manual/manual_content.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace velorim::manual {

namespace {

// Shared by finding and removing, so both agree on what an id is. It starts with a lower-case
// letter or a digit: [[fuel.low]] matches, while [[.low]] and [[Fuel]] stay in the text.
const QRegularExpression& claimPattern() {
  static const QRegularExpression re(QStringLiteral("\\[\\[([a-z0-9][a-z0-9.-]*)\\]\\]"));
  return re;
}

QString resourceOf(const QString& language) {
  return QStringLiteral(":/manual/%1.txt").arg(language);
}

// A file that cannot be opened reads as empty text. The parser turns that into a manual without
// pages, so ok() is false although error stays empty.
QString readResource(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

}  // namespace

QStringList claimsIn(const QString& text) {
  QStringList ids;
  for (auto it = claimPattern().globalMatch(text); it.hasNext();) ids << it.next().captured(1);
  return ids;
}

QString withoutClaims(const QString& text) {
  QString shown = text;
  return shown.remove(claimPattern());
}

QStringList Manual::claims() const {
  QStringList ids;
  for (const Page& p : pages) ids << p.claims;
  return ids;
}

Manual parseManual(const QString& text, const QString& language) {
  Manual m;
  m.language = language;
  const QStringList lines = text.split(QLatin1Char('\n'));
  // Points into m.pages, whose elements can move when it grows, so it is taken anew after each
  // push_back.
  Page* page = nullptr;
  bool inText = false;
  auto fail = [&](int line, const QString& why) {
    m.error = QStringLiteral("%1: %2").arg(line + 1).arg(why);
    m.pages.clear();
    return m;
  };
  for (int i = 0; i < lines.size(); ++i) {
    const QString line = lines[i];
    if (inText) {
      if (line.trimmed() == QLatin1String("end")) {
        inText = false;
        // The legend's claims first, as the page shows them.
        page->claims.clear();
        // Rebuilt from the whole of html, which a second text block on the same page extends;
        // merely appending would list the first block's ids twice.
        for (const Mark& mark : page->marks) page->claims << claimsIn(mark.text);
        page->claims << claimsIn(page->html);
        continue;
      }
      page->html += line + QLatin1Char('\n');
      continue;
    }
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) continue;
    const int space = trimmed.indexOf(QLatin1Char(' '));
    const QString word = space < 0 ? trimmed : trimmed.left(space);
    const QString rest = space < 0 ? QString() : trimmed.mid(space + 1).trimmed();
    if (word == QLatin1String("page")) {
      if (rest.isEmpty()) return fail(i, QStringLiteral("a page needs an id"));
      for (const Page& p : m.pages)
        if (p.id == rest) return fail(i, QStringLiteral("page %1 twice").arg(rest));
      m.pages.push_back(Page{});
      page = &m.pages.back();
      page->id = rest;
      continue;
    }
    if (!page) return fail(i, QStringLiteral("'%1' before the first page").arg(word));
    if (word == QLatin1String("title")) {
      page->title = rest;
    } else if (word == QLatin1String("picture")) {
      const QStringList parts = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
      if (parts.size() != 1 && parts.size() != 5)
        return fail(i, QStringLiteral("picture SCENE [LEFT TOP WIDTH HEIGHT]"));
      page->picture.scene = parts[0];
      if (parts.size() == 5) {
        // A width or height of 0 passes and gives an empty crop, which stands for the whole
        // window.
        int v[4];
        for (int k = 0; k < 4; ++k) {
          bool ok = false;
          v[k] = parts[k + 1].toInt(&ok);
          if (!ok || v[k] < 0) return fail(i, QStringLiteral("a crop is four whole numbers"));
        }
        page->picture.crop = QRect(v[0], v[1], v[2], v[3]);
      }
    } else if (word == QLatin1String("mark")) {
      // rest is trimmed, so a space in it proves that both target and text are there. The target
      // ends at the first space, so coordinates are written without one: 2400,2300.
      const int gap = rest.indexOf(QLatin1Char(' '));
      if (gap < 0) return fail(i, QStringLiteral("mark TARGET TEXT"));
      page->marks.push_back(Mark{rest.left(gap), rest.mid(gap + 1).trimmed()});
    } else if (word == QLatin1String("text")) {
      inText = true;
    } else {
      return fail(i, QStringLiteral("unknown word '%1'").arg(word));
    }
  }
  if (inText) return fail(static_cast<int>(lines.size()) - 1, QStringLiteral("text without end"));
  for (const Page& p : m.pages)
    if (p.title.isEmpty() || p.picture.scene.isEmpty() || p.html.trimmed().isEmpty())
      return fail(0, QStringLiteral("page %1 needs a title, a picture and a text").arg(p.id));
  return m;
}

QStringList manualLanguages() {
  // Every text among the resources is a language: adding one is adding a file.
  QStringList languages{QStringLiteral("pt_BR")};
  for (const QString& file : QDir(QStringLiteral(":/manual"))
                                 .entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
    const QString language = file.chopped(4);
    if (!languages.contains(language)) languages << language;
  }
  return languages;
}

Manual loadManual(const QString& languageName) {
  return parseManual(readResource(resourceOf(languageName)), languageName);
}

Manual loadManual(const QLocale& language) {
  const QStringList have = manualLanguages();
  QString chosen = have.front();
  const QString name = language.name();  // "pt_BR", "en_US"
  if (have.contains(name)) {
    chosen = name;
  } else {
    // With manuals pt_BR and en, en_GB is cut to en and finds en, pt_PT finds pt_BR, and fr_FR
    // finds nothing and keeps the front entry, pt_BR.
    const QString code = name.section(QLatin1Char('_'), 0, 0);
    for (const QString& h : have)
      if (h.section(QLatin1Char('_'), 0, 0) == code) {
        chosen = h;
        break;
      }
  }
  return loadManual(chosen);
}

}  // namespace velorim::manual

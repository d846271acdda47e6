#pragma once
// The flight manual's content: pages with a title, one picture of the game's
// own windows with numbered marks, the marks' legend and the text. Each
// language is one text file among the resources (manual/<language>.txt, the
// format is in docs/manual.md). Every statement the text makes about the game
// carries a claim id, [[like.this]], the same in every language: a scenario
// or a test names it and proves it.
#include <QLocale>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

namespace velorim::manual {

// A numbered mark on a picture: a control of the scene's windows by its
// designer name ("Command8", "Label12(5)", "Form2.Command2"), or a point or
// a rectangle of the main window in twips ("2400,2300", "1845,1410,1080,1800").
struct Mark {
  QString target;
  QString text;
};

struct Picture {
  QString scene;  // one of sceneNames()
  QRect crop;     // in twips of the scene's main window; empty: all of it
};

struct Page {
  QString id;
  QString title;
  Picture picture;
  std::vector<Mark> marks;
  QString html;        // with its claim ids
  QStringList claims;  // in the order the text makes them
};

struct Manual {
  QString language;  // "pt_BR", "en"
  std::vector<Page> pages;
  QString error;  // not empty: the text did not read, and why (line first)

  bool ok() const { return error.isEmpty() && !pages.empty(); }
  QStringList claims() const;
};

// Reads the manual's text format.
Manual parseManual(const QString& text, const QString& language);

// The languages that have a manual, the game's own first.
QStringList manualLanguages();
// The manual in `language`: its own if there is one, else one of the same
// language in another country, else the game's own, Brazilian Portuguese.
Manual loadManual(const QLocale& language);
Manual loadManual(const QString& languageName);

// Claim ids of a text, in order.
QStringList claimsIn(const QString& text);
// The text as the reader sees it: the claim ids taken out.
QString withoutClaims(const QString& text);

}  // namespace velorim::manual

// Every claim the manual makes about the game is proved: a scenario or a test
// names it ("manual: ID" in a comment) and passes. The scenarios naming a
// claim are run here; the tests naming one are in this folder and run with it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <map>
#include <sstream>

#include "app/manual/manual_content.h"
#include "sim/runner.h"

namespace velorim::manual {
namespace {

struct Proofs {
  std::map<QString, QStringList> byClaim;  // claim id -> files naming it
};

QString readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// "manual: a.b c.d" in a comment of a scenario (#) or a test (//).
QStringList namedClaims(const QString& text) {
  static const QRegularExpression line(QStringLiteral("^[ \\t]*(?:#|//)[ \\t]*manual:([^\\n]*)"),
                                       QRegularExpression::MultilineOption);
  QStringList ids;
  for (auto it = line.globalMatch(text); it.hasNext();)
    ids << it.next().captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  return ids;
}

QStringList files(const QString& folder, const QString& pattern) {
  QStringList paths;
  const QDir dir(QStringLiteral(VELORIM_SOURCE_DIR "/") + folder);
  for (const QString& name : dir.entryList({pattern}, QDir::Files, QDir::Name))
    paths << dir.filePath(name);
  return paths;
}

QStringList scenarioFiles() {
  return files(QStringLiteral("tests/scenarios"), QStringLiteral("*.scn"));
}

Proofs findProofs() {
  Proofs proofs;
  QStringList all = scenarioFiles();
  all << files(QStringLiteral("tests/manual"), QStringLiteral("*.cpp"));
  for (const QString& path : all) {
    if (path.endsWith(QLatin1String("/claims_test.cpp"))) continue;  // its examples prove nothing
    for (const QString& id : namedClaims(readFile(path))) proofs.byClaim[id] << path;
  }
  return proofs;
}

TEST(ManualClaims, EveryClaimOfEveryLanguageIsNamedByAScenarioOrATest) {
  const Proofs proofs = findProofs();
  for (const QString& language : manualLanguages()) {
    const Manual m = loadManual(language);
    ASSERT_TRUE(m.ok()) << m.error.toStdString();
    for (const QString& id : m.claims())
      EXPECT_TRUE(proofs.byClaim.count(id))
          << language.toStdString() << ": nothing proves [[" << id.toStdString() << "]]";
  }
}

// A proof that names a claim the manual no longer makes is left over from an
// earlier text, or misspelt.
TEST(ManualClaims, EveryClaimAProofNamesIsOneTheManualMakes) {
  const QStringList made = loadManual(QStringLiteral("pt_BR")).claims();
  for (const auto& [id, where] : findProofs().byClaim)
    EXPECT_TRUE(made.contains(id)) << where.join(", ").toStdString() << " names [["
                                   << id.toStdString() << "]], which the manual does not make";
}

TEST(ManualClaims, EveryScenarioThatProvesAClaimPasses) {
  int run = 0;
  for (const QString& path : scenarioFiles()) {
    const QString text = readFile(path);
    if (namedClaims(text).isEmpty()) continue;
    std::ostringstream out, err;
    const QByteArray utf8 = text.toUtf8();
    const auto outcome =
        sim::runScript(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())),
                       QFileInfo(path).fileName().toStdString(), sim::Options{}, out, err);
    EXPECT_EQ(outcome, sim::Outcome::Passed) << err.str();
    ++run;
  }
  EXPECT_GT(run, 0);
}

TEST(ManualClaims, TheMarkerIsReadFromScenariosAndTests) {
  EXPECT_EQ(namedClaims(QStringLiteral("# manual: a.b c-d\nclick X\n// manual: e\n")),
            (QStringList{"a.b", "c-d", "e"}));
  EXPECT_TRUE(namedClaims(QStringLiteral("# the manual says so\n")).isEmpty());
}

}  // namespace
}  // namespace velorim::manual

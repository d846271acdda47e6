// The manual's content: each language reads, the languages say the same
// things in the same places, and every page's picture is drawn by the game
// itself, crisp at the scale asked for, with its marks on the picture.
#include <gtest/gtest.h>

#include "app/manual/manual_content.h"
#include "app/manual/manual_pictures.h"

namespace velorim::manual {
namespace {

std::vector<Manual> allManuals() {
  std::vector<Manual> all;
  for (const QString& language : manualLanguages()) all.push_back(loadManual(language));
  return all;
}

TEST(ManualContent, EveryLanguageReadsWithPagesTitlesPicturesAndClaims) {
  for (const Manual& m : allManuals()) {
    SCOPED_TRACE(m.language.toStdString());
    ASSERT_TRUE(m.ok()) << m.error.toStdString();
    for (const Page& p : m.pages) {
      EXPECT_FALSE(p.title.isEmpty()) << p.id.toStdString();
      EXPECT_TRUE(sceneNames().contains(p.picture.scene)) << p.id.toStdString();
      EXPECT_FALSE(p.marks.empty()) << p.id.toStdString();
    }
    EXPECT_FALSE(m.claims().isEmpty());
  }
}

// A translation is the same manual: the same pages in the same order, the same
// pictures with as many marks, and the same claims on each page in the same
// order, so that no language states a rule another leaves out.
TEST(ManualContent, LanguagesHaveTheSamePagesPicturesAndClaimsInTheSameOrder) {
  const std::vector<Manual> all = allManuals();
  ASSERT_GE(all.size(), 2u);
  const Manual& source = all.front();
  for (size_t i = 1; i < all.size(); ++i) {
    const Manual& other = all[i];
    SCOPED_TRACE(other.language.toStdString());
    ASSERT_EQ(other.pages.size(), source.pages.size());
    for (size_t k = 0; k < source.pages.size(); ++k) {
      const Page& a = source.pages[k];
      const Page& b = other.pages[k];
      EXPECT_EQ(b.id, a.id);
      EXPECT_EQ(b.picture.scene, a.picture.scene) << a.id.toStdString();
      EXPECT_EQ(b.picture.crop, a.picture.crop) << a.id.toStdString();
      ASSERT_EQ(b.marks.size(), a.marks.size()) << a.id.toStdString();
      for (size_t n = 0; n < a.marks.size(); ++n)
        EXPECT_EQ(b.marks[n].target, a.marks[n].target) << a.id.toStdString() << " mark " << n + 1;
      EXPECT_EQ(b.claims, a.claims) << a.id.toStdString();
    }
  }
}

TEST(ManualContent, ClaimIdsAreTakenOutOfWhatIsShown) {
  for (const Manual& m : allManuals()) {
    for (const Page& p : m.pages) {
      QString shown = withoutClaims(p.html);
      for (const Mark& mark : p.marks) shown += withoutClaims(mark.text);
      EXPECT_FALSE(shown.contains(QLatin1String("[["))) << p.id.toStdString();
      EXPECT_FALSE(shown.contains(QLatin1String("]]"))) << p.id.toStdString();
    }
  }
}

TEST(ManualContent, TheFormatRefusesWhatItCannotShow) {
  struct Case {
    const char* text;
    const char* says;
  };
  const Case cases[] = {
      {"title Sem página\n", "before the first page"},
      {"page a\ntitle A\npicture flight\nmark Command8 x\ntext\n<p>a</p>\n", "text without end"},
      {"page a\ntitle A\npicture flight 1 2 3\n", "picture SCENE"},
      {"page a\npage a\n", "page a twice"},
      {"page a\ntitle A\nmark Command8 x\ntext\n<p>a</p>\nend\n", "needs a title, a picture"},
      {"page a\ncolour red\n", "unknown word 'colour'"},
  };
  for (const Case& c : cases) {
    const Manual m = parseManual(QString::fromUtf8(c.text), QStringLiteral("xx"));
    EXPECT_FALSE(m.ok()) << c.text;
    EXPECT_TRUE(m.error.contains(QLatin1String(c.says))) << m.error.toStdString();
  }
}

TEST(ManualContent, ALanguageWithoutAManualFallsBackOnTheNearestOrTheGamesOwn) {
  EXPECT_EQ(loadManual(QLocale(QLocale::English, QLocale::UnitedStates)).language, "en");
  EXPECT_EQ(loadManual(QLocale(QLocale::English, QLocale::UnitedKingdom)).language, "en");
  EXPECT_EQ(loadManual(QLocale(QLocale::Portuguese, QLocale::Portugal)).language, "pt_BR");
  EXPECT_EQ(loadManual(QLocale(QLocale::German, QLocale::Germany)).language, "pt_BR");
}

// Every page's picture comes out of the game at exactly the size its scale
// gives (drawn at that scale, never stretched), with each mark on it.
TEST(ManualPictures, EveryPageIsDrawnByTheGameAtItsScaleWithItsMarks) {
  const Manual m = loadManual(QStringLiteral("pt_BR"));
  ASSERT_TRUE(m.ok());
  for (const Page& p : m.pages) {
    SCOPED_TRACE(p.id.toStdString());
    const double scale = 1.25;
    const Drawn d = drawPicture(p.picture, p.marks, scale);
    ASSERT_TRUE(d.error.isEmpty()) << d.error.toStdString();
    const QSize twips = pictureTwips(p.picture);
    EXPECT_NEAR(d.image.width(), twips.width() * scale / 15.0, 1.0);
    EXPECT_NEAR(d.image.height(), twips.height() * scale / 15.0, 1.0);
    ASSERT_EQ(d.markAreas.size(), p.marks.size());
    for (const QRect& r : d.markAreas)
      EXPECT_TRUE(d.image.rect().intersects(r)) << r.x() << "," << r.y();
  }
}

// The start screen, whose picture is the quickest to make: the cockpit's
// pictures are drawn the same way.
TEST(ManualPictures, TheSmallestAndLargestScalesAreDrawnAtTheirOwnSize) {
  const Picture start{QStringLiteral("start"), QRect()};
  for (double scale : {0.5, 4.25}) {
    const Drawn d = drawPicture(start, {Mark{QStringLiteral("Form3.Command1"), QString()}}, scale);
    ASSERT_TRUE(d.error.isEmpty()) << d.error.toStdString();
    EXPECT_NEAR(d.image.width(), 5835 * scale / 15.0, 1.0) << scale;
    EXPECT_NEAR(d.image.height(), 4035 * scale / 15.0, 1.0) << scale;
    ASSERT_EQ(d.markAreas.size(), 1u);
    EXPECT_NEAR(d.markAreas[0].width(), 1200 * scale / 15.0, 2.0) << scale;
  }
}

TEST(ManualPictures, AMarkOnAControlTheSceneLacksIsAnError) {
  const Drawn d = drawPicture(Picture{QStringLiteral("start"), QRect()},
                              {Mark{QStringLiteral("Command99"), QStringLiteral("x")}}, 1);
  EXPECT_TRUE(d.image.isNull());
  EXPECT_TRUE(d.error.contains(QLatin1String("Command99"))) << d.error.toStdString();
  EXPECT_FALSE(drawPicture(Picture{QStringLiteral("nowhere"), QRect()}, {}, 1).error.isEmpty());
}

}  // namespace
}  // namespace velorim::manual

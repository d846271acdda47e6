// Checks on the generated artwork: sizes, determinism, and that the painted areas have the
// colours the controls on top of them rely on.
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "app/art/artwork.h"
#include "core/panel/panel.h"

namespace art = velorim::art;

namespace {

// Weighted brightness from 0 to 255, as the weights add up to 1. Alpha is ignored, so a fully
// transparent pixel counts as black.
double luma(QRgb c) {
  return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
}

// Averages over whole pixels. QRect's bottom() and right() are the last row and column inside the
// rectangle, hence the <= in both loops. The rectangle must lie within the image; an empty one
// gives 0.
double meanLuma(const QImage& img, const QRect& r) {
  double sum = 0;
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x, ++n) sum += luma(img.pixel(x, y));
  return n ? sum / n : 0;
}

using PaintFn = void (*)(QPainter&);

// Runs a paint function that draws in twips on an image of scale / 15 pixels per twip: 480 twips
// become 32 pixels at scale 1 and 96 at scale 3. Rounding up keeps a partly covered last row or
// column.
QImage paintAt(PaintFn paint, QSize twips, double scale) {
  QImage img(int(std::ceil(twips.width() * scale / 15)),
             int(std::ceil(twips.height() * scale / 15)), QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels. Starting from transparent also lets the alpha checks
  // find places that were never painted.
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.scale(scale / 15, scale / 15);
  paint(p);
  return img;
}

// The colour at a point given in twips.
QRgb at(const QImage& img, double scale, double x, double y) {
  // Uses the same factor as paintAt(), so the image must have been painted at this scale. Twips
  // (9480, 1830) at scale 3 are pixel (1896, 366).
  return img.pixel(int(x * scale / 15), int(y * scale / 15));
}

// The green limits keep this apart from isRed(): yellow needs more than 160, red less than 90, and
// an orange in between is neither.
bool isYellow(QRgb c) {
  return qRed(c) > 200 && qGreen(c) > 160 && qBlue(c) < 80;
}
bool isRed(QRgb c) {
  return qRed(c) > 170 && qGreen(c) < 90 && qBlue(c) < 90;
}
bool isGreen(QRgb c) {
  return qGreen(c) > 150 && qRed(c) < 110 && qBlue(c) < 130;
}
// Blue must lead red by more than 15, so black and neutral greys such as 0x404040 do not pass.
bool isDarkBlue(QRgb c) {
  return qBlue(c) > qRed(c) + 15 && qBlue(c) < 110 && qGreen(c) < 70;
}
// Accepts orange through yellow: pure red lacks the green, and white fails because its blue is not
// below its green.
bool isFlame(QRgb c) {
  return qRed(c) > 220 && qGreen(c) > 90 && qBlue(c) < qGreen(c);
}

}  // namespace

TEST(EarthImage, HasTheRequestedSizeBlackCornersAndABrightDisc) {
  const QImage img = art::earthImage(QSize(267, 307));
  ASSERT_EQ(img.size(), QSize(267, 307));
  // The mask drops alpha, so only the colour of the four outermost pixels has to be black.
  for (const QPoint& c : {QPoint(0, 0), QPoint(266, 0), QPoint(0, 306), QPoint(266, 306)})
    EXPECT_EQ(img.pixel(c) & 0xFFFFFF, 0u) << c.x() << "," << c.y();
  EXPECT_GT(meanLuma(img, QRect(100, 120, 67, 67)), 50);
  EXPECT_EQ(qAlpha(img.pixel(133, 153)), 255);
}

TEST(EarthImage, IsTheSamePlanetEveryTime) {
  // Detached by copy(), so the later comparison cannot be between two handles on the same pixels.
  const QImage first = art::earthImage(QSize(80, 92)).copy();
  // Push it out of the cache so that it is generated again.
  for (int w = 40; w < 48; ++w) art::earthImage(QSize(w, w));
  EXPECT_EQ(art::earthImage(QSize(80, 92)), first);
}

TEST(EarthImage, StaysRoundInAWideFrame) {
  const QImage img = art::earthImage(QSize(200, 100));
  // A round disc centred in this frame is at most 100 pixels wide and so spans x from 50 to 150 at
  // the most. One stretched to fill the frame would cover x = 15.
  EXPECT_EQ(img.pixel(15, 50) & 0xFFFFFF, 0u);  // beyond a round disc's edge
  EXPECT_GT(luma(img.pixel(100, 50)), 20);
}

TEST(ProgramIcon, EverySizeIsARoundOpaquePictureOnTransparency) {
  for (int size : art::kIconSizes) {
    SCOPED_TRACE(size);
    const QImage icon = art::programIcon(size);
    ASSERT_EQ(icon.size(), QSize(size, size));
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    // Counts distinct colours to rule out a blank or flat picture: a 32-pixel icon would need at
    // least 33.
    std::set<QRgb> colours;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) colours.insert(icon.pixel(x, y));
    EXPECT_GT(colours.size(), size_t(size));
  }
  // Compares the number of sizes only, not which ones they are.
  EXPECT_EQ(art::programIconSet().availableSizes().size(), art::kIconSizes.size());
}

TEST(Badge, BrightLookIsBrighterThanDimLook) {
  QImage looks[2];
  for (int bright : {0, 1}) {
    looks[bright] = QImage(96, 96, QImage::Format_ARGB32_Premultiplied);
    looks[bright].fill(Qt::transparent);
    QPainter p(&looks[bright]);
    // Maps 480 twips to 96 pixels, the same as scale 3 in paintAt().
    p.scale(96.0 / 480, 96.0 / 480);
    art::paintBadge(p, QRectF(0, 0, 480, 480), bright);
  }
  EXPECT_GT(meanLuma(looks[1], QRect(8, 8, 80, 80)), meanLuma(looks[0], QRect(8, 8, 80, 80)) + 20);
  EXPECT_EQ(qAlpha(looks[0].pixel(0, 0)), 0);  // round: the corners stay clear
}

// A probe point in twips, independent of the scale, with the test its colour must pass.
// std::function lets the named predicates and the lambdas share one table.
struct Sample {
  const char* what;
  double x, y;  // twips
  std::function<bool(QRgb)> ok;
};

class CockpitBackground : public ::testing::TestWithParam<double> {};

TEST_P(CockpitBackground, AreasUnderTheControlsHaveTheirColours) {
  const double scale = GetParam();
  const QImage img = paintAt(art::paintCockpitBackground, art::kCockpitSize, scale);
  // The thermometer rows follow its scale at about 8 twips a degree, upwards: 125 degrees at y =
  // 5670 and 175 at y = 5260 are 410 twips apart. Moving the artwork means moving these points
  // too.
  const Sample samples[] = {
      {"window background beside the sound box", 9480, 1830,
       [](QRgb c) { return (c & 0xFFFFFF) == 0x404040; }},
      {"radar scope field", 1905, 2900, isDarkBlue},
      {"radar scope field, top", 2880, 1700, isDarkBlue},
      {"radar base line", 2000, 3210, isGreen},
      {"thermometer red band, 175 degrees", 3495, 5260, isRed},
      {"thermometer yellow band, 125 degrees", 3495, 5670, isYellow},
      {"thermometer green band, 50 degrees", 3495, 6280, isGreen},
      {"main engine strip, green", 9400, 4500, isGreen},
      {"main engine strip, yellow", 9400, 6000, isYellow},
      {"main engine strip, red", 9400, 6500, isRed},
      {"heartbeat window", 9015, 4567, [](QRgb c) { return luma(c) < 10; }},
      {"air tank red zone", 7710, 1960, isRed},
  };
  for (const Sample& s : samples) {
    const QRgb c = at(img, scale, s.x, s.y);
    EXPECT_TRUE(s.ok(c)) << s.what << ": #" << std::hex << (c & 0xFFFFFF);
  }
}

TEST_P(CockpitBackground, EjectPlateIsStripedYellowAndBlack) {
  const double scale = GetParam();
  const QImage img = paintAt(art::paintCockpitBackground, art::kCockpitSize, scale);
  // The grid has 26 rows of 113 points, so n is 2938 and both colours must exceed 979 hits. No
  // point counts twice, since anything isYellow() accepts is far brighter than 40.
  int yellow = 0, black = 0, n = 0;
  for (double y = 4810; y < 4940; y += 5)
    for (double x = 6775; x < 7340; x += 5, ++n) {
      const QRgb c = at(img, scale, x, y);
      yellow += isYellow(c);
      black += luma(c) < 40;
    }
  EXPECT_GT(yellow, n / 3);
  EXPECT_GT(black, n / 3);
}

TEST_P(CockpitBackground, EachThrusterFlameLiesUnderItsCover) {
  const double scale = GetParam();
  const QImage img = paintAt(art::paintCockpitBackground, art::kCockpitSize, scale);
  const velorim::Panel panel;
  // The cover rectangles come from Panel itself, so a cover moved there without its flame in the
  // artwork fails here.
  for (const velorim::Control& c : panel.thrusterCovers) {
    const QRectF r(c.Left, c.Top, c.Width, c.Height);
    int flame = 0;
    for (double y = r.top(); y < r.bottom(); y += 5)
      for (double x = r.left(); x < r.right(); x += 5) flame += isFlame(at(img, scale, x, y));
    EXPECT_GT(flame, 0) << r.x() << "," << r.y();
  }
  // Between the covers the viewer is plain black, so a shown cover cannot be seen.
  for (const QPointF& pt : {QPointF(5450, 3400), QPointF(6200, 4100), QPointF(7340, 4120)})
    EXPECT_LT(luma(at(img, scale, pt.x(), pt.y())), 3) << pt.x() << "," << pt.y();
}

// At scale 1 a pixel is 15 twips wide and at scale 3 it is 5, the step of the sampling loops
// above.
INSTANTIATE_TEST_SUITE_P(Scales, CockpitBackground, ::testing::Values(1.0, 3.0));

TEST(ControlPanel, PlateLeavesTheGreyBorderAndIsDarkUnderTheButtons) {
  const QImage img = paintAt(art::paintControlPanel, art::kControlPanelSize, 2);
  EXPECT_EQ(img.pixel(1, 1) & 0xFFFFFF, 0x808080u);
  EXPECT_LT(luma(at(img, 2, 860, 400)), 90);
}

TEST(StartScreen, CoversTheWholeWindow) {
  const QImage img = paintAt(art::paintStartScreen, art::kStartScreenSize, 1);
  for (const QPoint& c : {QPoint(0, 0), QPoint(img.width() - 1, img.height() - 1),
                          QPoint(img.width() / 2, img.height() / 2)})
    EXPECT_EQ(qAlpha(img.pixel(c)), 255);
}

int main(int argc, char** argv) {
  // Must come before the application object, which chooses its platform plugin on construction. A
  // platform set by the caller is kept.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

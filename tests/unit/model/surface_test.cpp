// The cockpit surface tells a front end which points changed since it last
// looked, without a look at the whole trail.
#include "core/panel/surface.h"

#include <gtest/gtest.h>

#include <vector>

namespace velorim {
namespace {

// A point on the radar scope, a pixel (15 twips) apart per n.
void plotAt(CockpitSurface& s, int n, Color c = 0x00FF00) {
  s.plot(static_cast<float>(1860 + 15 * (n % 60)), static_cast<float>(1425 + 15 * (n / 60)), c);
}

std::vector<size_t> writtenSince(const CockpitSurface& s, uint64_t since, bool* reached) {
  std::vector<size_t> seen;
  *reached = s.forEachWrittenSince(since, [&](size_t i) { seen.push_back(i); });
  return seen;
}

TEST(CockpitSurface, WritesSinceARevisionComeInOrderRewritesIncluded) {
  CockpitSurface s;
  plotAt(s, 0);
  plotAt(s, 1);
  const uint64_t looked = s.revision();
  plotAt(s, 2);
  plotAt(s, 0, 0x0000FF);  // the same pixel again, in place
  bool reached = false;
  EXPECT_EQ(writtenSince(s, looked, &reached), (std::vector<size_t>{2, 0}));
  EXPECT_TRUE(reached);
  EXPECT_EQ(s.points()[0].color, 0x0000FFu);
  EXPECT_TRUE(writtenSince(s, s.revision(), &reached).empty());
  EXPECT_TRUE(reached);
  // Points off the cockpit are dropped and written nowhere.
  s.plot(-5, 10, 0xFF);
  EXPECT_TRUE(writtenSince(s, looked + 2, &reached).empty());
}

TEST(CockpitSurface, AFrontEndTooFarBehindIsToldToLookAtEveryPoint) {
  CockpitSurface s;
  for (int n = 0; n < 3000; ++n) plotAt(s, n % 2000);
  const uint64_t now = s.revision();
  bool reached = false;
  // The latest kRecentWrites writes are always within reach...
  const auto recent = writtenSince(s, now - CockpitSurface::kRecentWrites, &reached);
  EXPECT_TRUE(reached);
  ASSERT_EQ(recent.size(), CockpitSurface::kRecentWrites);
  for (size_t k = 0; k < recent.size(); ++k)
    EXPECT_EQ(s.writtenAt(recent[k]), now - CockpitSurface::kRecentWrites + k + 1);
  // ...the first ones no longer are, and nothing is called for them.
  EXPECT_TRUE(writtenSince(s, 0, &reached).empty());
  EXPECT_FALSE(reached);
  EXPECT_TRUE(writtenSince(s, now + 1, &reached).empty());
  EXPECT_FALSE(reached);
}

}  // namespace
}  // namespace velorim

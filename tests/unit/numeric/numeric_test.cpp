/*
 * Pins down the number rules the game's arithmetic and texts rest on: rounding, conversions and
 * stores that refuse what does not fit, number formatting, and random draws. The rounding rule
 * carries over into the conversions and stores, where a value is rounded first and its range
 * checked afterwards. Formatting by pattern treats halves differently.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/numeric/checked.h"
#include "core/numeric/number_text.h"
#include "core/numeric/random.h"
#include "core/numeric/rounding.h"

namespace velorim {
namespace {

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  const struct {
    double in;
    double out;
  } cases[] = {{2.5, 2}, {3.5, 4},    {-2.5, -2},  {-3.5, -4}, {0.5, 0},
               {1.5, 2}, {2.4999, 2}, {2.5001, 3}, {12.5, 12}, {-0.05, 0}};
  // A result of negative zero would also pass for -0.05, since it compares equal to 0.
  for (const auto& c : cases) EXPECT_EQ(bankersRound(c.in), c.out) << c.in;
}

TEST(Rounding, IntIsFloor) {
  EXPECT_EQ(floorInteger(2.9), 2);
  // Floor, not truncation: a negative fraction moves away from zero.
  EXPECT_EQ(floorInteger(-2.1), -3);
  EXPECT_EQ(floorInteger(-3), -3);
}

TEST(Rounding, ConversionsRefuseWhatDoesNotFit) {
  EXPECT_EQ(toInt16(32767.4), 32767);
  EXPECT_FALSE(toInt16(32767.5));  // rounds to 32768
  // The half goes to the even -32768, which just fits, while 32767.5 above goes to 32768 and is
  // refused.
  EXPECT_EQ(toInt16(-32768.5), -32768);
  EXPECT_FALSE(toInt16(NAN));
  EXPECT_EQ(toInt32(2147483647.0), 2147483647);
  EXPECT_FALSE(toInt32(2147483648.0));
}

TEST(Checked, ByteKeepsItsValueWhenTheResultLeavesTheRange) {
  uint8_t b = 2;
  // A refused store returns false and leaves the target alone: -3 does not wrap round to 253.
  EXPECT_FALSE(storeByte(b, 2 - 5));
  EXPECT_EQ(b, 2);
  EXPECT_FALSE(storeByte(b, 256));
  EXPECT_EQ(b, 2);
  EXPECT_TRUE(storeByte(b, 255));
  EXPECT_EQ(b, 255);
  EXPECT_TRUE(storeByte(b, 12.5));  // halves to even
  EXPECT_EQ(b, 12);
}

TEST(Checked, Int16KeepsItsValueOnOverflow) {
  int16_t v = -32000;
  // -33000 lies below the 16-bit minimum of -32768.
  EXPECT_FALSE(storeInt16(v, -32000 - 1000));
  EXPECT_EQ(v, -32000);
  EXPECT_TRUE(storeInt16(v, 7449));
  EXPECT_EQ(v, 7449);
}

TEST(NumberText, LeadingBlankAndNoZeroBeforeThePoint) {
  const struct {
    double value;
    Precision precision;
    const char* text;
  } cases[] = {
      {0, Precision::Double, " 0"},
      {-3, Precision::Double, "-3"},
      {0.5, Precision::Double, " .5"},
      {-0.5, Precision::Double, "-.5"},
      {47340, Precision::Double, " 47340"},
      {399.5, Precision::Double, " 399.5"},
      {10.0f * 840.0f / 3495.0f, Precision::Single, " 2.403434"},
      {0.05, Precision::Single, " .05"},
      {1.0 / 3.0, Precision::Double, " .333333333333333"},
      {28800, Precision::Single, " 28800"},
      {12345678, Precision::Single, " 1.234568E+07"},
  };
  // The leading blank stands where a minus would. Single shows up to seven significant digits and
  // Double fifteen, so 12345678, with eight digits, turns to an exponent in Single.
  for (const auto& c : cases) EXPECT_EQ(numberText(c.value, c.precision), c.text) << c.value;
}

TEST(NumberText, PlainTextUsesTheRegionalSeparator) {
  EXPECT_EQ(plainNumberText(2.5, ','), "2,5");
  EXPECT_EQ(plainNumberText(1, ','), "1");
  EXPECT_EQ(plainNumberText(-5, ','), "-5");
  EXPECT_EQ(plainNumberText(-0.5, '.'), "-.5");
}

TEST(PatternFormat, Patterns) {
  const struct {
    double value;
    const char* pattern;
    char sep;
    const char* text;
  } cases[] = {
      {2055.0f / 150.0f, "#0.00", ',', "13,70"},
      {0, "#0.00", ',', "0,00"},
      {7, "000)", ',', "007)"},
      {5, "00", ',', "05"},
      {34, "00", ',', "34"},
      {0.125, "#0.00", '.', "0.13"},
      {123, "00", ',', "123"},
      {-1.5, "#0.00", ',', "-1,50"},
  };
  // Here 0.125 becomes 0.13, where rounding halves to even would give 0.12. A pattern sets the
  // least number of whole digits, not the most: 123 under "00" stays whole.
  for (const auto& c : cases) EXPECT_EQ(formatPattern(c.value, c.pattern, c.sep), c.text);
}

TEST(Random, QueuedDrawsWinWhateverN) {
  Random r(std::make_unique<SeededRandom>(1));
  r.queueDraw(15);
  r.queueUniform(0.25f);
  // The queued 15 comes back as it is; once the queue is empty, draws come from the generator,
  // from 1 to n inclusive.
  EXPECT_EQ(r.draw(70), 15);
  EXPECT_EQ(r.uniform(), 0.25f);  // the two queues are separate
  for (int i = 0; i < 1000; ++i) {
    int k = r.draw(88);
    ASSERT_GE(k, 1);
    ASSERT_LE(k, 88);
  }
}

TEST(Random, SameSeedSameSequenceAndReseedMovesOn) {
  Random a(std::make_unique<SeededRandom>(7)), b(std::make_unique<SeededRandom>(7));
  a.reseedFromClock(1000);
  b.reseedFromClock(1000);
  EXPECT_EQ(a.uniform(), b.uniform());
  float before = a.uniform();
  // This draw is thrown away; it keeps b level with a, so that both reseed from the same state.
  b.uniform();
  a.reseedFromClock(1000);
  b.reseedFromClock(1000);
  EXPECT_EQ(a.uniform(), b.uniform());
  // Reseeding with the same clock value does not bring the earlier number back.
  EXPECT_NE(a.uniform(), before);
}

}  // namespace
}  // namespace velorim

/*
 * Rounds doubles to whole numbers and converts them to integer types, returning an empty optional
 * when the value does not fit.
 */
#include "core/numeric/rounding.h"

#include <cmath>

namespace velorim {

double bankersRound(double x) {
  if (!std::isfinite(x)) return x;
  return std::nearbyint(x);  // default rounding mode is to nearest, ties to even
}

double floorInteger(double x) {
  return std::floor(x);
}

namespace {
template <typename T>
std::optional<T> toRounded(double x, double lo, double hi) {
  // NaN would pass both range comparisons below, so it must be stopped here.
  if (!std::isfinite(x)) return std::nullopt;
  double r = bankersRound(x);
  // Tested after rounding: 32767.4 fits an int16_t, 32767.5 becomes 32768 and does not.
  if (r < lo || r > hi) return std::nullopt;
  return static_cast<T>(r);
}
}  // namespace

std::optional<int16_t> toInt16(double x) {
  return toRounded<int16_t>(x, -32768.0, 32767.0);
}
std::optional<int32_t> toInt32(double x) {
  return toRounded<int32_t>(x, -2147483648.0, 2147483647.0);
}

}  // namespace velorim

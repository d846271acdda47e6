#pragma once
// Number conversions as the original runtime does them: halves go to the
// even neighbour, Int() rounds towards minus infinity, and a conversion that
// does not fit its integer type is refused instead of wrapping.
#include <cstdint>
#include <optional>

namespace velorim {

// Nearest integer value, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double bankersRound(double x);

// Int(): the largest integer not greater than x.
double floorInteger(double x);

std::optional<int16_t> toInt16(double x);
std::optional<int32_t> toInt32(double x);

}  // namespace velorim

#pragma once
// Checked stores into the game's small integer variables. A result outside the
// variable's range is refused: the variable keeps its old value and the caller
// learns that the step failed, so a guarded handler can simply go on.
#include <cstdint>

#include "core/numeric/rounding.h"

namespace velorim {

inline bool storeByte(uint8_t& var, double value) {
  auto r = toInt16(value);
  if (!r || *r < 0 || *r > 255) return false;
  var = static_cast<uint8_t>(*r);
  return true;
}

inline bool storeInt16(int16_t& var, double value) {
  auto r = toInt16(value);
  if (!r) return false;
  var = *r;
  return true;
}

inline bool storeInt32(int32_t& var, double value) {
  auto r = toInt32(value);
  if (!r) return false;
  var = *r;
  return true;
}

}  // namespace velorim

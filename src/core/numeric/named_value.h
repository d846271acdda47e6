#pragma once
// A value read or written by name (a cockpit variable, a control property): a
// number or a text, as the game's Variants hold them. Flags read as -1 (true)
// and 0 (false), the way the game stores them.
#include <cmath>
#include <cstdint>
#include <string>
#include <variant>

namespace velorim {

using NamedValue = std::variant<double, std::string>;

// What became of a write by name.
enum class WriteResult {
  Stored,
  OutOfRange,   // a number the member's type cannot hold; the member keeps its value
  NeedsNumber,  // a text given to a number
  NeedsText,    // a number given to a text
  ReadOnly,
};

// Stores for members written by name; false (member unchanged) when the
// number does not fit: a single takes any finite number it can hold, a
// colour number 0..0xFFFFFFFF.
inline bool storeSingle(float& member, double x) {
  if (!std::isfinite(x) || std::fabs(x) > 3.4e38) return false;
  member = static_cast<float>(x);
  return true;
}
inline bool storeColour(uint32_t& member, double x) {
  if (!(x >= 0 && x <= 0xFFFFFFFF)) return false;
  member = static_cast<uint32_t>(x);
  return true;
}

}  // namespace velorim

/*
 * Draws random numbers from a 64-bit state that every step advances, with queued outcomes taken
 * first, in the order they were queued. A queued value leaves the generator's state untouched.
 */
#include "core/numeric/random.h"

#include <cmath>

namespace velorim {

uint64_t SeededRandom::step() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

float SeededRandom::next() {
  // 24 random bits: every value is exactly representable and below 1.
  return static_cast<float>(step() >> 40) * (1.0f / 16777216.0f);
}

void SeededRandom::reseedFromClock(int64_t clockMs) {
  state_ ^= static_cast<uint64_t>(clockMs) * 0xD1B54A32D192ED03ull;
  // The result is dropped; the call moves the state on even when clockMs is 0 and the xor changes
  // nothing.
  step();
}

int Random::draw(int n) {
  if (!draws_.empty()) {
    int k = draws_.front();
    draws_.pop_front();
    return k;
  }
  // For n = 6, r = 0.5 gives 4; r stays below 1, so 6 is the highest.
  return static_cast<int>(std::floor(static_cast<double>(n) * source_->next() + 1.0));
}

float Random::uniform() {
  if (!uniforms_.empty()) {
    float r = uniforms_.front();
    uniforms_.pop_front();
    return r;
  }
  return source_->next();
}

}  // namespace velorim

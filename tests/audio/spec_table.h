// Part 6.2's table of sound formats, copied from the spec for the tests (deliberately not
// shared with the generator, so that the tests check the generator against the spec).
#pragma once

#include <cmath>
#include <string_view>

namespace velorim::audio::test {

struct SpecSound {
  std::string_view name;
  int rate;        // samples per second
  double seconds;  // length

  int samples() const { return static_cast<int>(std::lround(rate * seconds)); }
  double lengthMs() const { return 1000.0 * samples() / rate; }
};

inline constexpr SpecSound kSpecSounds[] = {
    {"alarm", 11025, 0.650},   {"qm-alert", 8000, 7.034},      {"qm-alij", 11025, 0.887},
    {"qm-ejet", 8000, 2.190},  {"qm-fogp", 17100, 0.076},      {"qm-jato", 17100, 0.083},
    {"qm-rupt", 11025, 1.207}, {"qm-som", 11025, 0.662},       {"qm-soma", 17100, 0.362},
    {"qm-tanq", 8000, 1.535},  {"hiperimpulso", 11025, 1.115},
};

inline const SpecSound* findSpecSound(std::string_view name) {
  for (const SpecSound& s : kSpecSounds)
    if (s.name == name) return &s;
  return nullptr;
}

}  // namespace velorim::audio::test

// The table of sound formats, kept here apart from the generator's own copy
// (deliberately not shared, so that the tests check the generator against it).
#pragma once

#include <cmath>
#include <string_view>

namespace velorim::audio::test {

struct TableSound {
  std::string_view name;
  int rate;        // samples per second
  double seconds;  // length

  int samples() const { return static_cast<int>(std::lround(rate * seconds)); }
  double lengthMs() const { return 1000.0 * samples() / rate; }
};

inline constexpr TableSound kTableSounds[] = {
    {"alarm", 11025, 0.650},   {"qm-alert", 8000, 7.034},      {"qm-alij", 11025, 0.887},
    {"qm-ejet", 8000, 2.190},  {"qm-fogp", 17100, 0.076},      {"qm-jato", 17100, 0.083},
    {"qm-rupt", 11025, 1.207}, {"qm-som", 11025, 0.662},       {"qm-soma", 17100, 0.362},
    {"qm-tanq", 8000, 1.535},  {"hiperimpulso", 11025, 1.115},
};

inline const TableSound* findTableSound(std::string_view name) {
  for (const TableSound& s : kTableSounds)
    if (s.name == name) return &s;
  return nullptr;
}

}  // namespace velorim::audio::test

// velorim-soundcheck: proves that the game's SoundPlayer really puts every sound out whole.
//
//   velorim-soundcheck play PLAN [EVENT...]
//       Plays, through velorim::audio::SoundPlayer, each of the eleven sounds with silence
//       between them, then a sound cut by a second one, a burst of jet presses and a sound
//       that an unknown name must not stop (or only the EVENTs named: see allEvents()).
//       Writes what it did to PLAN (one event a line).
//   velorim-soundcheck analyse RECORDING RATE PLAN FAILED
//       Reads a recording of the output (raw signed 16-bit little-endian mono at RATE) and
//       checks it against PLAN: one stretch of sound per event, each as long as the table of
//       the table says (within 10 ms), with the right waveform, cut where it must be cut.
//       Writes the ids of the events that failed to FAILED.
//   velorim-soundcheck reference NAME RATE OUTPUT
//       Writes the samples that the player queues for sound NAME (for looking into a fault).
//
// soundcheck.sh runs both around a private PulseAudio server with a null sink.
#include "app/audio/sound_convert.h"
#include "app/audio/sound_player.h"
#include "sound_table.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using velorim::audio::test::findTableSound;
using velorim::audio::test::kTableSounds;
using velorim::audio::test::TableSound;

constexpr auto kGap = std::chrono::milliseconds(300);  // silence between the events

double msSince(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

std::chrono::microseconds lengthOf(const TableSound& s) {
  return std::chrono::microseconds(std::lround(s.lengthMs() * 1000.0));
}

// --- play -------------------------------------------------------------------------------

// The events, by id: "sound:<name>" for each sound of the table, alone; "cut": a second
// sound started while the first plays cuts the first; "burst": a burst of key presses
// restarts the jet sound at each press; "unknown": a name with no sound plays nothing and
// leaves the playing sound alone.
std::vector<std::string> allEvents() {
  std::vector<std::string> ids;
  for (const TableSound& s : kTableSounds) ids.push_back("sound:" + std::string(s.name));
  ids.insert(ids.end(), {"cut", "burst", "unknown"});
  return ids;
}

std::string upperCase(std::string name) {
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return name;
}

// Plays one event and returns its plan line: "<id> sound <name>", "<id> cut <first>
// <second> <ms between>" or "<id> burst <name> <ms of each press from the first>...".
std::string playEvent(velorim::audio::SoundPlayer& player, const std::string& id, int index) {
  std::ostringstream line;
  line << id << " ";
  if (id.rfind("sound:", 0) == 0) {
    const TableSound* s = findTableSound(id.substr(6));
    if (!s) return {};
    // Every other name in capitals: the lookup ignores case.
    player.play(index % 2 ? upperCase(std::string(s->name)) : std::string(s->name));
    line << "sound " << s->name;
    std::this_thread::sleep_for(lengthOf(*s));
  } else if (id == "cut") {
    const auto t0 = Clock::now();
    player.play("qm-alert");
    std::this_thread::sleep_until(t0 + std::chrono::milliseconds(400));
    const auto t1 = Clock::now();
    player.play("qm-som");
    line << "cut qm-alert qm-som " << msSince(t0, t1);
    std::this_thread::sleep_for(lengthOf(*findTableSound("qm-som")));
  } else if (id == "burst") {
    line << "burst qm-jato";
    const auto t0 = Clock::now();
    for (int k = 0; k < 6; ++k) {
      std::this_thread::sleep_until(t0 + std::chrono::milliseconds(50 * k));
      const auto t = Clock::now();
      player.play("qm-jato");
      line << " " << msSince(t0, t);
    }
    std::this_thread::sleep_for(lengthOf(*findTableSound("qm-jato")));
  } else if (id == "unknown") {
    player.play("qm-ejet");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    player.play("qm-nada");
    player.play("");
    player.play("qm-ejet.wav");
    line << "sound qm-ejet";
    std::this_thread::sleep_for(lengthOf(*findTableSound("qm-ejet")) -
                                std::chrono::milliseconds(300));
  } else {
    return {};
  }
  std::this_thread::sleep_for(kGap);
  return line.str();
}

int play(const char* planPath, std::vector<std::string> ids) {
  if (ids.empty()) ids = allEvents();
  velorim::audio::SoundPlayer player;
  if (!player.hasDevice()) {
    std::cerr << "soundcheck: SoundPlayer found no audio device\n";
    return 3;
  }
  std::ofstream plan(planPath);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // let the stream settle
  int index = 0;
  for (const std::string& id : ids) {
    const std::string line = playEvent(player, id, index++);
    if (line.empty()) {
      std::cerr << "soundcheck: no event " << id << "\n";
      return 2;
    }
    plan << line << "\n";
  }
  plan.close();
  return plan ? 0 : 1;
}

// --- analyse ----------------------------------------------------------------------------

struct Region {
  std::size_t begin;  // first audible sample
  std::size_t end;    // one past the last audible sample
};

// Stretches of sound separated by at least `gapMs` of silence.
std::vector<Region> findRegions(const std::vector<std::int16_t>& x, int rate, int threshold,
                                double gapMs) {
  std::vector<Region> regions;
  const auto gap = static_cast<std::size_t>(gapMs * rate / 1000.0);
  bool in = false;
  std::size_t last = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (std::abs(static_cast<int>(x[i])) <= threshold) continue;
    if (!in || i - last > gap) {
      if (in) regions.back().end = last + 1;
      regions.push_back({i, i + 1});
      in = true;
    }
    last = i;
  }
  if (in) regions.back().end = last + 1;
  return regions;
}

// Normalised correlation of ref[0, count) with rec[pos, pos + count); 1 = same waveform.
double match(const std::vector<std::int16_t>& rec, long pos, const std::vector<std::int16_t>& ref,
             std::size_t count) {
  double rr = 0.0, tt = 0.0, rt = 0.0;
  count = std::min(count, ref.size());
  for (std::size_t i = 0; i < count; ++i) {
    const long p = pos + static_cast<long>(i);
    const double r = (p >= 0 && p < static_cast<long>(rec.size())) ? rec[p] : 0.0;
    const double t = ref[i];
    rr += r * r;
    tt += t * t;
    rt += r * t;
  }
  return (rr > 0.0 && tt > 0.0) ? rt / std::sqrt(rr * tt) : 0.0;
}

struct Found {
  long pos = 0;
  double score = -1.0;
};

// Where, within `radius` samples of `center`, the recording best matches ref's first `count`.
Found locate(const std::vector<std::int16_t>& rec, long center, long radius,
             const std::vector<std::int16_t>& ref, std::size_t count) {
  Found best;
  for (long pos = center - radius; pos <= center + radius; ++pos) {
    const double s = match(rec, pos, ref, count);
    if (s > best.score) best = {pos, s};
  }
  return best;
}

class Analysis {
 public:
  Analysis(std::vector<std::int16_t> rec, int rate) : rec_(std::move(rec)), rate_(rate) {}

  const std::vector<std::int16_t>& reference(const std::string& name) {
    auto it = refs_.find(name);
    if (it == refs_.end()) {
      std::vector<std::int16_t> samples;
      if (const auto wave = velorim::audio::detail::parseWave(velorim::audio::soundWave(name))) {
        const QByteArray pcm = velorim::audio::detail::convertWave(*wave, AUDIO_S16SYS, 1, rate_);
        samples.resize(static_cast<std::size_t>(pcm.size()) / 2);
        std::memcpy(samples.data(), pcm.constData(), samples.size() * 2);
      }
      it = refs_.emplace(name, std::move(samples)).first;
    }
    return it->second;
  }

  long samples(double ms) const { return std::lround(ms * rate_ / 1000.0); }
  double ms(double samples) const { return 1000.0 * samples / rate_; }
  const std::vector<std::int16_t>& rec() const { return rec_; }

  void check(bool ok, const std::string& what) {
    std::cout << (ok ? "  ok    " : "  FAIL  ") << what << "\n";
    if (!ok) ++failures_;
  }
  int failures() const { return failures_; }

 private:
  std::vector<std::int16_t> rec_;
  int rate_;
  std::map<std::string, std::vector<std::int16_t>> refs_;
  int failures_ = 0;
};

std::string fmt(const char* format, double a, double b = 0.0, double c = 0.0) {
  char buf[256];
  std::snprintf(buf, sizeof buf, format, a, b, c);
  return buf;
}

constexpr double kLengthToleranceMs = 10.0;  // a sound played alone
constexpr double kTimingToleranceMs = 30.0;  // where the program's clock is compared with
                                             // the recording (the device buffer is ~21 ms)
constexpr double kMinMatch = 0.9;

// One sound, alone and whole.
void checkSound(Analysis& a, const Region& r, const std::string& name) {
  const TableSound* entry = findTableSound(name);
  const auto& ref = a.reference(name);
  const double len = a.ms(static_cast<double>(r.end - r.begin));
  a.check(std::abs(len - entry->lengthMs()) <= kLengthToleranceMs,
          name + fmt(": heard for %.1f ms, table %.1f ms", len, entry->lengthMs()));
  const Found at = locate(a.rec(), static_cast<long>(r.begin), a.samples(5), ref,
                          std::min<std::size_t>(ref.size(), a.samples(100)));
  const double whole = match(a.rec(), at.pos, ref, ref.size());
  a.check(whole >= kMinMatch, name + fmt(": the recording is the sound's waveform (%.4f)", whole));
}

// `first` started, `second` started `deltaMs` later: first cut, second whole.
void checkCut(Analysis& a, const Region& r, const std::string& first, const std::string& second,
              double deltaMs) {
  const TableSound* entry = findTableSound(second);
  const auto& refA = a.reference(first);
  const auto& refB = a.reference(second);
  const double len = a.ms(static_cast<double>(r.end - r.begin));
  const double expected = deltaMs + entry->lengthMs();
  a.check(std::abs(len - expected) <= kTimingToleranceMs,
          first + " cut by " + second +
              fmt(": heard for %.1f ms, expected %.1f ms (%.1f ms of the first, then the second)",
                  len, expected, deltaMs));
  const Found atA = locate(a.rec(), static_cast<long>(r.begin), a.samples(5), refA, a.samples(100));
  const double mA = match(a.rec(), atA.pos, refA, a.samples(deltaMs - kTimingToleranceMs));
  a.check(mA >= kMinMatch, first + fmt(": it starts the stretch (%.4f)", mA));
  const Found atB = locate(a.rec(), atA.pos + a.samples(deltaMs), a.samples(kTimingToleranceMs),
                           refB, a.samples(100));
  const double startB = a.ms(static_cast<double>(atB.pos - atA.pos));
  a.check(
      std::abs(startB - deltaMs) <= kTimingToleranceMs,
      second + fmt(": starts %.1f ms after the first, played %.1f ms after it", startB, deltaMs));
  const double mB = match(a.rec(), atB.pos, refB, refB.size());
  a.check(mB >= kMinMatch, second + fmt(": plays whole after the cut (%.4f)", mB));
  const double tail = a.ms(static_cast<double>(static_cast<long>(r.end) - atB.pos));
  a.check(std::abs(tail - entry->lengthMs()) <= kLengthToleranceMs,
          second + fmt(": heard for %.1f ms, table %.1f ms; nothing of ", tail, entry->lengthMs()) +
              first + " after it");
}

// Presses at `offsetsMs` (from the first): the sound restarts at each, the last plays whole.
void checkBurst(Analysis& a, const Region& r, const std::string& name,
                const std::vector<double>& offsetsMs) {
  const TableSound* entry = findTableSound(name);
  const auto& ref = a.reference(name);
  const double len = a.ms(static_cast<double>(r.end - r.begin));
  const double expected = offsetsMs.back() + entry->lengthMs();
  a.check(std::abs(len - expected) <= kTimingToleranceMs,
          name + fmt(" pressed %.0f times: heard for %.1f ms, expected %.1f ms",
                     static_cast<double>(offsetsMs.size()), len, expected));
  const Found first = locate(a.rec(), static_cast<long>(r.begin), a.samples(5), ref, a.samples(40));
  for (std::size_t k = 0; k < offsetsMs.size(); ++k) {
    const Found at = k == 0 ? first
                            : locate(a.rec(), first.pos + a.samples(offsetsMs[k]),
                                     a.samples(kTimingToleranceMs), ref, a.samples(40));
    const double start = a.ms(static_cast<double>(at.pos - first.pos));
    a.check(at.score >= kMinMatch && std::abs(start - offsetsMs[k]) <= kTimingToleranceMs,
            name +
                fmt(" restarts at press %.0f: at %.1f ms (pressed at %.1f ms)",
                    static_cast<double>(k + 1), start, offsetsMs[k]) +
                fmt(", match %.4f", at.score));
    if (k + 1 == offsetsMs.size()) {
      const double whole = match(a.rec(), at.pos, ref, ref.size());
      const double tail = a.ms(static_cast<double>(static_cast<long>(r.end) - at.pos));
      a.check(whole >= kMinMatch && std::abs(tail - entry->lengthMs()) <= kLengthToleranceMs,
              name + fmt(": the last press plays whole, %.1f ms (%.4f)", tail, whole));
    }
  }
}

int analyse(const char* recPath, int rate, const char* planPath, const char* failedPath) {
  std::ifstream in(recPath, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::int16_t> rec(bytes.size() / 2);
  for (std::size_t i = 0; i < rec.size(); ++i)
    rec[i] = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                       (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  std::cout << "recording: " << rec.size() << " samples, " << 1000.0 * rec.size() / rate
            << " ms at " << rate << " Hz\n";

  std::vector<std::vector<std::string>> events;  // id, kind, arguments...
  std::ifstream plan(planPath);
  for (std::string line; std::getline(plan, line);) {
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.size() >= 3) events.push_back(w);
  }
  std::ofstream failed(failedPath);

  // Audible: above half a step of the 8-bit sounds. Separate stretches: 60 ms of silence.
  const auto regions = findRegions(rec, rate, 128, 60.0);
  Analysis a(std::move(rec), rate);
  std::cout << "heard " << regions.size() << " stretches of sound for " << events.size()
            << " events:\n";
  for (std::size_t i = 0; i < regions.size(); ++i)
    std::cout << fmt("  %2.0f: %9.1f ms .. %9.1f ms", static_cast<double>(i),
                     a.ms(static_cast<double>(regions[i].begin)),
                     a.ms(static_cast<double>(regions[i].end)))
              << fmt("  (%.1f ms)", a.ms(static_cast<double>(regions[i].end - regions[i].begin)))
              << (i < events.size() ? "  " + events[i][0] : std::string()) << "\n";
  if (regions.size() != events.size()) {
    std::cout << "FAIL: expected one stretch of sound per event\n";
    for (const auto& e : events) failed << e[0] << "\n";
    return 1;
  }
  int failures = 0;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const auto& e = events[i];
    const int before = a.failures();
    if (e[1] == "sound" && e.size() == 3) {
      checkSound(a, regions[i], e[2]);
    } else if (e[1] == "cut" && e.size() == 5) {
      checkCut(a, regions[i], e[2], e[3], std::stod(e[4]));
    } else if (e[1] == "burst" && e.size() >= 4) {
      std::vector<double> offsets;
      for (std::size_t k = 3; k < e.size(); ++k) offsets.push_back(std::stod(e[k]));
      checkBurst(a, regions[i], e[2], offsets);
    } else {
      a.check(false, "unknown plan line: " + e[0]);
    }
    if (a.failures() > before) {
      failed << e[0] << "\n";
      ++failures;
    }
  }
  if (failures > 0) {
    std::cout << "FAIL: " << failures << " event(s) did not come out whole\n";
    return 1;
  }
  std::cout << "all " << events.size() << " event(s) came out whole\n";
  return 0;
}

// Writes the samples that the player hands to a device at RATE (raw s16 native-endian mono).
int reference(const std::string& name, int rate, const char* outPath) {
  const auto wave = velorim::audio::detail::parseWave(velorim::audio::soundWave(name));
  if (!wave) return 1;
  const QByteArray pcm = velorim::audio::detail::convertWave(*wave, AUDIO_S16SYS, 1, rate);
  std::ofstream out(outPath, std::ios::binary);
  out.write(pcm.constData(), pcm.size());
  return out ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "play" && argc >= 3)
    return play(argv[2], std::vector<std::string>(argv + 3, argv + argc));
  if (mode == "analyse" && argc == 6) return analyse(argv[2], std::atoi(argv[3]), argv[4], argv[5]);
  if (mode == "reference" && argc == 5) return reference(argv[2], std::atoi(argv[3]), argv[4]);
  std::cerr << "usage: velorim-soundcheck play PLAN [EVENT...]   (default: every event)\n"
               "       velorim-soundcheck analyse RECORDING RATE PLAN FAILED\n"
               "       velorim-soundcheck reference NAME RATE OUTPUT   (the expected samples)\n";
  return 2;
}

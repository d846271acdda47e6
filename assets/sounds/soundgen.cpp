// velorim-soundgen: synthesises the eleven cockpit sounds of Velorim.
//
// Everything is made here from oscillators, filtered noise and envelopes; nothing is taken
// from anywhere else. The program is deterministic: every random stream has a fixed seed,
// so two runs write identical files.
//
// Each sound is written as an uncompressed PCM WAVE file, mono, 8 bits per sample, with
// exactly the sample rate and the number of samples (round(rate x seconds)) of the
// sound table. The sounds start and end at the centre value (no clicks), fade in and out
// within a few milliseconds, and are audible from the first to the last few milliseconds,
// so that a recording shows their whole length.
//
// Usage: velorim-soundgen OUTPUT_DIR   (writes OUTPUT_DIR/<name>.wav for all eleven)

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

// ---------------------------------------------------------------------------------------
// Building blocks

// splitmix64: small, fast and fully specified, so the noise is the same everywhere.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
  // Uniform in [-1, 1).
  double bipolar() { return 2.0 * uniform() - 1.0; }
  double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

 private:
  std::uint64_t state_;
};

// One-pole low-pass filter.
class OnePole {
 public:
  OnePole(double cutoff, double rate) { set(cutoff, rate); }
  void set(double cutoff, double rate) { a_ = 1.0 - std::exp(-kTwoPi * cutoff / rate); }
  double operator()(double x) {
    y_ += a_ * (x - y_);
    return y_;
  }

 private:
  double a_ = 0.0;
  double y_ = 0.0;
};

// Topology-preserving state-variable filter (stable when its cutoff moves every sample).
class Svf {
 public:
  struct Out {
    double low;
    double band;
    double high;
  };
  Svf(double cutoff, double q, double rate) { set(cutoff, q, rate); }
  void set(double cutoff, double q, double rate) {
    cutoff = std::clamp(cutoff, 10.0, 0.45 * rate);
    const double g = std::tan(kPi * cutoff / rate);
    k_ = 1.0 / q;
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }
  Out operator()(double x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, v1, x - k_ * v1 - v2};
  }

 private:
  double k_ = 1.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
  double ic1_ = 0.0, ic2_ = 0.0;
};

// Phase-accumulating oscillator: the frequency may change every sample without clicks.
class Osc {
 public:
  explicit Osc(double rate, double phase = 0.0) : rate_(rate), phase_(phase) {}
  // Advances by one sample at `freq` and returns the phase (radians) before the step.
  double step(double freq) {
    const double p = phase_;
    phase_ = std::fmod(phase_ + kTwoPi * freq / rate_, kTwoPi);
    return p;
  }
  double sine(double freq) { return std::sin(step(freq)); }
  // Band-limited additive wave: harmonics k = 1, 2, ... with amplitude weight(k). Harmonics
  // fade out smoothly between 0.30 and 0.45 of the sample rate, so a sweeping tone neither
  // aliases nor clicks when a harmonic passes the limit.
  double additive(double freq, const std::function<double(int)>& weight) {
    const double p = step(freq);
    double sum = 0.0;
    for (int k = 1; k * freq < 0.45 * rate_ && k <= 40; ++k) {
      const double x = (k * freq / rate_ - 0.30) / 0.15;
      const double taper = x <= 0.0 ? 1.0 : 0.5 + 0.5 * std::cos(kPi * std::min(x, 1.0));
      sum += taper * weight(k) * std::sin(k * p);
    }
    return sum;
  }

 private:
  double rate_;
  double phase_;
};

double squareish(int k) {
  return (k % 2 == 1) ? 1.0 / k : 0.0;
}
double sawish(int k) {
  return 1.0 / k;
}

// Smooth step from 0 to 1 for x in [0, 1].
double smooth(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return x * x * (3.0 - 2.0 * x);
}

// Exponential glide between two frequencies, x in [0, 1].
double glide(double from, double to, double x) {
  x = std::clamp(x, 0.0, 1.0);
  return from * std::pow(to / from, x);
}

// A signal under construction.
struct Buffer {
  int rate;
  std::vector<double> s;
  Buffer(int r, std::size_t n) : rate(r), s(n, 0.0) {}
  std::size_t size() const { return s.size(); }
  double t(std::size_t i) const { return static_cast<double>(i) / rate; }
  double seconds() const { return static_cast<double>(s.size()) / rate; }
};

// Removes any DC offset (a centred 8-bit wave must swing around 128).
void dcBlock(Buffer& b) {
  double x1 = 0.0, y1 = 0.0;
  const double r = 1.0 - kTwoPi * 12.0 / b.rate;
  for (double& v : b.s) {
    const double y = v - x1 + r * y1;
    x1 = v;
    y1 = y;
    v = y;
  }
}

// Quarter-sine fades: the first and the last sample become exactly 0, and the level rises
// and falls almost linearly near the ends, so the sound stays audible until the very edge.
void fades(Buffer& b, double inSeconds, double outSeconds) {
  const std::size_t n = b.size();
  const auto in = static_cast<std::size_t>(std::lround(inSeconds * b.rate));
  const auto out = static_cast<std::size_t>(std::lround(outSeconds * b.rate));
  for (std::size_t i = 0; i < in && i < n; ++i)
    b.s[i] *= std::sin(0.5 * kPi * static_cast<double>(i) / static_cast<double>(in));
  for (std::size_t j = 0; j < out && j < n; ++j)
    b.s[n - 1 - j] *= std::sin(0.5 * kPi * static_cast<double>(j) / static_cast<double>(out));
}

double peakOf(const Buffer& b) {
  double m = 0.0;
  for (double v : b.s) m = std::max(m, std::abs(v));
  return m;
}

double rmsOf(const Buffer& b) {
  double sum = 0.0;
  for (double v : b.s) sum += v * v;
  return std::sqrt(sum / static_cast<double>(b.size()));
}

// Sets the loudness: rounds off the highest peaks with a soft limiter of strength `drive`
// (0: none), then scales the sound to the RMS level `rms` unless that would take its peak
// above `peak` (1 = full scale).
void loudness(Buffer& b, double peak, double rms, double drive) {
  const double m = peakOf(b);
  if (m <= 0.0) return;
  for (double& v : b.s) v /= m;
  if (drive > 0.0)
    for (double& v : b.s) v = std::tanh(drive * v) / std::tanh(drive);
  const double gain = std::min(peak / peakOf(b), rms / rmsOf(b));
  for (double& v : b.s) v *= gain;
}

// ---------------------------------------------------------------------------------------
// The eleven sounds

// "qm-jato": attitude jet, a short hissing puff of gas.
void jato(Buffer& b) {
  Rng rng(0x6A61746FULL);
  Svf hiss(4000.0, 1.1, b.rate);
  OnePole body(900.0, b.rate);
  OnePole body2(900.0, b.rate);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = b.t(i);
    const double x = t / b.seconds();
    hiss.set(glide(4600.0, 2600.0, x), 1.1, b.rate);
    const double n = rng.bipolar();
    const double h = hiss(n).band;
    const double lo = body2(body(n)) * 3.0;
    const double click = t < 0.0015 ? rng.bipolar() * 0.6 : 0.0;
    const double env = std::min(1.0, t / 0.0015) * std::exp(-t / 0.05);
    b.s[i] = env * (0.9 * h + 0.7 * lo) + click;
  }
  dcBlock(b);
  fades(b, 0.0008, 0.006);
}

// "qm-fogp": main engine, a deep short roar with a thump.
void fogp(Buffer& b) {
  Rng rng(0x666F6770ULL);
  Osc thump(b.rate);
  Svf roar(1300.0, 0.8, b.rate);
  Svf grit(2600.0, 1.5, b.rate);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = b.t(i);
    const double x = t / b.seconds();
    const double n = rng.bipolar();
    roar.set(glide(1600.0, 700.0, x), 0.8, b.rate);
    const double r = roar(n).low;
    const double g = grit(n).band;
    const double th = thump.sine(glide(120.0, 55.0, x)) * std::exp(-t / 0.035);
    const double env = std::min(1.0, t / 0.003) * std::exp(-t / 0.07);
    b.s[i] = env * (1.1 * r + 0.3 * g) + 0.75 * th * std::min(1.0, t / 0.002);
  }
  dcBlock(b);
  fades(b, 0.001, 0.006);
}

// "alarm": a siren-like wail, rising and falling once.
void alarm(Buffer& b) {
  Osc tone(b.rate);
  Osc vib(b.rate);
  OnePole soften(3200.0, b.rate);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = b.t(i);
    const double x = t / b.seconds();
    const double sweep = std::sin(kPi * std::pow(x, 0.8));
    const double f = (620.0 + 560.0 * sweep) * (1.0 + 0.012 * vib.sine(11.0));
    const double w = tone.additive(f, [](int k) { return squareish(k) + 0.35 * sawish(k); });
    const double env = std::min(1.0, t / 0.012) * (0.85 + 0.15 * sweep);
    b.s[i] = env * soften(w);
  }
  dcBlock(b);
  fades(b, 0.003, 0.02);
}

// "qm-alij": propellant jettison, a valve clunk and a long falling hiss.
void alij(Buffer& b) {
  Rng rng(0x616C696AULL);
  Rng flutterRng(0x466C7574ULL);
  Svf hiss(5000.0, 0.9, b.rate);
  Svf air(1500.0, 0.7, b.rate);
  OnePole flutterLp(18.0, b.rate);
  Osc knock(b.rate);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = b.t(i);
    const double x = t / b.seconds();
    const double n = rng.bipolar();
    hiss.set(glide(5000.0, 2300.0, x), 0.9, b.rate);
    const double h = hiss(n).band + 0.45 * air(n).high;
    const double flutter = 1.0 + 2.5 * flutterLp(flutterRng.bipolar());
    const double rise = smooth(t / 0.03);
    const double decay = t < 0.12 ? 1.0 : std::exp(-(t - 0.12) / 0.48);
    const double clunk = knock.sine(glide(190.0, 120.0, t / 0.06)) * std::exp(-t / 0.025) +
                         0.5 * rng.bipolar() * std::exp(-t / 0.006);
    b.s[i] = 0.8 * rise * decay * flutter * h + 0.7 * clunk;
  }
  dcBlock(b);
  fades(b, 0.001, 0.015);
}

// "qm-soma": pressure tanks bled, a thin fluttering hiss with a faint whistle.
void soma(Buffer& b) {
  Rng rng(0x736F6D61ULL);
  Svf hiss(6200.0, 1.8, b.rate);
  Svf sharp(3000.0, 0.7, b.rate);
  Osc whistle(b.rate);
  Osc valve(b.rate);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = b.t(i);
    const double x = t / b.seconds();
    const double n = rng.bipolar();
    const double h = hiss(n).band + 0.35 * sharp(n).high;
    const double am = 1.0 - 0.35 * (0.5 + 0.5 * valve.sine(21.0 + 8.0 * x));
    const double w = 0.1 * whistle.sine(glide(2800.0, 3300.0, x));
    const double env = smooth(t / 0.012) * (1.0 - 0.45 * x);
    b.s[i] = env * (am * h + w);
  }
  dcBlock(b);
  fades(b, 0.001, 0.012);
}

// "qm-rupt": hull breach, a sharp crack with metal crackle, then a rumble and leaking air.
void rupt(Buffer& b) {
  Rng rng(0x72757074ULL);
  Rng crackRng(0x63726B21ULL);
  OnePole rumble1(160.0, b.rate);
  OnePole rumble2(260.0, b.rate);
  Svf crackle(2500.0, 2.0, b.rate);
  Svf leak(3500.0, 0.8, b.rate);
  const double partials[] = {347.0, 613.0, 1021.0, 1579.0, 2213.0};
  std::vector<Osc> ring;
  for (std::size_t k = 0; k < std::size(partials); ++k) ring.emplace_back(b.rate, 0.7 * k);
  double impulse = 0.0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = b.t(i);
    const double n = rng.bipolar();
    // The crack: a broadband burst.
    const double crack = n * std::exp(-t / 0.007) * 1.4;
    // Crackle: random impulses, dense at first and thinning out.
    const double density = 0.02 * std::exp(-t / 0.12);
    impulse = crackRng.uniform() < density ? crackRng.bipolar() * 6.0 : impulse * 0.6;
    const double cr = crackle(impulse).band * std::exp(-t / 0.25);
    // The stressed hull rings with inharmonic partials.
    double metal = 0.0;
    for (std::size_t k = 0; k < ring.size(); ++k)
      metal += ring[k].sine(partials[k] * (1.0 - 0.02 * t)) / (1.0 + k);
    metal *= 0.28 * std::exp(-t / 0.3) * smooth(t / 0.004);
    // Rumble and the air escaping through the breach.
    const double rb =
        rumble2(rumble1(n)) * 9.0 * smooth(t / 0.03) * (0.3 + 0.7 * std::exp(-t / 0.7));
    const double lk = leak(n).band * 0.3 * smooth(t / 0.15);
    b.s[i] = crack + cr + metal + rb + lk;
  }
  dcBlock(b);
  fades(b, 0.0015, 0.012);
}

// "qm-tanq": the thrusters' tanks burst, a heavy thud and falling debris.
void tanq(Buffer& b) {
  Rng rng(0x74616E71ULL);
  Rng debrisRng(0x64656272ULL);
  Osc thud(b.rate);
  OnePole thudNoise(380.0, b.rate);
  OnePole bed1(180.0, b.rate);
  OnePole bed2(260.0, b.rate);
  Svf rattle(2000.0, 0.9, b.rate);
  struct Hit {
    double start, freq, decay, amp;
  };
  std::vector<Hit> hits;
  for (double t = 0.07; t < b.seconds() - 0.04;) {
    const double rate = 4.0 + 28.0 * std::exp(-(t - 0.07) / 0.35);  // impacts per second
    hits.push_back({t, debrisRng.range(500.0, 3200.0), debrisRng.range(0.008, 0.03),
                    debrisRng.range(0.5, 1.2) * (0.35 + 0.65 * std::exp(-t / 0.6))});
    t += debrisRng.range(0.3, 1.7) / rate;
  }
  std::vector<Osc> hitOsc;
  for (std::size_t k = 0; k < hits.size(); ++k) hitOsc.emplace_back(b.rate);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = b.t(i);
    const double n = rng.bipolar();
    const double th =
        thud.sine(glide(95.0, 38.0, t / 0.4)) * std::exp(-t / 0.2) * smooth(t / 0.003);
    const double tn = thudNoise(n) * 3.0 * std::exp(-t / 0.05);
    double debris = 0.0;
    for (std::size_t k = 0; k < hits.size(); ++k) {
      const double dt = t - hits[k].start;
      if (dt < 0.0) continue;
      if (dt > 8.0 * hits[k].decay) continue;
      const double e = hits[k].amp * std::exp(-dt / hits[k].decay) * smooth(dt / 0.0008);
      debris += e * (0.8 * hitOsc[k].sine(hits[k].freq) + 0.5 * n);
    }
    const double bed = bed2(bed1(n)) * 6.0 * (0.15 + 0.85 * std::exp(-t / 0.6));
    const double rt = rattle(n).band * 0.07;
    b.s[i] = 1.1 * th + tn + debris + bed + rt;
  }
  dcBlock(b);
  fades(b, 0.0008, 0.02);
}

// "hiperimpulso": the deflector shot, a pulsing tone that swells and rises, then fires.
void hiperimpulso(Buffer& b) {
  Rng rng(0x68697065ULL);
  Osc tone(b.rate);
  Osc sub(b.rate);
  Osc pulse(b.rate);
  Svf zap(2000.0, 1.2, b.rate);
  const double fire = 0.78;  // seconds: the charge gives way to the shot
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = b.t(i);
    const double n = rng.bipolar();
    double v;
    if (t < fire) {
      const double x = t / fire;
      const double f = glide(170.0, 1050.0, x);
      const double w = tone.additive(f, [](int k) { return sawish(k) * (k <= 6 ? 1.0 : 0.4); });
      const double p = 0.5 + 0.5 * pulse.sine(glide(7.0, 32.0, x));
      const double swell = 0.18 + 0.82 * std::pow(x, 1.6);
      v = swell * (0.45 + 0.55 * p) * w * 0.55 + 0.25 * swell * sub.sine(f * 0.5);
    } else {
      const double x = (t - fire) / (b.seconds() - fire);
      const double f = glide(1050.0, 140.0, std::pow(x, 0.7));
      const double w = tone.additive(f, [](int k) { return sawish(k); });
      zap.set(glide(3500.0, 500.0, x), 1.2, b.rate);
      const double z = zap(n).band;
      const double env =
          (1.0 - 0.72 * std::pow(x, 0.6)) * (1.0 + 0.4 * std::exp(-(t - fire) / 0.02));
      v = env * (0.55 * w + 0.9 * z + 0.25 * sub.sine(f * 0.5));
    }
    b.s[i] = v;
  }
  dcBlock(b);
  fades(b, 0.004, 0.015);
}

// "qm-som": telemetry sent, a start tone, a burst of data tones and a closing chirp.
void som(Buffer& b) {
  Rng rng(0x736F6D21ULL);
  Rng symbols(0x74656C65ULL);
  Osc tone(b.rate);
  Svf stat(3000.0, 0.7, b.rate);
  const double fsk[] = {1200.0, 1600.0, 2000.0, 2400.0};
  std::vector<double> data;
  for (int k = 0; k < 20; ++k) data.push_back(fsk[symbols.next() % 4]);
  double f = 1500.0;
  OnePole freqSmooth(400.0, b.rate);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = b.t(i);
    double target;
    double level = 0.8;
    if (t < 0.07) {
      target = 1500.0;
      level = 0.9;
    } else if (t < 0.47) {
      target =
          data[std::min<std::size_t>(data.size() - 1, static_cast<std::size_t>((t - 0.07) / 0.02))];
      level = 0.7;
    } else {
      target = glide(1000.0, 3000.0, (t - 0.47) / (b.seconds() - 0.47));
      level = 0.85;
    }
    f = freqSmooth(target);
    if (i == 0) f = target;
    const double w = tone.additive(f, [](int k) { return k == 1 ? 1.0 : (k == 3 ? 0.12 : 0.0); });
    const double dip = (t > 0.06 && t < 0.08) || (t > 0.46 && t < 0.48) ? 0.55 : 1.0;
    const double statc = stat(rng.bipolar()).band * 0.12;
    b.s[i] = level * dip * w + statc;
  }
  dcBlock(b);
  fades(b, 0.003, 0.012);
}

// "qm-ejet": the ejection, an explosive bang with a boom, then the rush of the pod away.
void ejet(Buffer& b) {
  Rng rng(0x656A6574ULL);
  Osc boom(b.rate);
  Osc clank1(b.rate);
  Osc clank2(b.rate, 1.3);
  Svf rush(2500.0, 0.9, b.rate);
  OnePole brown1(90.0, b.rate);
  OnePole brown2(140.0, b.rate);
  Rng gustRng(0x67757374ULL);
  OnePole gust(4.0, b.rate);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = b.t(i);
    const double x = t / b.seconds();
    const double n = rng.bipolar();
    const double bang = n * 1.6 * std::exp(-t / 0.018);
    const double bm =
        boom.sine(glide(65.0, 32.0, t / 0.6)) * 1.1 * std::exp(-t / 0.4) * smooth(t / 0.002);
    const double cl = (clank1.sine(430.0) + 0.6 * clank2.sine(845.0)) * 0.45 * std::exp(-t / 0.09);
    rush.set(glide(2600.0, 320.0, x), 0.9, b.rate);
    const double g = 1.0 + 3.0 * gust(gustRng.bipolar());
    const double rushEnv = smooth((t - 0.03) / 0.22) * (t < 0.3 ? 1.0 : std::exp(-(t - 0.3) / 1.3));
    const double rs = rush(n).low * 0.85 * rushEnv * g;
    const double rumble = brown2(brown1(n)) * 7.0 * (0.25 + 0.75 * rushEnv);
    b.s[i] = bang + bm + cl + rs + rumble;
  }
  dcBlock(b);
  fades(b, 0.002, 0.02);
}

// "qm-alert": the long opening alert, a klaxon that whoops five times.
void alert(Buffer& b) {
  Osc tone(b.rate);
  OnePole soften(2400.0, b.rate);
  OnePole soften2(3000.0, b.rate);
  const int cycles = 5;
  const double period = b.seconds() / cycles;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = b.t(i);
    const double c = std::fmod(t, period) / period;  // position in the whoop, 0..1
    // The pitch rises through the whoop and slides back down at its end, so that the next
    // whoop starts where this one ends; the level sinks meanwhile but never to silence.
    const double rise = glide(240.0, 760.0, std::pow(std::min(c / 0.8, 1.0), 0.85));
    const double f = c < 0.8 ? rise : glide(760.0, 240.0, smooth((c - 0.8) / 0.2));
    const double w = tone.additive(f, [](int k) { return squareish(k) + 0.2 * sawish(k); });
    // The first whoop starts, and the last one ends, at half level rather than low, so the
    // alert is heard from its very start to its very end.
    const bool first = t < period, last = t >= (cycles - 1) * period;
    const double env =
        c < 0.5 ? (first ? 0.5 : 0.1) + (first ? 0.5 : 0.9) * smooth(c / 0.06)
                : (last ? 0.5 : 0.1) + (last ? 0.5 : 0.9) * (1.0 - smooth((c - 0.78) / 0.16));
    b.s[i] = env * soften2(soften(w));
  }
  dcBlock(b);
  fades(b, 0.004, 0.03);
}

struct SoundDef {
  const char* name;
  int rate;
  double seconds;
  double peak;   // loudness: highest peak level, 1 = full scale
  double rms;    // loudness: RMS level aimed at
  double drive;  // soft limiting of the peaks, 0 = none
  void (*synth)(Buffer&);
};

// The sound table: name, sample rate (Hz), length (s).
const SoundDef kSounds[] = {
    {"alarm", 11025, 0.650, 0.70, 0.20, 0.0, alarm},
    {"qm-alert", 8000, 7.034, 0.65, 0.20, 0.0, alert},
    {"qm-alij", 11025, 0.887, 0.80, 0.17, 1.0, alij},
    {"qm-ejet", 8000, 2.190, 0.95, 0.22, 2.0, ejet},
    {"qm-fogp", 17100, 0.076, 0.92, 0.26, 1.2, fogp},
    {"qm-jato", 17100, 0.083, 0.88, 0.22, 1.2, jato},
    {"qm-rupt", 11025, 1.207, 0.95, 0.20, 2.0, rupt},
    {"qm-som", 11025, 0.662, 0.60, 0.18, 0.0, som},
    {"qm-soma", 17100, 0.362, 0.70, 0.16, 0.8, soma},
    {"qm-tanq", 8000, 1.535, 0.95, 0.20, 2.0, tanq},
    {"hiperimpulso", 11025, 1.115, 0.85, 0.20, 1.0, hiperimpulso},
};

// ---------------------------------------------------------------------------------------
// Output

void put16(std::string& out, std::uint32_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void put32(std::string& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

std::string waveFile(const Buffer& b) {
  const auto n = static_cast<std::uint32_t>(b.size());
  const std::uint32_t pad = n % 2;  // RIFF chunks are word aligned
  std::string out;
  out.reserve(44 + n + pad);
  out += "RIFF";
  put32(out, 4 + (8 + 16) + (8 + n + pad));
  out += "WAVE";
  out += "fmt ";
  put32(out, 16);
  put16(out, 1);                                   // PCM
  put16(out, 1);                                   // mono
  put32(out, static_cast<std::uint32_t>(b.rate));  // samples per second
  put32(out, static_cast<std::uint32_t>(b.rate));  // bytes per second
  put16(out, 1);                                   // block align
  put16(out, 8);                                   // bits per sample
  out += "data";
  put32(out, n);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const long q = std::lround(128.0 + 127.0 * b.s[i]);
    out.push_back(static_cast<char>(static_cast<unsigned char>(std::clamp(q, 0L, 255L))));
  }
  if (pad) out.push_back(static_cast<char>(128));
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: velorim-soundgen OUTPUT_DIR\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  for (const SoundDef& def : kSounds) {
    const auto n = static_cast<std::size_t>(std::lround(def.rate * def.seconds));
    Buffer b(def.rate, n);
    def.synth(b);
    loudness(b, def.peak, def.rms, def.drive);
    b.s.front() = 0.0;
    b.s.back() = 0.0;
    const std::filesystem::path path = dir / (std::string(def.name) + ".wav");
    const std::string bytes = waveFile(b);
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    f.close();
    if (!f) {
      std::cerr << "velorim-soundgen: cannot write " << path.string() << "\n";
      return 1;
    }
  }
  return 0;
}

// The Earth photo, grown from noise: continents, oceans, ice, clouds, a terminator and the
// blue rim of the atmosphere. No randomness beyond fixed seeds, so every run and every
// thread paints the same planet.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <list>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "app/art/artwork.h"
#include "app/art/globe.h"

namespace velorim::art {
namespace {

struct V3 {
  double x, y, z;
};
V3 operator+(V3 a, V3 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
V3 operator*(V3 a, double s) {
  return {a.x * s, a.y * s, a.z * s};
}
double dot(V3 a, V3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
V3 normalized(V3 a) {
  return a * (1.0 / std::sqrt(dot(a, a)));
}

double clamp01(double t) {
  return std::clamp(t, 0.0, 1.0);
}
double smooth(double e0, double e1, double x) {
  const double t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

struct Rgb {
  double r, g, b;
};
Rgb operator+(Rgb a, Rgb b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b};
}
Rgb operator*(Rgb a, double s) {
  return {a.r * s, a.g * s, a.b * s};
}
Rgb mix(Rgb a, Rgb b, double t) {
  return a * (1 - t) + b * t;
}
Rgb rgb(int r, int g, int b) {
  return {r / 255.0, g / 255.0, b / 255.0};
}

// Improved gradient noise over a permutation that depends only on the seed.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) {
    for (int i = 0; i < 256; ++i) perm_[i] = std::uint8_t(i);
    std::uint32_t s = seed * 2654435761u + 1u;
    for (int i = 255; i > 0; --i) {
      s ^= s << 13;
      s ^= s >> 17;
      s ^= s << 5;
      std::swap(perm_[i], perm_[s % std::uint32_t(i + 1)]);
    }
    for (int i = 0; i < 256; ++i) perm_[256 + i] = perm_[i];
  }

  double at(V3 p) const {
    const int ix = floorInt(p.x), iy = floorInt(p.y), iz = floorInt(p.z);
    const int X = ix & 255, Y = iy & 255, Z = iz & 255;
    const double x = p.x - ix, y = p.y - iy, z = p.z - iz;
    const double u = fade(x), v = fade(y), w = fade(z);
    const int A = perm_[X] + Y, AA = perm_[A] + Z, AB = perm_[A + 1] + Z;
    const int B = perm_[X + 1] + Y, BA = perm_[B] + Z, BB = perm_[B + 1] + Z;
    const auto L = [](double t, double a, double b) { return a + t * (b - a); };
    return L(
        w,
        L(v, L(u, grad(perm_[AA], x, y, z), grad(perm_[BA], x - 1, y, z)),
          L(u, grad(perm_[AB], x, y - 1, z), grad(perm_[BB], x - 1, y - 1, z))),
        L(v, L(u, grad(perm_[AA + 1], x, y, z - 1), grad(perm_[BA + 1], x - 1, y, z - 1)),
          L(u, grad(perm_[AB + 1], x, y - 1, z - 1), grad(perm_[BB + 1], x - 1, y - 1, z - 1))));
  }

  // Fractal sum, roughly in -1..1. It stops early once the finer octaves, whose amplitudes
  // are known, could no longer carry it into [lo, hi]: past there the caller clamps anyway.
  double fbm(V3 p, int octaves, double gain = 0.5, double lo = -1e9, double hi = 1e9) const {
    double norm = 0;
    for (double i = 0, a = 1; i < octaves; ++i, a *= gain) norm += a;
    const double scale = 1.6 / norm;
    double sum = 0, amp = 1, rest = norm;
    for (int i = 0; i < octaves; ++i) {
      sum += amp * at(p);
      rest -= amp;
      amp *= gain;
      const double v = sum * scale, reach = rest * scale * 1.05;
      if (v + reach < lo || v - reach > hi) return v;
      // Rotate a little between octaves so the lattice does not show.
      // (A scaled rotation about a skew axis, so no lattice direction repeats.)
      p = V3{1.3650 * p.x - 0.8626 * p.y + 1.1802 * p.z, 1.1802 * p.x + 1.6031 * p.y - 0.1932 * p.z,
             -0.8626 * p.x + 0.8282 * p.y + 1.6031 * p.z} +
          V3{17.1, 3.7, 9.3};
    }
    return sum * scale;
  }

 private:
  // std::floor is a library call on plain x86-64; this is the hot path.
  static int floorInt(double v) {
    const int i = int(v);
    return v < i ? i - 1 : i;
  }
  static double fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
  static double grad(int h, double x, double y, double z) {
    h &= 15;
    const double u = h < 8 ? x : y;
    const double v = h < 4 ? y : (h == 12 || h == 14 ? x : z);
    return ((h & 1) ? -u : u) + ((h & 2) ? -v : v);
  }
  std::array<std::uint8_t, 512> perm_{};
};

const Noise& terrainNoise() {
  static const Noise n(1969);
  return n;
}
const Noise& cloudNoise() {
  static const Noise n(7);
  return n;
}

constexpr double kPi = 3.14159265358979323846;
constexpr double kSeaLevel = 0.12;

// Surface colour of the planet at unit vector q (planet frame), before lighting, and how
// much of it is open water (for the sun's glint).
Rgb surface(V3 q, double alat, double& water) {
  const Noise& n = terrainNoise();
  const V3 c = q * 1.35;
  const V3 warp{n.fbm(c + V3{5.2, 1.3, 2.8}, 3), n.fbm(c + V3{1.7, 9.2, 4.4}, 3),
                n.fbm(c + V3{8.3, 2.8, 7.1}, 3)};
  // Deep water needs no fine relief.
  const double e = n.fbm(c + warp * 0.6, 8, 0.52, kSeaLevel - 0.15);
  const double depth = kSeaLevel - e;

  Rgb col;
  water = 0;
  if (depth > -0.006) {
    // Shelves are wide in some places and narrow in others.
    const double shelf =
        depth > 0.2 ? 0.13 : 0.04 + 0.09 * smooth(-0.3, 0.4, n.fbm(q * 4 + V3{6, 1, 3}, 3));
    col = mix(rgb(30, 100, 136), rgb(8, 30, 78), smooth(0.0, shelf, depth));
    col = mix(col, rgb(5, 20, 60), smooth(0.12, 0.5, depth));
    water = 1;
  }
  if (depth < 0.006) {
    const double h = std::max(0.0, -depth);
    double moist = n.fbm(q * 2.6 + V3{3.3, 7.7, 1.1}, 4) * 0.5 + 0.5;
    moist += 0.28 * std::exp(-alat * alat / 120.0);               // rain forests
    moist -= 0.34 * std::exp(-(alat - 24) * (alat - 24) / 90.0);  // desert belts
    moist += 0.12 * smooth(38, 55, alat);                         // temperate forests
    moist = clamp01(moist);
    const Rgb desert = mix(rgb(206, 172, 118), rgb(168, 118, 74), clamp01(h * 3));
    const Rgb steppe = rgb(146, 138, 86);
    const Rgb forest = mix(rgb(40, 76, 34), rgb(66, 96, 46), clamp01(h * 2));
    Rgb land = mix(desert, steppe, smooth(0.25, 0.45, moist));
    land = mix(land, forest, smooth(0.45, 0.68, moist));
    land = mix(land, rgb(112, 108, 92), smooth(55, 66, alat));                 // tundra
    land = mix(land, rgb(110, 92, 76), smooth(0.25, 0.5, h) * 0.7);            // mountains
    land = mix(land, rgb(235, 238, 242), smooth(0.45, 0.58, h + alat / 300));  // snow caps
    // Ground texture: ridges and valleys at a finer scale than the continents.
    land = land * (0.9 + 0.22 * n.fbm(q * 28 + V3{2.2, 4.4, 8.8}, 4));
    // A soft coastline: the shelf fades into the beach over a narrow band.
    const double shore = smooth(-0.006, 0.006, -depth);
    col = water > 0 ? mix(col, land, shore) : land;
    water = 1 - shore;
  }
  // Polar ice, ragged at its edge.
  if (alat > 60) {
    const double ice = smooth(0, 4, alat - 71 + 5 * n.fbm(q * 6 + V3{2, 2, 2}, 3));
    col = mix(col, rgb(236, 240, 246), ice);
    water *= 1 - ice;
  }
  return col;
}

// Cloud cover 0..1 at unit vector q.
double clouds(V3 q, double alat) {
  const Noise& n = cloudNoise();
  const V3 c = q * 2.2;
  // Weather systems: a large field where clouds gather, and a warp that curls them.
  const double system = n.fbm(q * 1.3 + V3{4.1, 0.3, 6.6}, 3);
  const V3 curl{n.fbm(c * 0.7 + V3{1.5, 2.5, 3.5}, 2), n.fbm(c * 0.7 + V3{7.5, 5.5, 0.5}, 2),
                n.fbm(c * 0.7 + V3{3.1, 8.1, 6.2}, 2)};
  V3 w = c + curl * 0.2;
  w.y *= 1.15;  // the winds run along the latitudes
  double base = system * 0.35;
  base += 0.20 * std::exp(-alat * alat / 40.0);                 // tropical band
  base -= 0.22 * std::exp(-(alat - 22) * (alat - 22) / 80.0);   // clear subtropics
  base += 0.18 * std::exp(-(alat - 55) * (alat - 55) / 150.0);  // storm tracks
  // Cover ramps from v = 0 to v = 0.34; the cells below can add or take up to about 0.2.
  constexpr double kCells = 0.2;
  const double main = n.fbm(w, 7, 0.6, (0 - kCells - base) / 0.9, (0.34 + kCells - base) / 0.9);
  double v = main * 0.9 + base;
  if (v < -kCells) return 0;
  if (v > 0.34 + kCells) return 0.95;
  // Billowy cells break up the edges the way cumulus fields do.
  v += 0.12 * n.fbm(q * 16 + V3{9, 9, 9}, 3);
  return smooth(0.0, 0.34, v) * 0.95;
}

void renderRows(QImage& img, const globe::View& v, int row0, int step) {
  const V3 sun = normalized(V3{v.sunX, v.sunY, v.sunZ});
  const V3 half = normalized(sun + V3{0, 0, 1});
  const double tilt = 0.30, spin = 2.2, nod = 0.28;  // axial tilt, longitude shown, latitude
  const double ct = std::cos(tilt), st = std::sin(tilt), cs = std::cos(spin), ss = std::sin(spin),
               cn = std::cos(nod), sn = std::sin(nod);
  const Rgb sky = rgb(96, 150, 255);
  const int w = img.width(), h = img.height();
  const double R = v.radius;
  const double rimReach = 1.0 + 0.09 * v.glow;

  for (int y = row0; y < h; y += step) {
    if (v.stop && v.stop->load(std::memory_order_relaxed)) return;
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const double dx = (x + 0.5 - v.cx) / R, dy = -(y + 0.5 - v.cy) / R;
      const double r = std::sqrt(dx * dx + dy * dy);
      if (r > rimReach) continue;
      const double cover = clamp01((1 - r) * R + 0.5);  // anti-aliased edge

      Rgb out{0, 0, 0};
      if (cover > 0) {
        const double rs = std::min(r, 0.99999);
        const double k = r > 0 ? rs / r : 0;
        const V3 nrm{dx * k, dy * k, std::sqrt(std::max(0.0, 1 - rs * rs))};
        // View frame to planet frame: tilt about z, nod about x, spin about y.
        V3 q{nrm.x * ct - nrm.y * st, nrm.x * st + nrm.y * ct, nrm.z};
        q = V3{q.x, q.y * cn - q.z * sn, q.y * sn + q.z * cn};
        q = V3{q.x * cs + q.z * ss, q.y, -q.x * ss + q.z * cs};

        const double alat = std::asin(std::clamp(q.y, -1.0, 1.0)) * 180 / kPi;
        double water = 0;
        Rgb col = surface(q, std::fabs(alat), water);
        const double cl = clouds(q, std::fabs(alat));
        col = mix(col, rgb(246, 248, 252), cl);
        const double ndl = dot(nrm, sun);
        const double day = smooth(-0.12, 0.35, ndl);
        const double diffuse = 0.1 + 0.9 * std::pow(std::max(ndl, 0.0), 0.75);
        col = col * (diffuse * day);
        // Sun glint on open water.
        const double specular = std::pow(std::max(dot(nrm, half), 0.0), 70.0);
        col = col + rgb(255, 240, 210) * (specular * 0.55 * water * (1 - cl));
        // Atmosphere: bluer and hazier towards the limb, on the lit side only.
        const double limb = std::pow(1 - nrm.z, 2.2);
        col = mix(col, sky * (0.25 + 0.75 * day), clamp01(limb * 0.85 + 0.06) * (0.3 + 0.7 * day));
        // Night side: a trace of blue so the disc still reads against space.
        col = col + rgb(4, 8, 18) * (1 - day);
        out = col * cover;
      }
      if (cover < 1) {
        // Rim glow just outside the disc, brightest towards the sun.
        const double len = std::sqrt(dx * dx + dy * dy);
        const double toward = len > 0 ? (dx * sun.x + dy * sun.y) / len : 0;
        const double lit = smooth(-0.6, 0.5, toward);
        const double g = std::exp(-std::max(0.0, r - 1) / (0.014 * v.glow + 1e-9)) * lit * v.glow *
                         smooth(rimReach, rimReach - 0.02, r);
        out = out + sky * (g * 0.85 * (1 - cover));
      }
      const QRgb bg = line[x];
      const auto chan = [](double c, int base) {
        return std::clamp(int(std::lround(base + c * 255)), 0, 255);
      };
      // Light adds to what is there: black space, or the stars of the icon.
      line[x] = qRgb(chan(out.r, qRed(bg)), chan(out.g, qGreen(bg)), chan(out.b, qBlue(bg)));
    }
  }
}

}  // namespace

namespace globe {

void render(QImage& img, const View& v) {
  const int threads = int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  const int rows = img.height();
  if (threads == 1 || rows < 64) {
    renderRows(img, v, 0, 1);
    return;
  }
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t)
    pool.emplace_back([&img, &v, t, threads] { renderRows(img, v, t, threads); });
  for (auto& th : pool) th.join();
}

}  // namespace globe

QImage earthImage(const QSize& pixels, const std::atomic<bool>* stop) {
  if (pixels.isEmpty()) return {};
  static std::mutex lock;
  static std::list<std::pair<std::pair<int, int>, QImage>> cache;  // most recent first
  const std::pair<int, int> key{pixels.width(), pixels.height()};
  {
    std::lock_guard<std::mutex> g(lock);
    for (auto it = cache.begin(); it != cache.end(); ++it) {
      if (it->first == key) {
        cache.splice(cache.begin(), cache, it);
        return cache.front().second;
      }
    }
  }
  QImage img(pixels, QImage::Format_RGB32);
  img.fill(Qt::black);
  globe::View v;
  v.cx = pixels.width() / 2.0;
  v.cy = pixels.height() / 2.0;
  // Leave room for the atmosphere's rim; the disc stays round whatever the aspect.
  v.radius = std::min(pixels.width(), pixels.height()) * 0.47;
  v.stop = stop;
  globe::render(img, v);
  if (stop && stop->load()) return {};  // unfinished: neither returned nor cached

  std::lock_guard<std::mutex> g(lock);
  cache.emplace_front(key, img);
  if (cache.size() > 6) cache.pop_back();
  return img;
}

}  // namespace velorim::art

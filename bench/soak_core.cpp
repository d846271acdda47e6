// soak.core: one hour of game time in flight with the radar and the star
// field running. Memory must not grow after the first minute, and what the
// game plots must stay bounded.
//
// The radar's trail fills the cockpit surface pixel by pixel all game long;
// the surface takes its room when the cockpit opens, so even that is flat.
#include <malloc.h>

#include <cstdio>
#include <string>

#include "support/flight.h"
#include "support/flight_checks.h"
#include "support/memory.h"

namespace {

constexpr int64_t kMinute = 60 * 1000;
constexpr int kMinutes = 60;
constexpr double kRssGrowth = 0.03;                      // "a few percent"
[[maybe_unused]] constexpr long kHeapSlack = 64 * 1024;  // the log's text reaching its longest

long heapInUse() {
  return static_cast<long>(mallinfo2().uordblks);
}

struct Sample {
  long peakRssKb, heap;
  size_t surfacePoints;
};

Sample sample(velorim::support::Flight& flight) {
  return {velorim::support::peakRssKb(), heapInUse(),
          flight.cockpit().panel.surface.points().size()};
}

int fail(const std::string& why) {
  std::fflush(stdout);
  std::fprintf(stderr, "soak.core: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main() {
  velorim::support::Flight flight;
  flight.run(kMinute - velorim::support::Flight::kChunkMs);  // the start flew one chunk
  const Sample first = sample(flight);

  for (int minute = 2; minute <= kMinutes; ++minute) {
    flight.run(kMinute);
    if (const std::string why = velorim::support::minuteInFlightProblem(flight, minute);
        !why.empty())
      return fail(why);
  }
  const Sample last = sample(flight);

  const long allowedRssKb = static_cast<long>(first.peakRssKb * (1 + kRssGrowth));
  std::printf(
      "soak.core: %lld s of game time\n"
      "  peak RSS: %ld KiB after 1 min, %ld KiB after %d min (allowed %ld KiB)\n"
      "  heap in use: %ld KiB after 1 min, %ld KiB after %d min\n"
      "  radar trail: %zu points after 1 min, %zu points after %d min\n"
      "  view: %zu points\n",
      static_cast<long long>(flight.now() / 1000), first.peakRssKb, last.peakRssKb, kMinutes,
      allowedRssKb, first.heap / 1024, last.heap / 1024, kMinutes, first.surfacePoints,
      last.surfacePoints, kMinutes, flight.cockpit().panel.viewPixels.points().size());
#ifdef VELORIM_ASAN
  // The sanitizer holds freed memory back on purpose: resident memory and
  // heap counts say nothing about the game there.
  std::printf("soak.core: memory checks skipped under AddressSanitizer\n");
#else
  const long heapGrowth = last.heap - first.heap;
  if (heapGrowth > kHeapSlack)
    return fail("the heap grew by " + std::to_string(heapGrowth / 1024) + " KiB");
  if (last.peakRssKb > allowedRssKb)
    return fail("peak RSS grew from " + std::to_string(first.peakRssKb) + " KiB to " +
                std::to_string(last.peakRssKb) + " KiB");
#endif
  return 0;
}

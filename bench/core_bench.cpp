// The core's speed: game seconds simulated per wall-clock second for a game
// in flight with the radar and the star field running.
#include <benchmark/benchmark.h>

#include "support/flight.h"

namespace {

void BM_FlightWithRadarAndStars(benchmark::State& state) {
  velorim::support::Flight flight;
  for (auto _ : state) {
    flight.run(velorim::support::Flight::kChunkMs);  // one game second per iteration
  }
  if (!flight.flying()) state.SkipWithError("the pod stopped flying");
  // Iterations per wall-clock second are game seconds per second: the
  // factor by which the core outruns real time.
  state.counters["x_real_time"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["stars"] = static_cast<double>(flight.cockpit().panel.viewPixels.points().size());
}
BENCHMARK(BM_FlightWithRadarAndStars)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

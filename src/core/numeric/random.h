#pragma once
// The game's only source of chance. Tests and the scenario runner can queue
// exact outcomes; otherwise a seeded generator decides, so a game is
// reproducible from its seed and its inputs.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

namespace velorim {

// Uniform reals in [0, 1), reseedable from a clock reading.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual float next() = 0;
  virtual void reseedFromClock(int64_t clockMs) = 0;
};

// A small deterministic generator (splitmix64). Reseeding mixes the clock into
// the current state, so two reseeds at the same instant still differ.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(uint64_t seed) : state_(seed) {}
  float next() override;
  void reseedFromClock(int64_t clockMs) override;

  // The whole state: a generator restored from it draws what this one would.
  uint64_t saveState() const { return state_; }
  void restoreState(uint64_t state) { state_ = state; }

 private:
  uint64_t step();
  uint64_t state_;
};

class Random {
 public:
  explicit Random(std::unique_ptr<RandomSource> source) : source_(std::move(source)) {}

  // A handler that draws calls this once, right before its first draw.
  void reseedFromClock(int64_t clockMs) { source_->reseedFromClock(clockMs); }

  // A draw of 1..n: Int(n * r + 1). A queued outcome wins, whatever n is.
  int draw(int n);
  // A raw uniform real in [0, 1) that the game reads directly.
  float uniform();

  void queueDraw(int k) { draws_.push_back(k); }
  void queueUniform(float r) { uniforms_.push_back(r); }
  size_t queuedDraws() const { return draws_.size(); }
  size_t queuedUniforms() const { return uniforms_.size(); }
  void clearQueues() {
    draws_.clear();
    uniforms_.clear();
  }

  // The generator behind the queues (a recorder saves and restores its state).
  RandomSource& source() { return *source_; }
  const RandomSource& source() const { return *source_; }

 private:
  std::unique_ptr<RandomSource> source_;
  std::deque<int> draws_;
  std::deque<float> uniforms_;
};

}  // namespace velorim

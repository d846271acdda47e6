#pragma once
// Recordings made by hand from a real one, as someone crafting a file would:
// the right length and checksum around inputs no game makes.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "record/format.h"
#include "support/recorded_game.h"

namespace velorim::record::testing {

// A real game's "Inicia" click and nothing after it, still in progress.
inline Recording iniciaOnly() {
  RecordedRun run(1);
  run.click(Window::StartScreen, "Command1");
  run.wait(3000);
  run.program().quit();
  Recording r = run.games.at(0).recording;
  r.inputs.resize(1);
  r.events.resize(1);
  r.summary = Summary{};
  return r;
}

// "Inicia", then one wake `ms` later: every timer is late and ticks once.
inline Recording iniciaThenWake(int64_t ms) {
  Recording r = iniciaOnly();
  r.inputs.push_back(Input{r.startClock + ms, InputKind::Wake, 0});
  return r;
}

// "Inicia", then `n` wakes at the same instant, where nothing is ever due.
inline Recording iniciaThenIdleWakes(size_t n) {
  Recording r = iniciaOnly();
  r.inputs.resize(n + 1, Input{r.startClock, InputKind::Wake, 0});
  return r;
}

// A file's length and checksum made right again after an edit, as a crafted
// file would have them.
inline std::string reseal(std::string bytes) {
  const auto total = static_cast<uint32_t>(bytes.size());
  for (int i = 0; i < 4; ++i) bytes[10 + i] = static_cast<char>(total >> (8 * i));
  const uLong crc =
      crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size() - 4));
  for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + i] = static_cast<char>(crc >> (8 * i));
  return bytes;
}

// A file of `total` bytes: "Inicia", then one-byte wakes at the same instant
// to the end (32 MiB hold some 33 million), built without holding them all.
inline std::string idleWakesFile(size_t total) {
  constexpr size_t kSeed = (size_t{1} << 21) - 1;  // the count then takes 4 bytes
  std::string bytes = encode(iniciaThenIdleWakes(kSeed));
  const size_t wakesAt = bytes.size() - 4 - kSeed;
  const std::string seedCount("\x80\x80\x80\x01", 4);  // kSeed + 1 as a varint
  const size_t countAt = bytes.rfind(seedCount, wakesAt - 1);
  if (countAt == std::string::npos || total < bytes.size()) return {};
  const size_t wakes = total - (bytes.size() - kSeed);
  const size_t count = wakes + 1;
  std::string varint(4, '\0');
  for (int i = 0; i < 4; ++i)
    varint[i] = static_cast<char>(((count >> (7 * i)) & 0x7F) | (i < 3 ? 0x80 : 0));
  bytes.replace(countAt, 4, varint);
  bytes.insert(bytes.size() - 4, std::string(wakes - kSeed, '\0'));
  return reseal(std::move(bytes));
}

}  // namespace velorim::record::testing

// velorim-fuzz-record: any bytes as a flight recording. The loader must
// answer with a recording or a reason, never crash, hang or allocate beyond
// what the file's size allows; what it accepts writes back to the same bytes
// and replays, or says why it does not.
//
// Random bytes almost never carry the right length and checksum, which would
// keep the fuzzer at the door, so each input is also read with both mended:
// that copy reaches the body's reader.
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "format.h"
#include "replay.h"

namespace {

using velorim::record::LoadError;
using velorim::record::Recording;

constexpr size_t kHeaderBytes = 8 + 2 + 4;  // magic, version, length
constexpr size_t kChecksumBytes = 4;
// Replays stay within what a fuzzer can afford per input.
constexpr size_t kMaxReplayInputs = 3000;
constexpr int64_t kMaxReplayMs = 10 * 60 * 1000;

[[noreturn]] void broken(const char* what) {
  std::fprintf(stderr, "velorim-fuzz-record: %s\n", what);
  std::abort();
}

void check(std::string_view bytes) {
  const velorim::record::LoadResult loaded = velorim::record::decode(bytes);
  if (const auto* e = std::get_if<LoadError>(&loaded)) {
    if (e->english().empty()) broken("a refusal without a reason");
    return;
  }
  const Recording& r = std::get<Recording>(loaded);
  // What is read writes back as it was.
  const std::string again = velorim::record::encode(r);
  if (again != bytes) {
    const auto reread = velorim::record::decode(again);
    if (!std::holds_alternative<Recording>(reread) ||
        !velorim::record::sameGame(std::get<Recording>(reread), r))
      broken("a recording that does not survive writing it back");
  }
  if (r.inputs.size() > kMaxReplayInputs || r.endClock() - r.startClock > kMaxReplayMs ||
      r.endClock() < r.startClock)
    return;
  velorim::record::Replay replay(r);
  if (!replay.run() && replay.failure().empty()) broken("a replay that fails without a reason");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  check(bytes);
  if (size >= kHeaderBytes + kChecksumBytes) {
    std::string mended(bytes);
    for (int i = 0; i < 4; ++i) mended[10 + i] = static_cast<char>(size >> (8 * i));
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(mended.data()),
                            static_cast<uInt>(size - kChecksumBytes));
    for (size_t i = 0; i < kChecksumBytes; ++i)
      mended[size - kChecksumBytes + i] = static_cast<char>(crc >> (8 * i));
    check(mended);
  }
  return 0;
}

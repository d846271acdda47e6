// velorim-fuzz-record: any bytes as a flight recording. The loader must
// answer with a recording or a reason, never crash, hang or allocate beyond
// what the file's size allows; what it accepts writes back to the same bytes,
// and the debrief's builder (which replays it) gives its charts or says why
// the recording does not replay, within the memory the run allows
// (fuzz/run-short.sh gives the target a memory limit: a debrief that grows
// with the game time a file claims rather than with its inputs fails there).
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

#include "record/debrief.h"
#include "record/format.h"

namespace {

using velorim::record::LoadError;
using velorim::record::Recording;

constexpr size_t kHeaderBytes = 8 + 2 + 4;  // magic, version, length
constexpr size_t kChecksumBytes = 4;
// Replays stay within what a fuzzer can afford per input; the game time they
// cover is not limited, so that a far-off input reaches the debrief.
constexpr size_t kMaxReplayInputs = 3000;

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
  if (r.inputs.size() > kMaxReplayInputs) return;
  const auto debrief = velorim::record::computeDebrief(r);
  if (const auto* why = std::get_if<std::string>(&debrief)) {
    if (why->empty()) broken("a replay that fails without a reason");
    return;
  }
  const auto& d = std::get<velorim::record::Debrief>(debrief);
  for (const auto& points : d.series)
    if (points.size() > velorim::record::kMaxPoints) broken("a debrief beyond its size");
  if (d.marks.size() > velorim::record::kMaxMarks) broken("a debrief beyond its marks");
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

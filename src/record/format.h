#pragma once
// The recording file: writing one, and reading one that may be anything at
// all (a recording is outside input). docs/recording.md is the layout.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "record/recording.h"

namespace velorim::record {

// 2 added the help asked for from the cockpit (an event) and the mission clock (the summary).
inline constexpr uint16_t kFormatVersion = 2;
// PNG's trick: a high byte, the name, CR LF, ^Z, LF catch 7-bit and text-mode transfers.
inline constexpr std::array<unsigned char, 8> kMagic = {0x89, 'V',  'L',  'R',
                                                        '\r', '\n', 0x1A, '\n'};
// A file larger than this is refused before it is read (a day of flight takes about 8 MiB).
inline constexpr uint64_t kMaxFileBytes = 32u << 20;
// Game clock values a recording may hold, ms (about 139 years).
inline constexpr int64_t kMaxClock = int64_t{1} << 42;

// What one recording may hold, so that reading, replaying and charting any file
// stays within a few hundred MiB and a few seconds. The game keeps no game
// beyond them. A flight makes some 4 inputs a game second (2 docked): a million
// is some 70 hours of flight.
inline constexpr size_t kMaxInputs = 1'000'000;
// Boxes the player closed: a replay keeps each box's text.
inline constexpr size_t kMaxBoxes = 10'000;
// Game time from "Inicia" to the last input: 30 days.
inline constexpr int64_t kMaxFlightMs = int64_t{30} * 24 * 3600 * 1000;

enum class Problem {
  CannotRead,  // the system's reason in `detail`
  NotAFile,    // a folder, a device, a pipe
  Empty,
  TooLarge,       // `size` bytes
  NotARecording,  // no magic
  NewerVersion,   // `version`
  BadVersion,     // version 0
  Truncated,      // `size` of `expected` bytes
  Checksum,       // the bytes are not the ones written
  Malformed,      // a well-formed checksum over a body that makes no sense; `detail`
  TooLong,        // beyond one of the limits above: `limit`, `size` of `expected`
};

// The limit a recording goes beyond (Problem::TooLong).
enum class Limit { Inputs, Boxes, FlightMs };

struct LoadError {
  Problem problem = Problem::Malformed;
  std::string detail;
  uint64_t size = 0, expected = 0;
  unsigned version = 0;
  Limit limit = Limit::Inputs;

  // One line in English, without the file's name: "truncated (120 of 4096 bytes)".
  std::string english() const;
};

using LoadResult = std::variant<Recording, LoadError>;

// The whole file, checksum included.
std::string encode(const Recording& r);
LoadResult decode(std::string_view bytes);
// Reads and decodes a file: anything but a regular file, and a file larger
// than kMaxFileBytes, is refused unread.
LoadResult loadFile(const std::string& path);

// Why a recording cannot be kept or read back (too many inputs or boxes, too
// long a game), or nothing when it is within the limits.
std::optional<LoadError> beyondLimits(const Recording& r);

}  // namespace velorim::record

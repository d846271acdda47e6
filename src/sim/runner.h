#pragma once
// velorim-sim: runs scenario scripts against the game's core in virtual time.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace velorim {
class Program;
class RecordingPlatform;
}  // namespace velorim

namespace velorim::sim {

class LineSource;

struct Options {
  uint64_t seed = 1;
  char decimalSeparator = ',';
};

enum class Outcome { Passed = 0, ExpectFailed = 1, ScriptError = 2 };

// Extra commands a host adds to the language (velorim-shot adds `shot NAME`).
// Returns true when it handled the command; throws ScriptError to refuse it.
using ExtraCommand =
    std::function<bool(Program& program, std::string_view command, std::string_view rest)>;

// Runs one script in a fresh program, each line as it is read. Messages go
// to `out` (print, dump) and `err` (failures), each failure prefixed with
// "FILE:LINE: " and shown with every byte that is not printable UTF-8
// escaped.
Outcome runScript(LineSource& lines, std::string_view fileName, const Options& options,
                  std::ostream& out, std::ostream& err, const ExtraCommand& extra = {});
Outcome runScript(std::string_view text, std::string_view fileName, const Options& options,
                  std::ostream& out, std::ostream& err, const ExtraCommand& extra = {});

// The same, on a program the caller built and started (a front end with its
// own platform); `history` is that platform's record of boxes and sounds.
Outcome runScriptOn(Program& program, RecordingPlatform& history, LineSource& lines,
                    std::string_view fileName, std::ostream& out, std::ostream& err,
                    const ExtraCommand& extra = {});
Outcome runScriptOn(Program& program, RecordingPlatform& history, std::string_view text,
                    std::string_view fileName, std::ostream& out, std::ostream& err,
                    const ExtraCommand& extra = {});

}  // namespace velorim::sim

// velorim-sim [--seed N] [--decimal C] FILE...   ("-" reads standard input)
//             --replay RECORDING [--dump]
//             --help | --version
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/velorim_version.h"
#include "record/format.h"
#include "record/replay.h"
#include "sim/dump.h"
#include "sim/message.h"
#include "sim/runner.h"
#include "sim/script_source.h"

namespace {

// Returns the exit status 2, so that main can return the call directly. The reason is escaped
// because it may quote an argument.
int usage(const std::string& why) {
  std::cerr
      << "velorim-sim: " << velorim::sim::escapeText(why)
      << "\nusage: velorim-sim [--seed N] [--decimal C] FILE... | --replay RECORDING [--dump]\n";
  return 2;
}

// --help and --version: 0 once written, 1 when the output cannot be written.
int answer(const std::string& text) {
  // Flushed before the stream is tested, since a failed write may not show while the text is still
  // buffered.
  std::cout << text << std::flush;
  return std::cout ? 0 : 1;
}

const char kHelp[] =
    "Usage: velorim-sim [--seed N] [--decimal C] FILE...\n"
    "       velorim-sim --replay RECORDING [--dump]\n"
    "Runs Velorim scenario scripts against the game's core, headless and in virtual time,\n"
    "or replays a game the desktop game recorded. FILE \"-\" reads standard input.\n"
    "\n"
    "      --seed N            seed of the random source (default 1)\n"
    "      --decimal C         the regional decimal separator (default ',')\n"
    "      --replay RECORDING  replay a recorded game; print its ending and game time\n"
    "      --dump              with --replay: print the final state as JSON instead\n"
    "  -h, --help              print this help and exit\n"
    "      --version           print the version and exit\n"
    "\n"
    "Exit status: 0 every expect held (or the game replayed), 1 an expect failed (or the\n"
    "recording does not replay), 2 a script, recording or command line that cannot be\n"
    "used. See velorim-sim(6).\n";

// Flushes standard output: 0, or 2 with the reason when it cannot be written.
int flushOutput() {
  // Cleared first, so that a reason reported below comes from this flush and not from an earlier
  // call; if it is still 0, a general text is used.
  errno = 0;
  if (!std::cout.flush()) {
    std::cerr << "velorim-sim: cannot write the output: "
              << (errno ? std::strerror(errno) : "write failed") << '\n';
    return 2;
  }
  return 0;
}

// --replay: 0 replayed, 1 the game parts from the recording, 2 a file that is
// no readable recording.
int replay(const std::string& file, bool dump) {
  using namespace velorim;
  // Used for messages only; the file is opened by its name as given.
  const std::string shown = sim::escapeText(file);
  record::LoadResult loaded = record::loadFile(file);
  if (const auto* e = std::get_if<record::LoadError>(&loaded)) {
    std::cerr << shown << ": " << sim::escapeText(e->english()) << '\n';
    return 2;
  }
  // A reference into `loaded`, and Replay keeps a reference to the recording in turn, so `loaded`
  // has to outlive `game`.
  const record::Recording& recording = std::get<record::Recording>(loaded);
  record::Replay game(recording);
  if (!game.run()) {
    std::cerr << shown << ": does not replay: " << sim::escapeText(game.failure()) << '\n';
    return 1;
  }
  // Reached only after a replay without failure, so a dump is never printed for a recording that
  // parts from the game.
  if (dump) {
    std::cout << sim::dumpJson(game.program(), game.history()) << '\n';
  } else {
    const record::Summary& s = game.outcome();
    char time[64];
    // Whole seconds, then the rest padded to three digits: 83045 ms gives 83 and 45, written as
    // "83.045".
    std::snprintf(time, sizeof time, "%lld.%03lld", static_cast<long long>(s.flownMs / 1000),
                  static_cast<long long>(s.flownMs % 1000));
    std::cout << "ending: " << record::endingName(s.ending) << "\ngame time: " << time << " s\n";
  }
  return flushOutput();
}

}  // namespace

int main(int argc, char** argv) {
  velorim::sim::Options options;
  std::vector<std::string> files;
  std::optional<std::string> recording;
  bool dump = false, scriptOptions = false;
  // Options that take a value step `i` once more to consume it. --help and --version answer as
  // soon as they are met, so later arguments are not looked at, while an error earlier on the line
  // is reported first.
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      return answer(kHelp);
    } else if (a == "--version") {
      std::string text = "velorim-sim ";
      (text += velorim::version::kText) += '\n';
      return answer(text += velorim::version::kLicenseNotice);
    } else if (a == "--seed") {
      if (++i >= argc) return usage("--seed needs a number");
      const char* s = argv[i];
      auto res = std::from_chars(s, s + std::strlen(s), options.seed);
      // from_chars stops at the first character it cannot use, so anything but the closing NUL
      // there, as in "12x", means the word was not a whole number.
      if (res.ec != std::errc() || *res.ptr) return usage("--seed needs a whole number");
      // Remembers that the option was given, which the value cannot tell: `--seed 1` equals the
      // default and must still be refused with --replay.
      scriptOptions = true;
    } else if (a == "--decimal") {
      // The length is in bytes, so a separator that takes several bytes in UTF-8 is refused.
      if (++i >= argc || std::strlen(argv[i]) != 1) return usage("--decimal needs one character");
      options.decimalSeparator = argv[i][0];
      scriptOptions = true;
    } else if (a == "--replay") {
      if (++i >= argc) return usage("--replay needs a recording");
      if (recording) return usage("--replay takes one recording");
      recording = argv[i];
    } else if (a == "--dump") {
      dump = true;
    } else if (a.size() > 1 && a[0] == '-' && a != "-") {
      return usage("unknown option " + velorim::sim::quoteWord(a));
    } else {
      // A lone "-" also lands here and stands for standard input.
      files.push_back(a);
    }
  }
  // Combinations are judged after all arguments are read, so the order of the options does not
  // matter.
  if (recording) {
    if (!files.empty()) return usage("--replay takes no scripts");
    if (scriptOptions) return usage("--seed and --decimal do not apply to --replay");
    return replay(*recording, dump);
  }
  if (dump) return usage("--dump goes with --replay");
  if (files.empty()) return usage("no script given");

  // Each file runs as it is read, and in turn: a later file is opened only
  // once the one before it has passed.
  for (const std::string& f : files) {
    std::string error;
    std::unique_ptr<velorim::sim::LineSource> lines = velorim::sim::openScript(f, error);
    if (!lines) {
      std::cerr << velorim::sim::escapeText(error) << '\n';
      return 2;
    }
    // runScript builds a new program from the same options for each file, so no game state passes
    // from one script to the next, and they all start from the same seed.
    auto outcome =
        velorim::sim::runScript(*lines, velorim::sim::scriptName(f), options, std::cout, std::cerr);
    // The outcome's number is the exit status, so the enumerators must keep the values that the
    // help text promises.
    if (outcome != velorim::sim::Outcome::Passed) return static_cast<int>(outcome);
  }
  return flushOutput();
}

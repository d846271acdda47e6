// velorim-sim [--seed N] [--decimal C] FILE...   ("-" reads standard input)
//             --help | --version
#include <cerrno>
#include <charconv>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "message.h"
#include "runner.h"
#include "script_source.h"
#include "velorim_version.h"

namespace {

int usage(const std::string& why) {
  std::cerr << "velorim-sim: " << velorim::sim::escapeText(why)
            << "\nusage: velorim-sim [--seed N] [--decimal C] FILE...\n";
  return 2;
}

// --help and --version: 0 once written, 1 when the output cannot be written.
int answer(const std::string& text) {
  std::cout << text << std::flush;
  return std::cout ? 0 : 1;
}

const char kHelp[] =
    "Usage: velorim-sim [--seed N] [--decimal C] FILE...\n"
    "Runs Velorim scenario scripts against the game's core, headless and in virtual time.\n"
    "FILE \"-\" reads standard input.\n"
    "\n"
    "      --seed N     seed of the random source (default 1)\n"
    "      --decimal C  the regional decimal separator (default ',')\n"
    "  -h, --help       print this help and exit\n"
    "      --version    print the version and exit\n"
    "\n"
    "Exit status: 0 every expect held, 1 an expect failed, 2 a script or command line\n"
    "that cannot run. See velorim-sim(6).\n";

}  // namespace

int main(int argc, char** argv) {
  velorim::sim::Options options;
  std::vector<std::string> files;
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
      if (res.ec != std::errc() || *res.ptr) return usage("--seed needs a whole number");
    } else if (a == "--decimal") {
      if (++i >= argc || std::strlen(argv[i]) != 1) return usage("--decimal needs one character");
      options.decimalSeparator = argv[i][0];
    } else if (a.size() > 1 && a[0] == '-' && a != "-") {
      return usage("unknown option " + velorim::sim::quoteWord(a));
    } else {
      files.push_back(a);
    }
  }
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
    auto outcome =
        velorim::sim::runScript(*lines, velorim::sim::scriptName(f), options, std::cout, std::cerr);
    if (outcome != velorim::sim::Outcome::Passed) return static_cast<int>(outcome);
  }
  errno = 0;
  if (!std::cout.flush()) {
    std::cerr << "velorim-sim: cannot write the output: "
              << (errno ? std::strerror(errno) : "write failed") << '\n';
    return 2;
  }
  return 0;
}

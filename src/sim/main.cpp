// velorim-sim [--seed N] [--decimal C] FILE...   ("-" reads standard input)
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

namespace {

int usage(const std::string& why) {
  std::cerr << "velorim-sim: " << velorim::sim::escapeText(why)
            << "\nusage: velorim-sim [--seed N] [--decimal C] FILE...\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  velorim::sim::Options options;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--seed") {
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

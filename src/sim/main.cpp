// velorim-sim [--seed N] [--decimal C] FILE...   ("-" reads standard input)
#include <charconv>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "runner.h"

namespace {

int usage(const char* why) {
  std::cerr << "velorim-sim: " << why << "\nusage: velorim-sim [--seed N] [--decimal C] FILE...\n";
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
      return usage(("unknown option " + a).c_str());
    } else {
      files.push_back(a);
    }
  }
  if (files.empty()) return usage("no script given");

  for (const std::string& f : files) {
    std::ostringstream text;
    if (f == "-") {
      text << std::cin.rdbuf();
    } else {
      std::ifstream in(f, std::ios::binary);
      if (!in) {
        std::cerr << f << ":0: cannot read the file\n";
        return 2;
      }
      text << in.rdbuf();
    }
    auto outcome = velorim::sim::runScript(text.str(), f == "-" ? "<stdin>" : f, options, std::cout,
                                           std::cerr);
    if (outcome != velorim::sim::Outcome::Passed) return static_cast<int>(outcome);
  }
  return 0;
}

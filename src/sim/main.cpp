// velorim-sim [--seed N] [--decimal C] FILE...   ("-" reads standard input)
//             --help | --version
#include <charconv>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "runner.h"
#include "velorim_version.h"

namespace {

int usage(const char* why) {
  std::cerr << "velorim-sim: " << why << "\nusage: velorim-sim [--seed N] [--decimal C] FILE...\n";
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

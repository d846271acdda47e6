// velorim-fuzz-seeds OUTDIR FILE.scn...: turns scenario scripts into seed
// inputs for velorim-fuzz-core. The player's actions (clicks, checks, keys,
// waits, forced draws) carry over; `set`, `fire` and the checks do not, since
// the fuzzer only plays the game as a player would.
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "event_codec.h"
#include "value.h"

namespace {

using velorim::Window;
using velorim::windowNamed;
using velorim::fuzz::Action;

// "[Window.]Control[(i)]" or a bare window, as the runner reads it.
bool control(std::string_view text, Action& a) {
  std::vector<velorim::sim::NamePart> parts = velorim::sim::parseName(text);
  size_t i = 0;
  a.window = Window::Cockpit;
  if (auto w = windowNamed(parts[0].name); w && parts[0].index == -1) {
    a.window = *w;
    i = 1;
  }
  if (parts.size() - i > 1) return false;
  auto t = i < parts.size() ? velorim::fuzz::targetIndex(a.window, parts[i].name, parts[i].index)
                            : velorim::fuzz::targetIndex(a.window, "", -1);
  if (!t) return false;
  a.target = *t;
  return true;
}

int64_t integer(const std::string& s) {
  int64_t v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

std::vector<uint8_t> convert(const std::string& text) {
  std::vector<uint8_t> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::vector<velorim::sim::Token> t;
    try {
      t = velorim::sim::tokenize(line);
    } catch (const velorim::sim::ScriptError&) {
      continue;
    }
    if (t.empty() || t[0].quoted) continue;
    const std::string& cmd = t[0].text;
    Action a;
    try {
      if ((cmd == "click" || cmd == "move") && t.size() == 2) {
        a.kind = cmd == "click" ? Action::Kind::Click : Action::Kind::Move;
        if (!control(t[1].text, a)) continue;
      } else if (cmd == "check" && t.size() == 3) {
        a.kind = Action::Kind::Check;
        if (!control(t[1].text, a)) continue;
        a.value = static_cast<int>(integer(t[2].text));
      } else if (cmd == "close" && t.size() == 2) {
        a.kind = Action::Kind::Close;
        auto w = windowNamed(t[1].text);
        if (!w) continue;
        a.window = *w;
      } else if ((cmd == "key" || cmd == "keyup") && t.size() == 2) {
        a.kind = cmd == "key" ? Action::Kind::KeyDown : Action::Kind::KeyUp;
        a.value = static_cast<int>(integer(t[1].text));
      } else if (cmd == "press" && t.size() >= 2) {
        a.kind = Action::Kind::Press;
        a.value = static_cast<int>(integer(t[1].text));
        a.count = t.size() > 2 ? static_cast<int>(std::min<int64_t>(integer(t[2].text), 4096)) : 1;
      } else if (cmd == "wait" && t.size() == 2) {
        a.kind = Action::Kind::Wait;
        a.ms = integer(t[1].text);
      } else if (cmd == "draw" || cmd == "rnd") {
        for (size_t i = 1; i < t.size(); ++i) {
          Action d;
          if (cmd == "draw") {
            d.kind = Action::Kind::Draw;
            d.value = static_cast<int>(integer(t[i].text));
            if (d.value < 1 || d.value > 1020) continue;
          } else {
            d.kind = Action::Kind::Uniform;
            d.uniform = std::stof(t[i].text);
          }
          velorim::fuzz::encode(d, out);
        }
        continue;
      } else {
        continue;
      }
    } catch (const std::exception&) {
      continue;  // a name or number this tool cannot read: leave the line out
    }
    velorim::fuzz::encode(a, out);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: velorim-fuzz-seeds OUTDIR FILE.scn...\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::vector<uint8_t> seed = convert(text.str());
    if (seed.empty()) continue;
    std::ofstream out(dir / (std::filesystem::path(argv[i]).stem().string() + ".bin"),
                      std::ios::binary);
    out.write(reinterpret_cast<const char*>(seed.data()),
              static_cast<std::streamsize>(seed.size()));
  }
  return 0;
}

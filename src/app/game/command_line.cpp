#include "command_line.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "printable.h"
#include "velorim_version.h"

namespace velorim::game {

namespace {

using Action = CommandLine::Action;

// The game's own options, GNU style: --name, --name VALUE or --name=VALUE.
struct GameOption {
  std::string_view name;   // "--version"
  std::string_view alias;  // a short form ("-h"), or empty
  std::string_view value;  // what the option takes ("FILE"), empty for none
  std::string_view help;   // one line for --help
  void (*apply)(CommandLine& line, std::string_view value);
};

constexpr GameOption kGameOptions[] = {
    {"--help", "-h", "", "print this help and exit",
     [](CommandLine& line, std::string_view) { line.action = Action::Help; }},
    {"--version", "", "", "print the version and exit",
     [](CommandLine& line, std::string_view) {
       if (line.action != Action::Help) line.action = Action::Version;
     }},
    {"--replay", "", "FILE", "play a recorded flight again (keys 1 2 4 8, P, Esc)",
     [](CommandLine& line, std::string_view file) {
       // Which of two would be played is a guess: neither is.
       if (line.replay) {
         line.action = Action::Error;
         line.error = "option '--replay' given twice: one recording at a time";
         return;
       }
       line.replay = std::string(file);
     }},
    {"--language", "", "CODE", "speak CODE (en, pt_BR, ...) instead of the desktop's language",
     [](CommandLine& line, std::string_view code) { line.language = std::string(code); }},
};

// The options QApplication documents for every Qt program, which it reads and
// removes itself. Qt takes each with one dash or two; -style and -stylesheet
// also as -style=VALUE.
struct QtOption {
  std::string_view name;   // without dashes
  std::string_view value;  // what it takes, empty for none
  bool equalsForm = false;
};

constexpr QtOption kQtOptions[] = {
    {"platform", "NAME[:OPTIONS]"},
    {"platformpluginpath", "PATH"},
    {"platformtheme", "NAME"},
    {"plugin", "NAME"},
    {"display", "DISPLAY"},
    {"geometry", "GEOMETRY"},
    {"qwindowgeometry", "GEOMETRY"},
    {"qwindowicon", "ICON"},
    {"qwindowtitle", "TITLE"},
    {"session", "ID"},
    {"style", "STYLE", true},
    {"stylesheet", "FILE", true},
    {"reverse", ""},
    {"widgetcount", ""},
};

// Pieces joined by appending: g++ 12 at -O3 sees a false overlap (-Wrestrict)
// in `"text" + std::string`.
std::string join(std::initializer_list<std::string_view> pieces) {
  std::string s;
  for (std::string_view p : pieces) s += p;
  return s;
}

// An argument quoted in the one-line error, as a terminal can show it.
std::string shown(std::string_view arg) {
  return record::escapeText(arg);
}

// Reads a Qt option at argv[i], moving i past its value. False: not one of Qt's.
bool takeQtOption(int argc, const char* const* argv, int& i, CommandLine& line) {
  std::string_view arg = argv[i];
  std::string_view bare = arg.substr(arg.rfind("--", 0) == 0 ? 2 : 1);
  for (const QtOption& o : kQtOptions) {
    const bool withEquals = o.equalsForm && bare.size() > o.name.size() &&
                            bare.rfind(o.name, 0) == 0 && bare[o.name.size()] == '=';
    if (!withEquals && bare != o.name) continue;
    if (o.name == "style") line.qtStyle = true;
    if (withEquals) return true;
    if (!o.value.empty() && ++i >= argc) {
      line.action = Action::Error;
      line.error = join({"option '", shown(arg), "' needs a value (", o.value, ")"});
    }
    return true;
  }
  return false;
}

// Reads one of the game's options at argv[i], moving i past its value. False:
// not one of the game's.
bool takeGameOption(int argc, const char* const* argv, int& i, CommandLine& line) {
  const std::string_view arg = argv[i];
  const size_t equals = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string_view::npos;
  const std::string_view name = arg.substr(0, equals);
  for (const GameOption& o : kGameOptions) {
    if (name != o.name && (o.alias.empty() || arg != o.alias)) continue;
    std::string_view value;
    if (equals != std::string_view::npos) {
      if (o.value.empty()) {
        line.action = Action::Error;
        line.error = join({"option '", shown(name), "' takes no value"});
        return true;
      }
      value = arg.substr(equals + 1);
    } else if (!o.value.empty()) {
      if (++i >= argc) {
        line.action = Action::Error;
        line.error = join({"option '", shown(arg), "' needs a value (", o.value, ")"});
        return true;
      }
      value = argv[i];
    }
    o.apply(line, value);
    return true;
  }
  return false;
}

}  // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  bool optionsEnded = false;
  for (int i = 1; i < argc && line.action != Action::Error; ++i) {
    const std::string_view arg = argv[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      line.action = Action::Error;
      line.error = join({"unexpected argument '", shown(arg), "': the game takes no file names"});
    } else if (!takeGameOption(argc, argv, i, line) && !takeQtOption(argc, argv, i, line)) {
      line.action = Action::Error;
      line.error = join({"unknown option '", shown(arg), "'"});
    }
  }
  return line;
}

std::string helpText(std::string_view languageNote) {
  std::string t =
      "Usage: velorim [OPTION]... [QT-OPTION]...\n"
      "Velorim, an escape pod re-entry game in Brazilian Portuguese.\n"
      "\n"
      "Options:\n";
  for (const GameOption& o : kGameOptions) {
    std::string left = o.alias.empty() ? join({"    ", o.name}) : join({o.alias, ", ", o.name});
    if (!o.value.empty()) (left += ' ') += o.value;
    left.resize(std::max<size_t>(left.size() + 1, 22), ' ');
    t += join({"  ", left, o.help, "\n"});
  }
  t += "\nQt options, handed to the toolkit (one dash or two):\n";
  size_t rowWidth = 79;  // lines of at most 79 columns, each led by two blanks
  for (const QtOption& o : kQtOptions) {
    std::string item = join({" -", o.name});
    if (!o.value.empty()) (item += ' ') += o.value;
    if (&o != std::end(kQtOptions) - 1) item += ',';
    if (rowWidth + item.size() > 79) {
      t += rowWidth == 79 ? " " : "\n ";
      rowWidth = 1;
    }
    t += item;
    rowWidth += item.size();
  }
  t += '\n';
  if (!languageNote.empty()) t += join({"\n", languageNote, "\n"});
  t += "\n"
       "Exit status: 0 when the game ends normally, 1 for a recording that cannot be\n"
       "replayed, 2 for a wrong command line.\n"
       "See velorim(6).\n";
  return t;
}

std::string versionText(std::string_view program) {
  std::string t(program);
  t += ' ';
  t += version::kText;
  t += '\n';
  t += version::kLicenseNotice;
  return t;
}

std::optional<int> answerCommandLine(const CommandLine& line, std::FILE* out, std::FILE* err) {
  std::string text;
  switch (line.action) {
    case Action::Run:
      return std::nullopt;
    case Action::Error:
      std::fprintf(err, "velorim: %s (see 'velorim --help')\n", line.error.c_str());
      return 2;
    case Action::Help:
      text = helpText(line.languageNote);
      break;
    case Action::Version:
      text = versionText("velorim");
      break;
  }
  // A full disk or a closed pipe is a failure, not a silent success.
  if (std::fputs(text.c_str(), out) == EOF || std::fflush(out) != 0) {
    std::fprintf(err, "velorim: cannot write to the standard output\n");
    return 1;
  }
  return 0;
}

}  // namespace velorim::game

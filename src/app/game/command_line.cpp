#include "app/game/command_line.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include <QString>
#include <vector>

#include "app/game/language.h"
#include "core/velorim_version.h"
#include "record/printable.h"

namespace velorim::game {

namespace {

using Action = CommandLine::Action;

// The game's own options, GNU style: --name, --name VALUE or --name=VALUE.
struct GameOption {
  std::string_view name;   // "--version"
  std::string_view alias;  // a short form ("-h"), or empty
  std::string_view value;  // what the option takes ("FILE"), empty for none
  const char* help;        // one line for --help (translated when shown)
  void (*apply)(CommandLine& line, std::string_view value);
};

void fail(CommandLine& line, const char* pattern, std::vector<std::string> args = {});

constexpr GameOption kGameOptions[] = {
    {"--help", "-h", "", QT_TRANSLATE_NOOP("velorim::game", "mostra esta ajuda e sai"),
     [](CommandLine& line, std::string_view) { line.action = Action::Help; }},
    {"--version", "", "", QT_TRANSLATE_NOOP("velorim::game", "mostra a versão e sai"),
     [](CommandLine& line, std::string_view) {
       if (line.action != Action::Help) line.action = Action::Version;
     }},
    {"--replay", "", "FILE",
     QT_TRANSLATE_NOOP("velorim::game", "joga de novo um voo gravado (teclas 1 2 4 8, P, Esc)"),
     [](CommandLine& line, std::string_view file) {
       // Which of two would be played is a guess: neither is.
       if (line.replay) {
         fail(line, QT_TRANSLATE_NOOP("velorim::game",
                                      "a opção '--replay' veio duas vezes: uma gravação por vez"));
         return;
       }
       line.replay = std::string(file);
     }},
    {"--language", "", "CODE",
     QT_TRANSLATE_NOOP("velorim::game",
                       "fala o idioma CODE (en, pt_BR, ...) e não o da área de trabalho"),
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

// A text in the game's language, its %1, %2, ... filled with `args`.
std::string said(const char* source, std::initializer_list<std::string> args = {}) {
  QString t = gameText("velorim::game", source);
  for (const std::string& a : args) t = t.arg(QString::fromStdString(a));
  return t.toStdString();
}

void fail(CommandLine& line, const char* pattern, std::vector<std::string> args) {
  line.action = Action::Error;
  line.errorPattern = pattern;
  line.errorArgs = std::move(args);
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
      fail(line, QT_TRANSLATE_NOOP("velorim::game", "a opção '%1' precisa de um valor (%2)"),
           {shown(arg), std::string(o.value)});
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
        fail(line, QT_TRANSLATE_NOOP("velorim::game", "a opção '%1' não leva valor"),
             {shown(name)});
        return true;
      }
      value = arg.substr(equals + 1);
    } else if (!o.value.empty()) {
      if (++i >= argc) {
        fail(line, QT_TRANSLATE_NOOP("velorim::game", "a opção '%1' precisa de um valor (%2)"),
             {shown(arg), std::string(o.value)});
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
      fail(line,
           QT_TRANSLATE_NOOP("velorim::game",
                             "argumento inesperado '%1': o jogo não recebe nomes de arquivo"),
           {shown(arg)});
    } else if (!takeGameOption(argc, argv, i, line) && !takeQtOption(argc, argv, i, line)) {
      fail(line, QT_TRANSLATE_NOOP("velorim::game", "opção desconhecida '%1'"), {shown(arg)});
    }
  }
  return line;
}

std::string helpText(std::string_view languageNote) {
  std::string t = said(QT_TRANSLATE_NOOP("velorim::game",
                                         "Uso: velorim [OPÇÃO]... [OPÇÃO-QT]...\n"
                                         "Velorim, um jogo de reentrada num casulo de fuga.\n"
                                         "\n"
                                         "Opções:\n"));
  for (const GameOption& o : kGameOptions) {
    std::string left = o.alias.empty() ? join({"    ", o.name}) : join({o.alias, ", ", o.name});
    if (!o.value.empty()) (left += ' ') += o.value;
    left.resize(std::max<size_t>(left.size() + 1, 22), ' ');
    t += join({"  ", left, said(o.help), "\n"});
  }
  t += said(QT_TRANSLATE_NOOP("velorim::game",
                              "\nOpções do Qt, passadas ao toolkit (com um ou dois traços):\n"));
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
  t += said(QT_TRANSLATE_NOOP(
      "velorim::game",
      "\n"
      "Saída: 0 quando o jogo termina normalmente, 1 para uma gravação que não pode ser\n"
      "reproduzida, 2 para uma linha de comando errada.\n"
      "Veja velorim(6).\n"));
  return t;
}

std::string errorText(const CommandLine& line) {
  if (!line.errorPattern) return std::string();
  QString t = gameText("velorim::game", line.errorPattern);
  for (const std::string& a : line.errorArgs) t = t.arg(QString::fromStdString(a));
  return t.toStdString();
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
      std::fprintf(err, "%s\n",
                   said(QT_TRANSLATE_NOOP("velorim::game", "velorim: %1 (veja 'velorim --help')"),
                        {errorText(line)})
                       .c_str());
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
    std::fprintf(err, "%s\n",
                 said(QT_TRANSLATE_NOOP("velorim::game",
                                        "velorim: não foi possível escrever na saída padrão"))
                     .c_str());
    return 1;
  }
  return 0;
}

}  // namespace velorim::game

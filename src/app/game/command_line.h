#pragma once
// The game's command line, read before the application object exists, so that
// --help and --version work without a display. The toolkit's own documented
// options (-platform, -style, ...) pass through to QApplication; anything else
// is refused with one line and exit status 2.
//
// A new option of the game is one entry in kGameOptions (command_line.cpp),
// plus a field here for what it sets.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velorim::game {

struct CommandLine {
  enum class Action { Run, Help, Version, Error };
  Action action = Action::Run;
  // Action::Error: what is wrong, as a Portuguese pattern (%1, %2, ...) and
  // its arguments; errorText() gives it in the game's language, in one line.
  const char* errorPattern = nullptr;
  std::vector<std::string> errorArgs;
  bool qtStyle = false;               // -style given: the player's style replaces the game's Fusion
  std::optional<std::string> replay;  // --replay FILE: a recorded game played again
  std::optional<std::string> language;  // --language CODE: the language to speak
  std::string languageNote;  // for --help: the language chosen, why, and the ones there are
};

// argv[0] is the program; the others are read, none is changed.
CommandLine parseCommandLine(int argc, const char* const* argv);

std::string errorText(const CommandLine& line);
std::string helpText(std::string_view languageNote = {});
std::string versionText(std::string_view program);

// Prints the help, the version or the error and returns the exit status;
// nothing when the game should start.
std::optional<int> answerCommandLine(const CommandLine& line, std::FILE* out, std::FILE* err);

}  // namespace velorim::game

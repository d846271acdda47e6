// The game's command line: its own options, Qt's documented options handed on,
// and one clear line for anything else.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/game/command_line.h"
#include "app/game/language.h"
#include "core/velorim_version.h"

namespace velorim::game {
namespace {

using Action = CommandLine::Action;

// The expectations are in English, from the catalogue the build makes; the
// Portuguese of the source is checked once, below.
class CommandLineTest : public ::testing::Test {
 protected:
  // The language is state of the whole process, not of the test, so each test sets it before it
  // parses. A failed ASSERT here keeps the test body from running, so a missing catalogue shows as
  // one clear failure and not as many wrong texts.
  void SetUp() override { ASSERT_TRUE(useLanguage("en")); }
  void TearDown() override { useLanguage(kSourceLanguage); }
};

// Takes the list by value and puts the program name in front, because argument 0 is not read as an
// option. The array has no closing null pointer and dies on return: the parser has only the count
// to go by, and its result may not point into the array.
CommandLine parse(std::vector<const char*> args) {
  args.insert(args.begin(), "velorim");
  return parseCommandLine(static_cast<int>(args.size()), args.data());
}

struct Case {
  std::vector<const char*> args;
  Action action;
  // An empty string compares zero characters, so the Run, Help and Version rows assert their
  // action and leave the start of the text open.
  std::string error;  // the start of the one line, for errors
};

// The rows also fix precedence: help wins over version in either order, and an error wins over a
// help request before it. An option that takes a value takes the next word whatever it looks like,
// so "-qwindowtitle --help" runs the game.
TEST_F(CommandLineTest, EachArgumentListGivesItsAction) {
  const Case cases[] = {
      {{}, Action::Run, ""},
      {{"--help"}, Action::Help, ""},
      {{"-h"}, Action::Help, ""},
      {{"--version"}, Action::Version, ""},
      {{"--version", "--help"}, Action::Help, ""},
      {{"--help", "--version"}, Action::Help, ""},
      // Qt's options, with one dash or two, and their values.
      {{"-platform", "xcb"}, Action::Run, ""},
      {{"--platform", "offscreen:fontengine=freetype"}, Action::Run, ""},
      {{"-display", ":1", "-geometry", "800x600+0+0"}, Action::Run, ""},
      {{"-style", "Windows", "-reverse", "-widgetcount"}, Action::Run, ""},
      {{"-style=Windows", "--stylesheet=look.qss"}, Action::Run, ""},
      {{"-qwindowtitle", "--help"}, Action::Run, ""},  // --help is the title here
      {{"-platform", "offscreen", "--version"}, Action::Version, ""},
      {{"--replay", "voo.vlr"}, Action::Run, ""},
      {{"--replay=voo.vlr", "-platform", "xcb"}, Action::Run, ""},
      {{"--replay"}, Action::Error, "option '--replay' needs a value"},
      // Everything else: one line naming the problem.
      {{"--frobnicate"}, Action::Error, "unknown option '--frobnicate'"},
      {{"-version"}, Action::Error, "unknown option '-version'"},
      {{"-platform=xcb"}, Action::Error, "unknown option '-platform=xcb'"},
      {{"-reverse=1"}, Action::Error, "unknown option '-reverse=1'"},
      {{"--help=all"}, Action::Error, "option '--help' takes no value"},
      {{"-platform"}, Action::Error, "option '-platform' needs a value"},
      {{"--stylesheet"}, Action::Error, "option '--stylesheet' needs a value"},
      {{"game.rec"}, Action::Error, "unexpected argument 'game.rec'"},
      {{"-"}, Action::Error, "unexpected argument '-'"},
      {{"--", "--help"}, Action::Error, "unexpected argument '--help'"},
      {{"--help", "--frobnicate"}, Action::Error, "unknown option '--frobnicate'"},
      // One recording at a time: which of two would play is a guess.
      {{"--replay", "a.vlr", "--replay", "b.vlr"},
       Action::Error,
       "option '--replay' given twice: one recording at a time"},
      {{"--replay=a.vlr", "--replay=a.vlr"}, Action::Error, "option '--replay' given twice"},
      // What the line quotes reaches a terminal: escaped, on one line.
      {{"voo\n.vlr"}, Action::Error, "unexpected argument 'voo\\n.vlr'"},
      {{"--\x1b[31mvermelho"}, Action::Error, "unknown option '--\\x1B[31mvermelho'"},
      {{"-platform=\xff"}, Action::Error, "unknown option '-platform=\\xFF'"},
  };
  for (const Case& c : cases) {
    std::string shown;
    // Adds a space and then the argument, so a failing row {"-platform", "xcb"} is labelled
    // "velorim -platform xcb".
    for (const char* a : c.args) (shown += ' ') += a;
    SCOPED_TRACE("velorim" + shown);
    const CommandLine line = parse(c.args);
    EXPECT_EQ(line.action, c.action);
    const std::string error = errorText(line);
    // Only as many characters as the row gives are compared, which lets the second row for a
    // repeated '--replay' stop before the colon. Starting at 0, substr is valid on an empty error
    // too.
    EXPECT_EQ(error.substr(0, c.error.size()), c.error);
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

TEST_F(CommandLineTest, ReplayTakesTheFileAsGiven) {
  // Without the option there is no value at all, which is different from an empty file name.
  EXPECT_FALSE(parse({}).replay);
  EXPECT_EQ(parse({"--replay", "--help"}).replay, "--help");  // a file named so
  EXPECT_EQ(parse({"--replay=voos/voo 1.vlr"}).replay, "voos/voo 1.vlr");
}

// '-stylesheet' begins with the same letters as '-style' but must not count as it, so the match
// has to be on the whole name, with one dash or two and with the value joined or apart.
TEST_F(CommandLineTest, OnlyAnExplicitStyleKeepsThePlayersStyle) {
  EXPECT_FALSE(parse({}).qtStyle);
  EXPECT_FALSE(parse({"-stylesheet", "look.qss"}).qtStyle);
  EXPECT_TRUE(parse({"-style", "Windows"}).qtStyle);
  EXPECT_TRUE(parse({"--style=Windows"}).qtStyle);
}

TEST_F(CommandLineTest, HelpNamesEveryOptionAndVersionTheProjectVersion) {
  const std::string help = helpText();
  for (const char* option :
       {"--help", "--version", "--replay FILE", "-platform NAME", "-style STYLE", "-reverse"})
    EXPECT_NE(help.find(option), std::string::npos) << option;
  const std::string version = versionText("velorim");
  // Compares the first line alone. Were there no newline, find would give npos and substr the
  // whole text, so a one-line answer would still be compared properly.
  EXPECT_EQ(version.substr(0, version.find('\n')), "velorim " + std::string(version::kText));
  EXPECT_NE(version.find("GPL-3.0-or-later"), std::string::npos);
}

std::string contents(std::FILE* f) {
  // Writing left the position at the end. Going back to the start is needed to read anything, and
  // C also asks for a repositioning or a flush between writing and reading one stream.
  std::rewind(f);
  std::string s;
  // The character stays an int until it has been compared with EOF; as a char, a byte 0xFF could
  // be taken for the end.
  for (int ch; (ch = std::fgetc(f)) != EOF;) s += static_cast<char>(ch);
  return s;
}

TEST_F(CommandLineTest, AnswersGoToTheirStreamsWithTheirExitStatus) {
  struct Answer {
    std::vector<const char*> args;
    // No status means nothing was answered and the game should start; 0 follows an answer on the
    // output, 2 a usage error.
    std::optional<int> status;
    bool toOut, toErr;
  };
  const Answer answers[] = {
      {{}, std::nullopt, false, false},
      {{"--help"}, 0, true, false},
      {{"--version"}, 0, true, false},
      {{"--frobnicate"}, 2, false, true},
  };
  for (const Answer& a : answers) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ASSERT_TRUE(out && err);
    EXPECT_EQ(answerCommandLine(parse(a.args), out, err), a.status);
    const std::string o = contents(out), e = contents(err);
    EXPECT_EQ(!o.empty(), a.toOut);
    EXPECT_EQ(!e.empty(), a.toErr);
    if (a.toErr) {
      EXPECT_EQ(e, "velorim: unknown option '--frobnicate' (see 'velorim --help')\n");
    }
    std::fclose(out);
    std::fclose(err);
  }
}

TEST_F(CommandLineTest, AnOutputThatCannotBeWrittenIsAFailure) {
  // This device opens normally and refuses what is written. A short text first sits in the
  // stream's buffer, so the failure appears only when it is flushed: status 1 requires that to
  // happen before the answer returns, not at the fclose below.
  std::FILE* full = std::fopen("/dev/full", "w");
  if (!full) GTEST_SKIP() << "no /dev/full";
  std::FILE* err = std::tmpfile();
  ASSERT_TRUE(err);
  EXPECT_EQ(answerCommandLine(parse({"--version"}), full, err), 1);
  EXPECT_NE(contents(err).find("cannot write"), std::string::npos);
  std::fclose(full);
  std::fclose(err);
}

// A plain TEST, outside the fixture, so nothing switches to English first; it chooses the source
// language itself and does not depend on which test ran before.
TEST(CommandLineSourceTest, ErrorsAndHelpSpeakPortugueseWithoutACatalogue) {
  ASSERT_TRUE(useLanguage(kSourceLanguage));
  EXPECT_EQ(errorText(parse({"--frobnicate"})), "opção desconhecida '--frobnicate'");
  // Searching backwards from position 0 can match only there, so this asks whether the help starts
  // with the text: 0 if it does, npos otherwise.
  EXPECT_EQ(helpText().rfind("Uso: velorim", 0), 0u);
}

}  // namespace
}  // namespace velorim::game

/*
 * Runs short scripts through runScript and checks the outcome, the printed output and the exact
 * error text. Most tests go through the helper run, which names each script t.scn, so messages
 * begin with that name and the line number. Tests that need another script name or output stream
 * call runScript themselves. The scripts also act as probes of the game: a script stops at its
 * first failing line, so Passed means that all its expect lines held.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <streambuf>

#include "sim/runner.h"
#include "sim/script_source.h"

namespace velorim::sim {
namespace {

struct SimRun {
  Outcome outcome;
  std::string out, err;
};

// The view keeps NUL bytes only when the caller passes a std::string; a plain literal would end at
// the first one. Options left out means the default seed and separator.
SimRun run(std::string_view script, Options options = {}) {
  std::ostringstream out, err;
  Outcome o = runScript(script, "t.scn", options, out, err);
  return {o, out.str(), err.str()};
}

TEST(Runner, FailedExpectReportsFileLineAndBothSides) {
  SimRun r = run("# comment\n\nexpect Form3.Shown == False\n");
  EXPECT_EQ(r.outcome, Outcome::ExpectFailed);
  EXPECT_EQ(r.err, "t.scn:3: expect failed: Form3.Shown == False (left=-1, right=0)\n");
}

// The cases cover unknown names, windows that are not open, values out of range and malformed
// literals. Some limits apply to a total: 60000 and 60000 draws are each allowed, but together
// they pass 100000. Likewise "ab"*1048577 would make 2097154 bytes, over the 1048576 allowed.
TEST(Runner, ScriptsThatCannotRunExitWithAReason) {
  // One byte over the limit, the shortest line that must be refused.
  const std::string longLine(kMaxLineLength + 1, 'x');
  const struct {
    // A std::string so that a script can hold a NUL. The last case gives its length, 13, as two
    // line breaks, "click", the NUL and "Form3": 2 + 5 + 1 + 5.
    std::string script;
    const char* message;
  } cases[] = {
      {"frobnicate\n", "t.scn:1: unknown command 'frobnicate'\n"},
      {"expect Nonsense == 1\n", "t.scn:1: unknown name 'Nonsense'\n"},
      {"expect Label24.BackColor == LampOk\n", "t.scn:1: the cockpit (Form1) is not open\n"},
      {"click Form3.Command1\nexpect Label24.Colour == 1\n",
       "t.scn:2: unknown property 'Colour' of Label24\n"},
      {"click Form3.Command1\nset Energy 40000\n",
       "t.scn:2: value 40000 is out of range for Energy\n"},
      {"set EnergyDrain 256\n", "t.scn:1: value 256 is out of range for EnergyDrain\n"},
      {"set EnergyDrain -1\n", "t.scn:1: value -1 is out of range for EnergyDrain\n"},
      {"expect \"abc == 1\n", "t.scn:1: string without closing quote\n"},
      {"wait -5\n", "t.scn:1: a wait must be a whole number in 0..86400000, not '-5'\n"},
      {"wait 86400001\n",
       "t.scn:1: a wait must be a whole number in 0..86400000, not '86400001'\n"},
      {"press 32 100001\n", "t.scn:1: a count must be a whole number in 0..100000, not '100001'\n"},
      {"click Form3.Command1\nfire Timer4 946080000\n",
       "t.scn:2: a count must be a whole number in 0..100000, not '946080000'\n"},
      {"draw 1*100001\n",
       "t.scn:1: a repetition must be a whole number in 1..100000, not '100001'\n"},
      {"draw 1*60000 2*60000\n", "t.scn:1: more than 100000 draws on one line\n"},
      {"set StatusDigital \"ab\"*1048577\n",
       "t.scn:1: a repeated string longer than 1048576 bytes\n"},
      {"set StatusDigital \"ab\"*x\n",
       "t.scn:1: a string's repetition is *N with N a whole number, not '*x'\n"},
      {"click Form2.Command3\n", "t.scn:1: the control panel (Form2) is not open\n"},
      {"click Form3.Nothing\n", "t.scn:1: unknown control 'Nothing' of Form3\n"},
      {"expect Label12(9).Visible == True\n", "t.scn:1: the cockpit (Form1) is not open\n"},
      {"expect 1 == \"1\"\n", "t.scn:1: cannot compare a text with a number\n"},
      {"expect 1 =< 1\n", "t.scn:1: unknown operator '=<'\n"},
      {"rnd 1.5\n", "t.scn:1: rnd takes reals in [0, 1), not '1.5'\n"},
      {"rnd -0.5\n", "t.scn:1: rnd takes reals in [0, 1), not '-0.5'\n"},
      // Below 1 as a double, but 1 once the game holds it as a single.
      {"rnd 0.99999999\n", "t.scn:1: rnd takes reals in [0, 1), not '0.99999999'\n"},
      {"set SolarLevel +-5\n", "t.scn:1: bad value '+-5'\n"},
      {"expect +-5 == -5\n", "t.scn:1: bad name '+-5'\n"},
      {"set StatusDigital 5\n", "t.scn:1: StatusDigital needs a text in double quotes\n"},
      {"wait 1 2\n", "t.scn:1: wrong number of arguments for wait (wait MS)\n"},
      {longLine, "t.scn:1: line longer than 1048576 bytes\n"},
      {std::string("\n\nclick\0Form3", 13), "t.scn:3: NUL byte in script\n"},
  };
  for (const auto& c : cases) {
    SimRun r = run(c.script);
    // Cut to 80 characters because the longest script is over a million bytes and would flood a
    // failure report.
    EXPECT_EQ(r.outcome, Outcome::ScriptError) << c.script.substr(0, 80);
    // The whole text is compared, so a second message after the first would fail too.
    EXPECT_EQ(r.err, c.message) << c.script.substr(0, 80);
  }
}

// What a terminal shows of a message is what the script said, never an
// escape sequence it acts on; long words are cut.
TEST(Runner, MessagesEscapeWhatATerminalWouldActOnAndCutLongWords) {
  // Bytes that would act on the terminal are expected as \x and two upper-case hex digits, while
  // printable UTF-8 such as "ação" passes unchanged. The word of 100 letters keeps 64 and gains an
  // ellipsis. In the last case the left side quotes the script's own \x1b as typed, and the right
  // side shows the resulting byte as \x1B.
  const struct {
    std::string script;
    std::string message;
  } cases[] = {
      {"\x1b[2Jclear\n", "t.scn:1: unknown command '\\x1B[2Jclear'\n"},
      {"a\x07\x9b\xff\n", "t.scn:1: unknown command 'a\\x07\\x9B\\xFF'\n"},
      // A C1 control and a right-to-left override, both valid UTF-8.
      {"b\xc2\x9b\xe2\x80\xae\n", "t.scn:1: unknown command 'b\\xC2\\x9B\\xE2\\x80\\xAE'\n"},
      {"ação\n", "t.scn:1: unknown command 'ação'\n"},
      {std::string(100, 'w') + "\n", "t.scn:1: unknown command '" + std::string(64, 'w') + "…'\n"},
      {"click Form3.Command1\nexpect Label11.Caption == \"a\\x1bb\"\n",
       "t.scn:2: expect failed: Label11.Caption == \"a\\x1bb\" (left=\"Cordão umbilical ativado e "
       "funcional\", right=\"a\\x1Bb\")\n"},
  };
  for (const auto& c : cases) {
    SimRun r = run(c.script);
    // Only Passed is ruled out, because the table mixes unknown commands with an expect that
    // fails.
    EXPECT_NE(r.outcome, Outcome::Passed);
    EXPECT_EQ(r.err, c.message);
  }
  // The script's name is escaped like its words. The helper run fixes the name, so runScript is
  // called directly.
  Options o;
  std::ostringstream out, err;
  runScript("frobnicate\n",
            "bad\x1b]0;name\x07"
            ".scn",
            o, out, err);
  EXPECT_EQ(err.str(), "bad\\x1B]0;name\\x07.scn:1: unknown command 'frobnicate'\n");
}

TEST(Runner, AByteOrderMarkOpensAScript) {
  SimRun r =
      run("\xEF\xBB\xBF# written by an editor that marks UTF-8\nexpect Form3.Shown == True\n");
  EXPECT_EQ(r.outcome, Outcome::Passed) << r.err;
  // Only at the very start.
  SimRun later =
      run("# first\n\xEF\xBB\xBF"
          "expect Form3.Shown == True\n");
  EXPECT_EQ(later.outcome, Outcome::ScriptError);
}

// One script walks through the forms an operand can take. The three colour lines write the same
// value as C hex, Basic hex and a named constant. With ScaleMode 3 the width changes unit, 3450 /
// 15 = 230. The operator ~= accepts a difference of 0.00000001. Repeating "\xC3\xA7" twice yields
// two whole letters, since the escapes are decoded into bytes that together form "ç".
TEST(Runner, OperandsAndLiterals) {
  SimRun r =
      run("click Form3.Command1\n"
          "expect Label24.BackColor == 0x00C0FFC0\n"
          "expect Label24.BackColor == &H00C0FFC0&\n"
          "expect Label24.BackColor == LampOk\n"
          "expect Check1.Value == 1\n"
          "expect Time == 0\n"
          "wait 1500\n"
          "expect Time == 1500\n"
          "expect SolarLevel == 0\n"
          "set SolarLevel 92.5\n"
          "expect SolarLevel ~= 92.50000001\n"
          "set SolarLevel +5\n"
          "expect SolarLevel == 5\n"
          "expect Label12(5).Visible == True\n"
          "expect Picture1.ScaleMode == 1\n"
          "expect Picture1.ScaleWidth == 3450\n"
          "set Picture1.ScaleMode 3\n"
          "expect Picture1.ScaleWidth == 230\n"
          "expect Picture1.ScaleHeight == 141\n"
          "expect Image6.Width == 147\n"
          "set Stars(100).VX -0.25\n"
          "expect Stars(100).VX == -0.25\n"
          "set StatusDigital \"ab\"*3\n"
          "expect StatusDigital == \"ababab\"\n"
          "set StatusDigital \"\\xC3\\xA7\"*2\n"
          "expect StatusDigital == \"çç\"\n"
          "print Label11.Caption\n"
          "print Energy > 3999\n"
          "print \"tab\\there\\x01\"\n");
  EXPECT_EQ(r.outcome, Outcome::Passed) << r.err;
  // Printed texts come back in quotes with tab and control bytes escaped again, and a comparison
  // prints as True.
  EXPECT_EQ(r.out, "\"Cordão umbilical ativado e funcional\"\nTrue\n\"tab\\there\\x01\"\n");
}

// "Sai do jogo" closes every window but leaves the run's variables and chance
// to the script, as a setup step rather than an input.
TEST(Runner, AfterTheProgramEndsAScriptStillSetsVariablesButNoWindow) {
  SimRun ended =
      run("click Form3.Command2\n"
          "set Energy 123\nexpect Energy == 123\n"
          "set Stars(3).X 7\nexpect Stars(3).X == 7\n"
          "draw 5\nrnd 0.5\n"
          "set Form3.Shown True\n");
  EXPECT_EQ(ended.outcome, Outcome::ScriptError);
  EXPECT_EQ(ended.err, "t.scn:8: window Form3 is not open\n");
}

// Star seeding reads raw uniforms (three a star) on a navigation tick, which
// then draws 1..88 for the solar activity; the radar's spawn draws 1..70 and
// then 1..1020: a 15 brings a meteor in at 1880 + the second draw.
TEST(Runner, DrawAndRndQueuesAreSeparateAndSeedsRepeat) {
  // Common setup for the three runs below, which differ in what they queue and in the order the
  // timers fire.
  const std::string lostEarth =
      "click Form3.Command1\nclick Command8\n"
      "set ForwardSpeed 29800\nset Image6.Left -3710\nfire Timer3\n"
      "set SSRibbon1.Enabled True\nclick SSRibbon1\n";
  // Draws queued before reals, the reals read first: the star takes the
  // reals, the solar activity and the radar the draws.
  SimRun drawsFirst = run(lostEarth +
                          "draw 1 15 520\nrnd 0.5 0.25 0.5\nfire Timer3\n"
                          "expect Stars(0).X == 115\nexpect Stars(0).Y == 35.25\n"
                          "expect MeteorState != 3\nfire Timer1\n"
                          "expect MeteorState == 3\nexpect MeteorX == 2400\n");
  // Timer3 gives the star its three reals, X = 0.5 * 230 = 115 and Y = 0.25 * 141 = 35.25, and the
  // solar activity the draw 1. That leaves 15 and 520 for Timer1, so the meteor stands at 1880 +
  // 520 = 2400.
  EXPECT_EQ(drawsFirst.outcome, Outcome::Passed) << drawsFirst.err;
  // Reals queued before draws, the draws taken first.
  SimRun realsFirst = run(lostEarth +
                          "rnd 0.5 0.25 0.5\ndraw 15 520\nfire Timer1\n"
                          "expect MeteorState == 3\nexpect MeteorX == 2400\n"
                          "fire Timer3\nexpect Stars(0).X == 115\nexpect Stars(0).Y == 35.25\n");
  // Timer1 fires first here and must pass over the three waiting reals. The solar activity then
  // finds no queued draw and takes its number from the generator.
  EXPECT_EQ(realsFirst.outcome, Outcome::Passed) << realsFirst.err;
  // A queued real that a draw took would make the radar's 1..70 a 15 here.
  SimRun drawFromGenerator = run(lostEarth +
                                 "rnd 0.2\nfire Timer1\nexpect MeteorState != 3\n"
                                 "fire Timer3\nexpect Stars(0).X == 46\n");
  // Scaled to 1..70, 0.2 gives 14 + 1 = 15, which would bring the meteor in. The star's X of 0.2 *
  // 230 = 46 shows that the real was still waiting. The check on MeteorState also relies on the
  // default seed not drawing a 15 itself.
  EXPECT_EQ(drawFromGenerator.outcome, Outcome::Passed) << drawFromGenerator.err;

  // With nothing queued the seed decides: the same seed gives the same game,
  // another seed another game.
  const std::string freeRun =
      "click Form3.Command1\nclick Command8\nset SSRibbon1.Enabled True\nclick SSRibbon1\n"
      "wait 100000\nexpect Form1.Shown == True\ndump\n";
  Options five, six;
  five.seed = 5;
  six.seed = 6;
  SimRun one = run(freeRun, five), two = run(freeRun, five), other = run(freeRun, six);
  // An ASSERT, because two runs that failed the same way could also print equal output and make
  // the comparison below meaningless. Passing also means the cockpit was still open after 100
  // seconds, so the dump shows a flight under way.
  ASSERT_EQ(one.outcome, Outcome::Passed) << one.err;
  EXPECT_EQ(one.out, two.out);
  EXPECT_NE(one.out, other.out);
}

// The energy-use readout shows a tenth of two ticks' drain, 2.5 here, with
// the regional decimal separator.
TEST(Runner, DecimalSeparatorOptionReachesTheGame) {
  for (char separator : {',', '.'}) {
    Options o;
    o.decimalSeparator = separator;
    SimRun r =
        run("click Form3.Command1\nclick Command8\nset EnergyDrain 25\nfire Timer4 2\n"
            "print Label17.Caption\n",
            o);
    EXPECT_EQ(r.outcome, Outcome::Passed) << r.err;
    // Starting from a std::string matters: adding a char to a plain literal would move the pointer
    // instead of appending.
    EXPECT_EQ(r.out, std::string("\"2") + separator + "5\"\n");
  }
}

// An output that refuses what print and dump write.
class Refusing : public std::streambuf {
  // The buffer never sets up a put area, so each write ends up here. Returning eof reports
  // failure, and the stream then sets its badbit.
  int overflow(int) override { return traits_type::eof(); }
};

TEST(Runner, OutputThatCannotBeWrittenStopsTheScript) {
  for (const char* command : {"print 1\n", "dump\n"}) {
    // A new buffer and stream for each command, since badbit stays set once a write has failed.
    Refusing buffer;
    std::ostream out(&buffer);
    std::ostringstream err;
    Options o;
    EXPECT_EQ(runScript(std::string("# x\n") + command, "t.scn", o, out, err),
              Outcome::ScriptError);
    // rfind with position 0 matches only at the start, which leaves the rest of the message open.
    EXPECT_EQ(err.str().rfind("t.scn:2: cannot write the output", 0), 0u) << err.str();
  }
}

TEST(Runner, ArbitraryBytesNeverCrash) {
  std::string junk;
  // 7919 is odd, so the first 256 steps give each byte value once, NUL and line break included.
  // The largest product, 1999 * 7919, still fits in an int, and the bytes are the same on each
  // run.
  for (int i = 0; i < 2000; ++i) junk += static_cast<char>((i * 7919) % 256);
  SimRun r = run(junk);
  EXPECT_NE(r.outcome, Outcome::Passed);
  // The explicit length of 11 keeps the NUL and what follows it; without it the script would be
  // just "click".
  SimRun nul = run(std::string("click\0Form3", 11));
  EXPECT_EQ(nul.outcome, Outcome::ScriptError);
}

}  // namespace
}  // namespace velorim::sim

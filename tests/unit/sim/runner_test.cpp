#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "runner.h"

namespace velorim::sim {
namespace {

struct SimRun {
  Outcome outcome;
  std::string out, err;
};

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

TEST(Runner, ScriptsThatCannotRunExitWithAReason) {
  const struct {
    const char* script;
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
      {"wait -5\n", "t.scn:1: a wait must be a whole number in 0..1099511627776, not '-5'\n"},
      {"click Form2.Command3\n", "t.scn:1: the control panel (Form2) is not open\n"},
      {"click Form3.Nothing\n", "t.scn:1: unknown control 'Nothing' of Form3\n"},
      {"expect Label12(9).Visible == True\n", "t.scn:1: the cockpit (Form1) is not open\n"},
      {"expect 1 == \"1\"\n", "t.scn:1: cannot compare a text with a number\n"},
      {"rnd 1.5\n", "t.scn:1: rnd takes reals in [0, 1), not '1.5'\n"},
      {"set StatusDigital 5\n", "t.scn:1: StatusDigital needs a text in double quotes\n"},
  };
  for (const auto& c : cases) {
    SimRun r = run(c.script);
    EXPECT_EQ(r.outcome, Outcome::ScriptError) << c.script;
    EXPECT_EQ(r.err, c.message) << c.script;
  }
}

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
          "expect Label12(5).Visible == True\n"
          "expect Picture1.ScaleMode == 1\n"
          "expect Picture1.ScaleWidth == 3450\n"
          "set Picture1.ScaleMode 3\n"
          "expect Picture1.ScaleWidth == 230\n"
          "expect Picture1.ScaleHeight == 141\n"
          "expect Image6.Width == 147\n"
          "set Stars(100).VX -0.25\n"
          "expect Stars(100).VX == -0.25\n"
          "print Label11.Caption\n"
          "print Energy > 3999\n");
  EXPECT_EQ(r.outcome, Outcome::Passed) << r.err;
  EXPECT_EQ(r.out, "\"Cordão umbilical ativado e funcional\"\nTrue\n");
}

TEST(Runner, DrawAndRndQueuesAreSeparateAndSeedsRepeat) {
  Options a;
  a.seed = 5;
  SimRun one = run("click Form3.Command1\nwait 100000\ndump\n", a);
  SimRun two = run("click Form3.Command1\nwait 100000\ndump\n", a);
  ASSERT_EQ(one.outcome, Outcome::Passed) << one.err;
  EXPECT_EQ(one.out, two.out);
  EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), 1);
  EXPECT_EQ(one.out.front(), '{');
}

TEST(Runner, DecimalSeparatorOptionReachesTheGame) {
  Options dot;
  dot.decimalSeparator = '.';
  SimRun r = run(
      "click Form3.Command1\nclick Command7\nclick Form2.Command2\nexpect Box.Count == 1\n", dot);
  EXPECT_EQ(r.outcome, Outcome::Passed) << r.err;
}

TEST(Runner, ArbitraryBytesNeverCrash) {
  std::string junk;
  for (int i = 0; i < 2000; ++i) junk += static_cast<char>((i * 7919) % 256);
  SimRun r = run(junk);
  EXPECT_NE(r.outcome, Outcome::Passed);
  SimRun nul = run(std::string("click\0Form3", 11));
  EXPECT_EQ(nul.outcome, Outcome::ScriptError);
}

}  // namespace
}  // namespace velorim::sim

/*
 * Drives seeded programs with short scripts, dumps their state as JSON and checks the parsed
 * result. The helper dumpAfter does the whole trip from script to parsed document, so the tests
 * work on values rather than on text. One test looks up chosen fields by JSON pointer in a table
 * of game states. The other takes the controls of freshly designed windows as the reference for
 * what the dump must list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/model/recording_platform.h"
#include "core/screens/program.h"
#include "sim/dump.h"
#include "sim/runner.h"

namespace velorim::sim {
namespace {

using Json = nlohmann::json;

// The dump of a fresh program after `script`, and after `poke` changes the
// state directly where no script can.
Json dumpAfter(const std::string& script, const std::function<void(Program::Edit&)>& poke = {}) {
  RecordingPlatform platform;
  // The seed is fixed, so a script that leaves draws to chance gives the same dump each time.
  Program program(platform, std::make_unique<SeededRandom>(1));
  program.start();
  std::ostringstream out, err;
  // EXPECT is used here because ASSERT returns without a value, which a function returning Json
  // cannot do. After a failed script the state is still dumped, so further failures may follow
  // from the first.
  EXPECT_EQ(runScriptOn(program, platform, script, "t.scn", out, err), Outcome::Passed)
      << err.str();
  // An empty std::function tests false, so states with {} as their poke skip this step.
  if (poke) {
    EXPECT_TRUE(program.runAsHandler(poke));
  }
  const std::string text = dumpJson(program, platform);
  EXPECT_EQ(text.find('\n'), std::string::npos) << "a dump is one line";
  return Json::parse(text);  // throws on anything that is not JSON
}

// One expected value. A null expected value means the key is there and holds null, as for a window
// that is closed; a missing key fails earlier, at the contains check.
struct Field {
  const char* pointer;
  Json expected;
};

// JSON has no literal for infinity or NaN, so those states expect the strings "inf", "-inf" and
// "nan". For bytes that are not UTF-8, each bad byte becomes one U+FFFD: a, FF, b, C3 turns into
// a, U+FFFD, b, U+FFFD.
TEST(Dump, EveryStateIsOneLineOfJsonWithItsFields) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    const char* name;
    std::string script;
    std::function<void(Program::Edit&)> poke;
    std::vector<Field> fields;
  } states[] = {
      {"fresh program",
       "",
       {},
       {{"/Time", 0},
        {"/Running", true},
        {"/Vars/Energy", 0},
        {"/Vars/StatusDigital", ""},
        {"/Windows/Form1", nullptr},
        {"/Windows/Form3/Form/Visible", true},
        {"/Windows/Form3/Controls/Command1/Caption", "Inicia"},
        {"/Windows/Form3/Controls/Check1/Value", 0},
        {"/Boxes", Json::array()},
        {"/Sounds", Json::array()}}},
      {"in flight",
       "click Form3.Command1\nclick Command8\nwait 5000\n",
       {},
       {{"/Time", 5000},
        {"/Windows/Form3", nullptr},
        {"/Windows/Form1/Form/Visible", true},
        {"/Windows/Form1/Timers/Timer4/Enabled", true},
        {"/Windows/Form1/Timers/Timer4/Interval", 1000},
        {"/Windows/Form1/Controls/Label12(5)/Visible", true},
        {"/Windows/Form1/Controls/Line1/X1", 1845},
        {"/Windows/Form1/ScaleMode", 1},
        {"/Vars/Energy", 3950}}},
      {"after a death",
       "click Form3.Command1\nset Energy 0\nclick Command8\nwait 3000\n",
       {},
       {{"/Windows/Form1", nullptr},
        {"/Windows/Form3/Form/Visible", true},
        {"/Boxes/0/Text", "Você morreu por extinção das reservas de força !"},
        {"/Boxes/0/Icon", "exclamation"}}},
      {"about box open",
       "click Form3.Command1\nclick Command7\nclick Form2.Image1\nmove frmAbout.lblWeb(2)\n",
       {},
       {{"/Windows/frmAbout/Form/Visible", true},
        {"/Windows/frmAbout/Controls/lblWeb(2)/Underline", true},
        {"/Windows/frmAbout/Controls/lblWeb(1)/Underline", false},
        {"/Windows/Form2/Controls/Image1/Value", 0}}},
      {"a log with accents, quotes, tabs and line breaks",
       "click Form3.Command1\nset Text1.Text \"ação \\\"sim\\\"\\t\\\\fim\\r\\nnova\\x01\"\n",
       {},
       {{"/Windows/Form1/Controls/Text1/Caption", "ação \"sim\"\t\\fim\r\nnova\x01"}}},
      {"a caption of bytes that are not UTF-8",
       "click Form3.Command1\nset Label3.Caption \"a\\xFFb\\xC3\"\n",
       {},
       {{"/Windows/Form1/Controls/Label3/Caption",
         "a\xEF\xBF\xBD"
         "b\xEF\xBF\xBD"}}},
      {"a star speed grown past a single's range",
       "click Form3.Command1\nset Stars(0).Depth 3e38\nset HoldLeft -1\nfire Timer2 3\n",
       {},
       {{"/Stars/0/VX", "inf"}, {"/Stars/0/Depth", 3e38f}}},
      {"star coordinates that are not numbers",
       "click Form3.Command1\n",
       [&](Program::Edit& e) {
         e.vars().Stars[0].X = nan;
         e.vars().Stars[0].Y = -inf;
         e.vars().ForwardSpeed = std::numeric_limits<double>::infinity();
       },
       {{"/Stars/0/X", "nan"}, {"/Stars/0/Y", "-inf"}, {"/Vars/ForwardSpeed", "inf"}}},
  };
  for (const auto& s : states) {
    SCOPED_TRACE(s.name);
    const Json dump = dumpAfter(s.script, s.poke);
    // Checked in every state, whatever its own fields ask for.
    for (const char* key :
         {"/Time", "/Running", "/Vars", "/Stars", "/Windows", "/Boxes", "/Sounds"})
      EXPECT_TRUE(dump.contains(Json::json_pointer(key))) << key;
    // Stars has the indices 0 to 100, hence 101.
    EXPECT_EQ(dump["/Stars"_json_pointer].size(), 101u);
    // Closed windows count too, since their keys stay with null as the value.
    EXPECT_EQ(dump["/Windows"_json_pointer].size(), 4u);
    for (const Field& f : s.fields) {
      const Json::json_pointer at(f.pointer);
      // The dump is const, so operator[] cannot add a missing key and must not be given one. A
      // failure here ends the whole test, with the remaining states unchecked.
      ASSERT_TRUE(dump.contains(at)) << f.pointer;
      // Numbers compare by value across integer and floating types, so 1845 would also match
      // 1845.0.
      EXPECT_EQ(dump[at], f.expected) << f.pointer;
    }
  }
}

// Each open window lists every control it has, by designer name and index.
TEST(Dump, OpenWindowsListEveryControl) {
  // Leaves three windows open: the cockpit, Form2 and the about box.
  const Json dump = dumpAfter("click Form3.Command1\nclick Command7\nclick Form2.Image1\n");
  RecordingPlatform platform;
  Program program(platform, std::make_unique<SeededRandom>(1));
  for (Window w : kAllWindows) {
    if (w == Window::StartScreen) continue;  // closed while the cockpit is open
    SCOPED_TRACE(windowName(w));
    // For a closed window the value would be null, and looking up "Controls" in it throws, which
    // fails the test.
    const Json& controls = dump["Windows"][windowName(w)]["Controls"];
    size_t count = 0;
    const std::unique_ptr<GameWindow> design = designWindow(w);
    std::as_const(*design).forEach([&](const Control& c) {
      ++count;
      // A negative index marks a control outside any array, so its key is the bare name, as in
      // "Command1"; an array member gets its index, as in "Label12(5)".
      const std::string key =
          c.index < 0 ? c.name : std::string(c.name) + "(" + std::to_string(c.index) + ")";
      EXPECT_TRUE(controls.contains(key)) << key;
    });
    // Catches controls in the dump that the design lacks. It also catches two controls sharing one
    // key, which would leave fewer entries than were counted.
    EXPECT_EQ(controls.size(), count);
  }
}

}  // namespace
}  // namespace velorim::sim

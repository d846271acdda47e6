// The display platform the game asks Qt for: XWayland first on a Wayland desktop that
// has it, Qt's own choice everywhere else, and the player's choice always.
#include <gtest/gtest.h>

#include <QByteArray>
#include <map>
#include <string>
#include <vector>

#include "app/game/display_platform.h"

namespace {

using velorim::game::chooseDisplayPlatform;
using velorim::game::preferredDisplayPlatform;

using Env = std::map<std::string, QByteArray>;

// Runs preferredDisplayPlatform against a made-up environment, so the result doesn't depend on the
// session the tests run in. args holds just the options; it is taken by value because the program
// name is put in front.
QByteArray choose(const Env& env, std::vector<const char*> args = {}) {
  args.insert(args.begin(), "velorim");
  return preferredDisplayPlatform(
      [&env](const char* name) {
        // A missing name gives a null QByteArray and a name set to "" an empty one. Both have size
        // 0 and compare equal to "", so tests for an empty variable rely on its content, not on
        // its presence.
        const auto it = env.find(name);
        return it == env.end() ? QByteArray() : it->second;
      },
      static_cast<int>(args.size()), args.data());
}

struct Case {
  const char* what;
  Env env;
  std::vector<const char*> args;
  // The platform list in the order Qt should try it; "" means no preference, which leaves the
  // choice to Qt.
  QByteArray expected;
};

TEST(DisplayPlatform, XWaylandFirstOnlyOnAWaylandSessionWithXAndNoChoiceOfThePlayer) {
  const Env gnome = {
      {"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}};
  // The "xcb;wayland" rows need a non-empty DISPLAY plus one sign of Wayland: session type
  // "wayland" or a non-empty WAYLAND_DISPLAY. Each "" row lacks one of the two.
  const Case cases[] = {
      {"Wayland session with XWayland", gnome, {}, "xcb;wayland"},
      {"session type only",
       {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":1"}},
       {},
       "xcb;wayland"},
      {"Wayland display only",
       {{"WAYLAND_DISPLAY", "wayland-1"}, {"DISPLAY", ":1"}},
       {},
       "xcb;wayland"},
      {"X11 session", {{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":0"}}, {}, ""},
      {"no session facts but an X display", {{"DISPLAY", ":0"}}, {}, ""},
      {"Wayland without XWayland",
       {{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "w"}},
       {},
       ""},
      {"empty DISPLAY is no X server", {{"WAYLAND_DISPLAY", "w"}, {"DISPLAY", ""}}, {}, ""},
      {"empty WAYLAND_DISPLAY on a tty", {{"WAYLAND_DISPLAY", ""}, {"DISPLAY", ":0"}}, {}, ""},
      {"other session type", {{"XDG_SESSION_TYPE", "tty"}, {"DISPLAY", ":0"}}, {}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(choose(c.env, c.args), c.expected) << c.what;
}

TEST(DisplayPlatform, ThePlayersPlatformAlwaysWins) {
  Env env = {{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}};
  const std::vector<const char*> chosen[] = {
      {"-platform", "wayland"},
      {"--platform", "wayland"},
      {"-style", "fusion", "-platform", "offscreen"},
      {"-platform"},  // Qt ignores an option without its value; so does the game
  };
  for (const auto& args : chosen) EXPECT_EQ(choose(env, args), "") << args[0];
  // env still describes Wayland with XWayland, which gives "xcb;wayland" by itself, so the results
  // below come from this variable alone.
  env["QT_QPA_PLATFORM"] = "wayland";
  EXPECT_EQ(choose(env), "");
  env["QT_QPA_PLATFORM"] = "offscreen";  // how the game's tools and tests run it
  EXPECT_EQ(choose(env), "");
  env["QT_QPA_PLATFORM"] = "";  // Qt reads an empty variable as unset
  EXPECT_EQ(choose(env), "xcb;wayland");
}

TEST(DisplayPlatform, OtherOptionsAndArgumentsAreNoChoiceOfPlatform) {
  const Env env = {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}};
  // Each is followed by "x", so a missing value can't be why it doesn't count. Matching by prefix
  // would fail here, as "-platformtheme" begins with "-platform".
  for (const char* arg : {"-platformtheme", "-platformpluginpath", "platform", "-platform=xcb"})
    EXPECT_EQ(choose(env, {arg, "x"}), "xcb;wayland") << arg;
}

// Sets an environment variable (null: unsets it) for one scope.
class ScopedEnv {
 public:
  // The old state is read in the initializers, before the body overwrites it. The name is kept as
  // a pointer and must outlive the object; string literals do.
  ScopedEnv(const char* name, const char* value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    value ? (void)qputenv(name, value) : (void)qunsetenv(name);
  }
  ~ScopedEnv() { had_ ? (void)qputenv(name_, old_) : (void)qunsetenv(name_); }
  // A copy would restore the variable a second time, possibly after later changes.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  // Tells unset from set but empty, since qgetenv returns an empty array for both.
  bool had_;
  QByteArray old_;
};

TEST(DisplayPlatform, AppendsTheChoiceToTheArgumentsAndLeavesTheEnvironment) {
  // QT_QPA_PLATFORM is unset because a value inherited from the test run would count as the
  // player's choice.
  ScopedEnv display("DISPLAY", ":7"), wayland("WAYLAND_DISPLAY", "wayland-7"),
      session("XDG_SESSION_TYPE", nullptr), qpa("QT_QPA_PLATFORM", nullptr);
  char a0[] = "velorim", a1[] = "-style", a2[] = "fusion";
  char* original[] = {a0, a1, a2, nullptr};
  int argc = 3;
  char** argv = original;
  chooseDisplayPlatform(argc, argv);
  // Three arguments plus "-platform" and its value make 5. With the closing null that takes 6
  // slots, while original has 4, so argv must now point to a larger array.
  ASSERT_EQ(argc, 5);
  EXPECT_STREQ(argv[0], "velorim");
  EXPECT_STREQ(argv[1], "-style");
  EXPECT_STREQ(argv[2], "fusion");
  EXPECT_STREQ(argv[3], "-platform");
  EXPECT_STREQ(argv[4], "xcb;wayland");
  EXPECT_EQ(argv[5], nullptr);
  // Programs the game starts inherit no platform of its choosing.
  EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
}

TEST(DisplayPlatform, LeavesTheArgumentsAloneWhenThePlayerChose) {
  ScopedEnv display("DISPLAY", ":7"), wayland("WAYLAND_DISPLAY", "wayland-7"),
      qpa("QT_QPA_PLATFORM", "wayland");
  char a0[] = "velorim";
  char* original[] = {a0, nullptr};
  int argc = 1;
  char** argv = original;
  chooseDisplayPlatform(argc, argv);
  EXPECT_EQ(argc, 1);
  // Compares pointers: argv must still be the caller's own array, not a copy with equal contents.
  EXPECT_EQ(argv, original);
}

}  // namespace

// A newcomer who knows only the manual: tests/manual/newcomer.scn flies the
// first flight as "Seu primeiro voo" says, with `fly` doing in flight what the
// manual tells a player to do, and reaches a successful re-entry whatever
// chance brings: several seeds, each a different run of meteorites, random
// failures and solar activity.
#include <gtest/gtest.h>

#include <QFile>
#include <sstream>

#include "core/screens/program.h"
#include "sim/runner.h"

namespace velorim::manual {
namespace {

constexpr int kLeft = 37, kRight = 39;

void press(Program& p, int code) {
  p.dispatch(Event::keyDown(code));
  p.dispatch(Event::keyUp(code));
}

// What the player sees and does, once every tenth of a second.
class Newcomer {
 public:
  explicit Newcomer(Program& p) : p_(p) {}

  void fly(int64_t ms) {
    const int64_t end = p_.clock().now() + ms;
    while (p_.clock().now() < end && p_.cockpit() && p_.cockpit()->vars.ReentryEnded != 3) {
      p_.advanceTo(p_.clock().now() + 100);
      if (!p_.cockpit() || p_.cockpit()->vars.ReentryEnded == 3) return;
      look();
    }
  }

 private:
  void look() {
    const Cockpit& c = *p_.cockpit();
    // Lining up: once the Earth's centre has slid past the camera's left edge,
    // the five taps of the script's → are undone.
    const Control& earth = c.panel.earthImage;
    if (!linedUp_ && earth.Left + earth.Width / 2 < -300) {
      for (int i = 0; i < 5; ++i) press(p_, kLeft);
      linedUp_ = true;
      return;
    }
    // "Alerta de colisão !": push the meteorite towards the nearer side of
    // the band it falls down, as its dots on the radar show.
    if (c.panel.messageLine.Caption == "Alerta de colisão !") {
      const int key = c.vars.MeteorX < 2395 ? kRight : kLeft;
      press(p_, key);
      ++(key == kRight ? rights_ : lefts_);
      quiet_ = 0;
      return;
    }
    // Gone by: the taps undone with the opposite arrows, one a look.
    if (++quiet_ > 10 && (rights_ || lefts_)) {
      if (rights_) {
        press(p_, kLeft);
        --rights_;
      } else {
        press(p_, kRight);
        --lefts_;
      }
      return;
    }
    // The Baterias bar half empty: a few clicks of QC.
    if (c.vars.Energy < 2000 && c.panel.fuelBurnButton.Enabled)
      for (int i = 0; i < 10; ++i) p_.dispatch(Event::click(Window::Cockpit, "Command17"));
    // After a breach: the air compressor.
    if (c.panel.airCompressorButton.Enabled)
      p_.dispatch(Event::click(Window::Cockpit, "Command12"));
  }

  Program& p_;
  int rights_ = 0, lefts_ = 0;
  int quiet_ = 0;
  bool linedUp_ = false;
};

// manual: newcomer.success
TEST(ManualNewcomer, TheFirstFlightAsTheManualSaysReachesASuccessfulReentry) {
  QFile f(QStringLiteral(VELORIM_SOURCE_DIR "/tests/manual/newcomer.scn"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const std::string script = f.readAll().toStdString();
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::ostringstream out, err;
    const auto outcome =
        sim::runScript(script, "newcomer.scn", sim::Options{seed, ','}, out, err,
                       [](Program& p, std::string_view command, std::string_view rest) {
                         if (command != "fly") return false;
                         Newcomer(p).fly(std::stoll(std::string(rest)));
                         return true;
                       });
    EXPECT_EQ(outcome, sim::Outcome::Passed) << err.str() << out.str();
  }
}

}  // namespace
}  // namespace velorim::manual

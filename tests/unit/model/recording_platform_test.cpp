// The platform wrappers: the recording passes every request on to the
// platform it wraps and keeps a copy; alone, it answers everything itself.
// The answering wrapper closes boxes at once and passes the rest on.
#include "core/model/recording_platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velorim {
namespace {

// A platform that notes every call it gets, in order.
class Probe final : public Platform {
 public:
  void messageBox(std::string_view, std::string_view text, BoxIcon) override {
    calls.push_back("box " + std::string(text));
  }
  void playSound(std::string_view name) override { calls.push_back("sound " + std::string(name)); }
  void focus(FocusTarget t) override {
    calls.push_back(t == FocusTarget::View ? "focus view" : "focus window");
  }
  void setScreenPointer(ScreenPointer p) override {
    calls.push_back(p == ScreenPointer::Hourglass ? "hourglass" : "arrow");
  }
  int openAddress(std::string_view address) override {
    calls.push_back("open " + std::string(address));
    return 31;
  }
  ScreenSize screenSize() const override { return {1234, 567}; }
  std::vector<std::string> calls;
};

// Every request a game can make, once.
void askEverything(Platform& p, int& opened) {
  p.messageBox("Velorim", "Fim", BoxIcon::Exclamation);
  p.playSound("qm-jato");
  p.focus(FocusTarget::View);
  p.setScreenPointer(ScreenPointer::Hourglass);
  opened = p.openAddress("https://example.org/");
}

void expectRecorded(const RecordingPlatform& r) {
  ASSERT_EQ(r.boxes.size(), 1u);
  EXPECT_EQ(r.boxes[0].title, "Velorim");
  EXPECT_EQ(r.boxes[0].text, "Fim");
  EXPECT_EQ(r.boxes[0].icon, BoxIcon::Exclamation);
  EXPECT_EQ(r.sounds, std::vector<std::string>{"qm-jato"});
  EXPECT_EQ(r.focusRequests, std::vector<FocusTarget>{FocusTarget::View});
  EXPECT_EQ(r.pointer, ScreenPointer::Hourglass);
  EXPECT_EQ(r.openedAddresses, std::vector<std::string>{"https://example.org/"});
}

TEST(RecordingPlatform, RecordsAndPassesEveryRequestOn) {
  Probe inner;
  RecordingPlatform r(&inner);
  int opened = 0;
  askEverything(r, opened);
  expectRecorded(r);
  EXPECT_EQ(inner.calls, (std::vector<std::string>{"box Fim", "sound qm-jato", "focus view",
                                                   "hourglass", "open https://example.org/"}));
  EXPECT_EQ(opened, 31);  // the inner platform's answer
  EXPECT_EQ(r.screenSize().width, 1234);
  // A script's screen size replaces the inner platform's.
  r.ownScreen = true;
  r.screen = {9000, 8000};
  EXPECT_EQ(r.screenSize().width, 9000);
  EXPECT_EQ(r.screenSize().height, 8000);
}

TEST(RecordingPlatform, AloneAnswersEverythingItself) {
  RecordingPlatform r;
  int opened = 0;
  askEverything(r, opened);
  expectRecorded(r);
  EXPECT_EQ(opened, 42);
  r.openResult = 2;
  EXPECT_EQ(r.openAddress("mailto:x@example.org"), 2);
  r.screen = {100, 200};
  EXPECT_EQ(r.screenSize().width, 100);
}

TEST(AnsweringPlatform, ClosesBoxesAndOpensNothingButPassesTheRestOn) {
  Probe inner;
  AnsweringPlatform a(inner);
  RecordingPlatform r(&a);
  int opened = 0;
  askEverything(r, opened);
  expectRecorded(r);
  EXPECT_EQ(inner.calls, (std::vector<std::string>{"sound qm-jato", "focus view", "hourglass"}));
  EXPECT_GT(opened, 32);  // success, without the desktop
  EXPECT_EQ(r.screenSize().height, 567);
}

}  // namespace
}  // namespace velorim

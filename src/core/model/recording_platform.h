#pragma once
// A platform that answers every box with OK and remembers what the game asked
// for: the scenario runner's and the tests' window on the game.
#include <string>
#include <vector>

#include "model/platform.h"

namespace velorim {

struct RecordedBox {
  std::string title, text;
  BoxIcon icon = BoxIcon::None;
};

class RecordingPlatform : public Platform {
 public:
  void messageBox(std::string_view title, std::string_view text, BoxIcon icon) override {
    boxes.push_back({std::string(title), std::string(text), icon});
  }
  void playSound(std::string_view name) override { sounds.emplace_back(name); }
  void focus(FocusTarget target) override { focusRequests.push_back(target); }
  void setScreenPointer(ScreenPointer p) override { pointer = p; }
  int openAddress(std::string_view address) override {
    openedAddresses.emplace_back(address);
    return openResult;
  }
  ScreenSize screenSize() const override { return screen; }

  std::vector<RecordedBox> boxes;
  std::vector<std::string> sounds;
  std::vector<FocusTarget> focusRequests;
  std::vector<std::string> openedAddresses;
  ScreenPointer pointer = ScreenPointer::Default;
  ScreenSize screen;
  int openResult = 42;
};

const char* boxIconName(BoxIcon icon);

}  // namespace velorim

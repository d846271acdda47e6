#pragma once
// Wrappers around a platform, for tools and tests: one remembers what the game
// asked for, one answers every box at once.
#include <string>
#include <vector>

#include "core/model/platform.h"

namespace velorim {

struct RecordedBox {
  std::string title, text;
  BoxIcon icon = BoxIcon::None;
};

// Remembers what the game asked of the machine (boxes, sounds, focus, the
// pointer, addresses) and passes each request on to an inner platform. With
// no inner platform it stands alone: every box is answered at once with OK,
// every address "opens" with openResult and the screen is `screen` (the
// scenario runner, the core's tests).
class RecordingPlatform : public Platform {
 public:
  explicit RecordingPlatform(Platform* inner = nullptr) : inner_(inner) {}

  void messageBox(std::string_view title, std::string_view text, BoxIcon icon) override;
  void playSound(std::string_view name) override;
  void focus(FocusTarget target) override;
  void setScreenPointer(ScreenPointer p) override;
  int openAddress(std::string_view address) override;
  ScreenSize screenSize() const override;

  std::vector<RecordedBox> boxes;
  std::vector<std::string> sounds;
  std::vector<FocusTarget> focusRequests;
  std::vector<std::string> openedAddresses;
  ScreenPointer pointer = ScreenPointer::Default;
  // The screen the game sees when there is no inner platform, or when
  // `ownScreen` is set (a script that sets the screen size through real windows).
  ScreenSize screen;
  bool ownScreen = false;
  int openResult = 42;  // what openAddress returns with no inner platform

 private:
  Platform* inner_;
};

// Answers every box at once with OK and opens no address (reporting success),
// and passes everything else on: the game through real windows with nobody to
// close its boxes (velorim-shot, benchmarks, the monkey's quick episodes).
class AnsweringPlatform : public Platform {
 public:
  explicit AnsweringPlatform(Platform& inner) : inner_(inner) {}

  void messageBox(std::string_view, std::string_view, BoxIcon) override {}
  void playSound(std::string_view name) override { inner_.playSound(name); }
  void focus(FocusTarget target) override { inner_.focus(target); }
  void setScreenPointer(ScreenPointer p) override { inner_.setScreenPointer(p); }
  int openAddress(std::string_view) override { return kOpened; }
  ScreenSize screenSize() const override { return inner_.screenSize(); }

  static constexpr int kOpened = 42;  // above 32: success

 private:
  Platform& inner_;
};

const char* boxIconName(BoxIcon icon);

}  // namespace velorim

#pragma once
// The core's Platform done with Qt.
#include <memory>
#include <string_view>

#include "core/model/platform.h"

namespace velorim::audio {
class SoundPlayer;
}

namespace velorim::game {

class GameShell;
struct ShellOptions;

// The machine services the core asks for, done with Qt: real boxes, sounds,
// focus, the pointer and the desktop's links. Tools and tests that want a
// record of them, or boxes answered at once, get wrappers around it.
class QtPlatform : public Platform {
 public:
  QtPlatform(GameShell& shell, const ShellOptions& options);
  ~QtPlatform() override;
  void messageBox(std::string_view title, std::string_view text, BoxIcon icon) override;
  void playSound(std::string_view name) override;
  void focus(FocusTarget target) override;
  void setScreenPointer(ScreenPointer p) override;
  int openAddress(std::string_view address) override;
  ScreenSize screenSize() const override;
  // Opens the sound output (on its own thread), once; without sound, nothing.
  void startSound();
  // The sound that is playing holds while the game (or its replay) is paused.
  void holdSound(bool hold);

 private:
  GameShell& shell_;
  bool sound_;
  std::unique_ptr<audio::SoundPlayer> player_;
};

}  // namespace velorim::game

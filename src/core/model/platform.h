#pragma once
// What the game needs from the machine it runs on. The Qt game, the scenario
// runner and the tests each provide one.
#include <string>
#include <string_view>

namespace velorim {

enum class BoxIcon { None, Critical, Question, Exclamation };
enum class FocusTarget { View, CockpitWindow };
enum class ScreenPointer { Default, Hourglass };

struct ScreenSize {
  double width = 28800;  // twips
  double height = 16200;
};

class Platform {
 public:
  virtual ~Platform() = default;
  // A modal box with one OK button; returns when the player has closed it.
  virtual void messageBox(std::string_view title, std::string_view text, BoxIcon icon) = 0;
  // Starts a named sound and returns at once; an unknown name plays nothing.
  virtual void playSound(std::string_view name) = 0;
  // Moves the keyboard focus; the game has already checked that it may.
  virtual void focus(FocusTarget target) = 0;
  virtual void setScreenPointer(ScreenPointer pointer) = 0;
  // Asks the desktop to open an address; above 32 means success.
  virtual int openAddress(std::string_view address) = 0;
  virtual ScreenSize screenSize() const = 0;
};

}  // namespace velorim

#include "core/model/recording_platform.h"

namespace velorim {

// Each request is written down before it is passed on: a box that is up
// (modal, it returns only once closed) is already in the record.

void RecordingPlatform::messageBox(std::string_view title, std::string_view text, BoxIcon icon) {
  boxes.push_back({std::string(title), std::string(text), icon});
  if (inner_) inner_->messageBox(title, text, icon);
}

void RecordingPlatform::playSound(std::string_view name) {
  sounds.emplace_back(name);
  if (inner_) inner_->playSound(name);
}

void RecordingPlatform::focus(FocusTarget target) {
  focusRequests.push_back(target);
  if (inner_) inner_->focus(target);
}

void RecordingPlatform::setScreenPointer(ScreenPointer p) {
  pointer = p;
  if (inner_) inner_->setScreenPointer(p);
}

int RecordingPlatform::openAddress(std::string_view address) {
  openedAddresses.emplace_back(address);
  return inner_ ? inner_->openAddress(address) : openResult;
}

ScreenSize RecordingPlatform::screenSize() const {
  return inner_ && !ownScreen ? inner_->screenSize() : screen;
}

const char* boxIconName(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Critical:
      return "critical";
    case BoxIcon::Question:
      return "question";
    case BoxIcon::Exclamation:
      return "exclamation";
    case BoxIcon::None:
      break;
  }
  return "none";
}

}  // namespace velorim

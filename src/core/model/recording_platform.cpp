#include "model/recording_platform.h"

namespace velorim {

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

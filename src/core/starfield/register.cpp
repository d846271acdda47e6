#include "screens/program.h"

namespace velorim {

void registerStarfieldHandlers(CockpitHandlers& /*h*/) {}

}  // namespace velorim

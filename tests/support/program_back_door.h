#pragma once
// The one way to change the game outside every handler, as a faulty front end
// would: for the tests that prove the replay check notices such a change.
#include "core/screens/program.h"

namespace velorim {

struct ProgramBackDoor {
  static CockpitVars& vars(Program& program) { return program.vars_; }
};

}  // namespace velorim

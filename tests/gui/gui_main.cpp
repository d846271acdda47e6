// The GUI tests share one application on the offscreen display platform.
#include <gtest/gtest.h>

#include <string_view>

#include "support/headless.h"

int main(int argc, char** argv) {
  // "Reproduzir" starts the running program with --replay; in a test that program is this
  // one, which must not run every test again (and click "Reproduzir" again).
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "--replay") return 2;
  // Test discovery runs this binary without the test environment.
  velorim::support::HeadlessApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

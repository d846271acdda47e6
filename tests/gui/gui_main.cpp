// The GUI tests share one application on the offscreen platform.
#include <gtest/gtest.h>

#include "headless.h"

int main(int argc, char** argv) {
  // Test discovery runs this binary without the test environment.
  velorim::support::HeadlessApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// The manual's tests share one application on the offscreen display platform.
#include <gtest/gtest.h>

#include "support/headless.h"

int main(int argc, char** argv) {
  velorim::support::HeadlessApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// The GUI tests share one application on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "game_config.h"

int main(int argc, char** argv) {
  // Test discovery runs this binary without the test environment.
  velorim::game::useOffscreenUnlessSet();
  QApplication app(argc, argv);
  velorim::game::setUpApplication();
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// The one entry point stays usable whatever a handler throws.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "core/model/recording_platform.h"
#include "core/screens/program.h"

namespace velorim {
namespace {

TEST(Dispatcher, AnUnexpectedExceptionPassesOnAndLeavesTheDispatcherFree) {
  RecordingPlatform platform;
  Program program(platform, std::make_unique<SeededRandom>(1));
  program.start();
  EXPECT_THROW(program.runAsHandler([] { throw std::runtime_error("a fault"); }),
               std::runtime_error);
  EXPECT_FALSE(program.busy());
  bool ran = false;
  EXPECT_TRUE(program.runAsHandler([&] { ran = true; }));
  EXPECT_TRUE(ran);
  EXPECT_TRUE(program.dispatch(Event::click(Window::StartScreen, "Command1")));
  EXPECT_TRUE(program.cockpit != nullptr);
}

}  // namespace
}  // namespace velorim

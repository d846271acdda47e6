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
  EXPECT_TRUE(program.cockpit() != nullptr);
}

// A tool's edit sets the game up outside any handler: never while one runs, never
// with input taken meanwhile, and still once the program has ended.
TEST(Dispatcher, AnEditNeverOverlapsAHandlerAndOutlivesTheGame) {
  RecordingPlatform platform;
  Program program(platform, std::make_unique<SeededRandom>(1));
  program.start();
  bool editedInsideHandler = true;
  EXPECT_TRUE(program.runAsHandler([&] { editedInsideHandler = program.edit([] {}); }));
  EXPECT_FALSE(editedInsideHandler);
  bool inputInsideEdit = true;
  EXPECT_TRUE(program.edit([&] {
    inputInsideEdit = program.dispatch(Event::click(Window::StartScreen, "Command1")) ||
                      program.runAsHandler([] {});
  }));
  EXPECT_FALSE(inputInsideEdit);
  EXPECT_FALSE(program.busy());

  EXPECT_TRUE(program.dispatch(Event::click(Window::StartScreen, "Command2")));  // "Sai do jogo"
  ASSERT_FALSE(program.running());
  EXPECT_FALSE(program.runAsHandler([](Program::Edit& e) { e.vars().Energy = 1; }));
  EXPECT_TRUE(program.edit([](Program::Edit& e) { e.vars().Energy = 2; }));
  EXPECT_EQ(program.vars().Energy, 2);
}

}  // namespace
}  // namespace velorim

#include <gtest/gtest.h>

#include "core/model/recording_platform.h"
#include "core/screens/program.h"

namespace velorim {
namespace {

// A game whose Earth has just been lost and whose star field is seeded.
struct StarGame {
  RecordingPlatform platform;
  Program program{platform, std::make_unique<SeededRandom>(7)};

  StarGame() {
    program.start();
    program.dispatch(Event::click(Window::StartScreen, "Command1"));
    program.dispatch(Event::click(Window::Cockpit, "Command8"));
    program.runAsHandler([](Program::Edit& e) {
      e.vars().ForwardSpeed = 29800;
      e.cockpit()->panel.earthImage.Left = -3710;
    });
    program.dispatch(Event::tick(TimerId::Timer3));  // the anomaly
    program.runAsHandler([](Program::Edit& e) {
      e.vars().HorizontalSpeed = 45;
      e.vars().VerticalSpeed = -70;
    });
    program.dispatch(Event::tick(TimerId::Timer3));  // the seeding
  }
  const Cockpit& cockpit() const { return *program.cockpit(); }
  void frame() { program.dispatch(Event::tick(TimerId::Timer2)); }
};

// Each frame shows exactly the stars, in their own grey, inside the view, and
// reuses the same storage: nothing is allocated per frame.
TEST(StarField, FramesPlotEveryStarInPlaceWithoutReallocating) {
  StarGame g;
  const Cockpit& c = g.cockpit();
  ASSERT_TRUE(c.timers.Timer2.enabled());
  g.frame();
  const auto& points = c.panel.viewPixels.points();
  const PlottedPoint* storage = points.data();
  const size_t capacity = points.capacity();

  for (int f = 0; f < 600; ++f) {
    // Hold and release keys along the way, so velocities grow both ways.
    g.program.runAsHandler([&](Program::Edit& e) {
      e.vars().HoldLeft = (f / 50) % 2 ? -1 : 0;
      e.vars().HoldUp = (f / 70) % 3 == 1 ? -1 : 0;
      e.vars().HoldDown = (f / 90) % 2 ? -1 : 0;
    });
    g.frame();
    ASSERT_EQ(points.size(), static_cast<size_t>(kStarCount));
    ASSERT_EQ(points.data(), storage);
    ASSERT_EQ(points.capacity(), capacity);
    for (size_t i = 0; i < points.size(); ++i) {
      const Star& s = c.vars.Stars[i];
      ASSERT_EQ(points[i], (PlottedPoint{s.X, s.Y, s.Color}));
      ASSERT_GE(s.X, 0.0f);
      ASSERT_LE(s.X, c.panel.scaleWidth());
      ASSERT_GE(s.Y, 0.0f);
      ASSERT_LE(s.Y, c.panel.scaleHeight());
      const Color grey = s.Color & 0xFF;
      ASSERT_EQ(s.Color, grey | grey << 8 | grey << 16);
      ASSERT_GE(grey, 50u);
      ASSERT_LE(grey, 250u);
    }
  }
}

TEST(StarField, SeedingTakesTheDriftAndADepthPerStar) {
  StarGame g;
  const Cockpit& c = g.cockpit();
  float minDepth = 1, maxDepth = 0;
  for (const Star& s : c.vars.Stars) {
    EXPECT_FLOAT_EQ(s.VX, 1.5f);
    EXPECT_FLOAT_EQ(s.VY, static_cast<float>(-70 / 30.0));
    EXPECT_GE(s.Depth, 0.0f);
    EXPECT_LE(s.Depth, 0.2f);
    minDepth = std::min(minDepth, s.Depth);
    maxDepth = std::max(maxDepth, s.Depth);
  }
  EXPECT_LT(minDepth, maxDepth);  // not one depth for all
  EXPECT_EQ(c.vars.HorizontalSpeed, 0);
}

}  // namespace
}  // namespace velorim

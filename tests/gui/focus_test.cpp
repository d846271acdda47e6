// The focused control shows where the keyboard goes: a dotted mark that
// inverts the face under it, with dots one pixel of the original screen
// wide, at every scale.
#include <QImage>
#include <QTest>

#include "gui_support.h"
#include "widgets.h"

namespace velorim::game::testing {
namespace {

class FocusTest : public GuiTest, public ::testing::WithParamInterface<double> {
 protected:
  void SetUp() override { restartAtScale(GetParam(), 5); }
};

QImage look(QWidget* w) {
  return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor inverse(QColor c) {
  return QColor(255 - c.red(), 255 - c.green(), 255 - c.blue());
}

// `focused` and `plain` differ exactly by the mark on `r`: dots of `dot`
// pixels along its edges, inverted, and nothing else changed.
void expectMark(const QImage& focused, const QImage& plain, const QRect& r, int dot,
                const std::string& what) {
  ASSERT_EQ(focused.size(), plain.size()) << what;
  ASSERT_GE(r.width(), 2 * dot) << what;
  ASSERT_GE(r.height(), 2 * dot) << what;
  const auto at = [](const QImage& img, int x, int y) { return img.pixelColor(x, y); };
  // The first dot, a gap of the same size, then the next dot, along the top.
  for (int i = 0; i < dot; ++i)
    for (int j = 0; j < dot; ++j) {
      EXPECT_EQ(at(focused, r.left() + i, r.top() + j),
                inverse(at(plain, r.left() + i, r.top() + j)))
          << what << " dot at +" << i << ",+" << j;
      EXPECT_EQ(at(focused, r.left() + dot + i, r.top() + j),
                at(plain, r.left() + dot + i, r.top() + j))
          << what << " gap at +" << dot + i << ",+" << j;
    }
  // A dot on every side.
  EXPECT_EQ(at(focused, r.left(), r.bottom()), inverse(at(plain, r.left(), r.bottom()))) << what;
  EXPECT_EQ(at(focused, r.left(), r.top() + 2 * dot),
            inverse(at(plain, r.left(), r.top() + 2 * dot)))
      << what;
  const int right = r.right() - dot + 1;
  EXPECT_EQ(at(focused, right, r.top() + 2 * dot), inverse(at(plain, right, r.top() + 2 * dot)))
      << what;
  // Nothing outside the mark, nothing inside it.
  const QRect in = r.adjusted(dot, dot, -dot, -dot);
  int changed = 0;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x)
      if ((!r.contains(x, y) || in.contains(x, y)) && at(focused, x, y) != at(plain, x, y))
        ++changed;
  EXPECT_EQ(changed, 0) << what;
}

TEST_P(FocusTest, TheFocusedControlShowsItsMark) {
  startGame();
  click(Window::Cockpit, "Command8");
  FormWindow* cockpit = win(Window::Cockpit);
  const int dot = shell->scale().stroke();
  struct Case {
    const char* name;
    QRect (*mark)(QWidget*);
  };
  const Case cases[] = {
      {"Command6", [](QWidget* w) { return static_cast<GameButton*>(w)->focusMarkRect(); }},
      {"Command9", [](QWidget* w) { return static_cast<GameButton*>(w)->focusMarkRect(); }},
      {"Check1", [](QWidget* w) { return static_cast<GameCheckBox*>(w)->focusMarkRect(); }},
      {"Check2", [](QWidget* w) { return static_cast<GameCheckBox*>(w)->focusMarkRect(); }},
  };
  for (const Case& c : cases) {
    QWidget* w = cockpit->controlWidget(c.name);
    ASSERT_TRUE(w) << c.name;
    cockpit->view()->setFocus();
    settle();
    const QImage plain = look(w);
    w->setFocus();
    settle();
    ASSERT_TRUE(w->hasFocus()) << c.name;
    expectMark(look(w), plain, c.mark(w), dot, c.name);
  }
}

// A click on "GSR" leaves the keyboard there, as designed: the mark says so.
TEST_P(FocusTest, AClickedButtonKeepsTheFocusAndShowsIt) {
  startGame();
  click(Window::Cockpit, "Command8");
  QWidget* gsr = win(Window::Cockpit)->controlWidget("Command6");
  click(Window::Cockpit, "Command6");
  EXPECT_TRUE(gsr->hasFocus());
  const QImage marked = look(gsr);
  win(Window::Cockpit)->view()->setFocus();
  settle();
  EXPECT_NE(look(gsr), marked);
}

INSTANTIATE_TEST_SUITE_P(Scales, FocusTest, ::testing::Values(1.0, 1.5, 2.0, 3.0, 4.25),
                         [](const ::testing::TestParamInfo<double>& i) {
                           return "x" + std::to_string(static_cast<int>(i.param * 100));
                         });

}  // namespace
}  // namespace velorim::game::testing

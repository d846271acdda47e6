// The focused control shows where the keyboard goes: a dotted mark that
// inverts the face under it, with dots one pixel of the original screen
// wide, at every scale.
#include <QImage>
#include <QRegion>
#include <QTest>

#include "app/game/widgets.h"
#include "gui_support.h"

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

// The pixels that differ between two looks of a widget.
QRegion differing(const QImage& a, const QImage& b) {
  QRegion out;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) out += QRect(x, y, 1, 1);
  return out;
}

// A check box without a caption has no room around its box: its mark runs round the
// box's face, and never over the tick, so an empty box never looks half ticked.
TEST_P(FocusTest, TheMarkOfABoxWithoutCaptionLeavesItsTickAlone) {
  startGame();
  click(Window::Cockpit, "Command8");
  FormWindow* cockpit = win(Window::Cockpit);
  auto* box = qobject_cast<GameCheckBox*>(cockpit->controlWidget("Check2"));
  ASSERT_TRUE(box);
  ASSERT_TRUE(box->text().isEmpty());
  const auto look = [&](bool ticked, bool focused) {
    box->setChecked(ticked);
    if (focused)
      box->setFocus();
    else
      cockpit->view()->setFocus();
    settle();
    return box->grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  const QImage plain = look(false, false), marked = look(false, true);
  const QImage ticked = look(true, false), both = look(true, true);
  box->showSynced();
  const QRegion tick = differing(plain, ticked), mark = differing(plain, marked);
  ASSERT_FALSE(tick.isEmpty());
  ASSERT_FALSE(mark.isEmpty());
  EXPECT_TRUE(tick.intersected(mark).isEmpty())
      << "the mark covers " << tick.intersected(mark).boundingRect().width() << "x"
      << tick.intersected(mark).boundingRect().height() << " pixels of the tick";
  // Focused and ticked, both show whole.
  EXPECT_EQ(differing(ticked, both), mark);
  // The mark keeps to the face: the box's sunken edge is left as it is.
  EXPECT_TRUE(box->tickRect().contains(mark.boundingRect()));
}

INSTANTIATE_TEST_SUITE_P(Scales, FocusTest, ::testing::Values(1.0, 1.5, 2.0, 3.0, 4.25),
                         [](const ::testing::TestParamInfo<double>& i) {
                           return "x" + std::to_string(static_cast<int>(i.param * 100));
                         });

// The start screen: exactly one button looks like the one Return presses (the default
// frame), whichever control the keyboard is on, and Return presses that one.
TEST(DefaultButton, ExactlyOneButtonShowsTheDefaultFrameAndReturnPressesIt) {
  std::unique_ptr<GameShell> shell = support::startShell(support::headlessOptions(3));
  FormWindow* start = shell->window(Window::StartScreen);
  ASSERT_TRUE(start);
  start->activateWindow();
  auto* inicia = qobject_cast<GameButton*>(start->controlWidget("Command1"));
  auto* sai = qobject_cast<GameButton*>(start->controlWidget("Command2"));
  QWidget* hard = start->controlWidget("Check1");
  ASSERT_TRUE(inicia && sai && hard);
  const auto shownDefault = [&]() -> std::string {
    std::string out;
    for (auto* b : start->findChildren<GameButton*>())
      if (b->isDefault()) out += (out.empty() ? "" : " and ") + b->objectName().toStdString();
    return out.empty() ? "none" : out;
  };
  // Each control the keyboard may be on, and the button Return presses from there.
  const std::pair<QWidget*, const char*> cases[] = {
      {inicia, "Command1"}, {hard, "Command1"}, {sai, "Command2"}, {hard, "Command1"}};
  for (const auto& [focus, presses] : cases) {
    focus->setFocus(Qt::TabFocusReason);
    support::settle();
    ASSERT_TRUE(focus->hasFocus()) << focus->objectName().toStdString();
    EXPECT_EQ(shownDefault(), presses) << "with the focus on " << focus->objectName().toStdString();
  }
  // From "Sai do jogo", by Tab as a player gets there: its frame, and Return quits.
  inicia->setFocus(Qt::TabFocusReason);
  QTest::keyClick(start->windowHandle(), Qt::Key_Tab);
  QTest::keyClick(start->windowHandle(), Qt::Key_Tab);
  support::settle();
  ASSERT_TRUE(sai->hasFocus());
  EXPECT_EQ(shownDefault(), "Command2");
  QTest::keyClick(start->windowHandle(), Qt::Key_Return);
  support::settle();
  EXPECT_FALSE(shell->program().running());
  support::endShell(shell);
}

}  // namespace
}  // namespace velorim::game::testing

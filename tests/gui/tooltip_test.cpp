// Help under the mouse: tooltips on the controls whose captions do not explain
// themselves, painted lamps included, in the game's font at the game's scale.
#include <QApplication>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>

#include "app/game/tooltips.h"
#include "gui_support.h"

namespace velorim::game::testing {
namespace {

class TooltipTest : public GuiTest, public ::testing::WithParamInterface<double> {
 protected:
  void SetUp() override { restartAtScale(GetParam(), 9); }
  void TearDown() override {
    QToolTip::hideText();
    GuiTest::TearDown();
  }

  // The mouse rests on the middle of a control: the help event goes to the
  // widget there and climbs to its window, as the toolkit sends it.
  QString tipOver(Window w, const char* name) {
    QToolTip::hideText();
    settle();
    FormWindow* f = win(w);
    const QPoint at = f->controlRect(name).center();
    QWidget* under = f->childAt(at);
    QWidget* target = under ? under : f;
    QHelpEvent e(QEvent::ToolTip, target->mapFrom(f, at), f->mapToGlobal(at));
    QApplication::sendEvent(target, &e);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  }

  static QWidget* tipLabel() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->inherits("QTipLabel") && w->isVisible()) return w;
    return nullptr;
  }
};

QString plain(const QString& rich) {
  QTextDocument d;
  d.setHtml(rich);
  return d.toPlainText();
}

// The controls a newcomer asks about: what they do, what a click does, what
// a lamp's colours mean.
constexpr const char* kExplained[] = {
    "Command6", "Command15", "Command17", "Command13", "Command16", "Command12", "Command4",
    "Command9", "Command10", "Command11", "Command8",  "Command19", "SSRibbon1", "SSPanel13",
    "Label11",  "Label24",   "Label25",   "Label26",   "Label29",   "Label27",   "Label28",
    "SSPanel5", "SSPanel2",  "SSPanel7",  "SSPanel6",  "Label1",    "Picture1"};

TEST_P(TooltipTest, EachControlThatNeedsItExplainsItselfInTheGamesFont) {
  startGame();  // docked: most of these controls are still disabled, and still explain
  const int pixels = gameFont(Font{}, readingScale(shell->scale())).pixelSize();
  for (const char* name : kExplained) {
    const QString tip = plain(tipOver(Window::Cockpit, name));
    EXPECT_GT(tip.size(), 20) << name;
    QWidget* label = tipLabel();
    ASSERT_TRUE(label) << name;
    EXPECT_EQ(label->font().pixelSize(), pixels) << name;
    // It fits the screen, wrapped to the font rather than one long line.
    EXPECT_LE(label->width(), 80 * QFontMetrics(label->font()).averageCharWidth() + 50) << name;
  }
  // The view lists the keys, the pause keys among them.
  const QString keys = plain(tipOver(Window::Cockpit, "Picture1"));
  for (const char* k : {"Espaço", "Setas", "Z:", "D:", "F1", "P ou Pause"})
    EXPECT_TRUE(keys.contains(QString::fromUtf8(k))) << k;
}

TEST_P(TooltipTest, PlainControlsAndTheBackgroundHaveNone) {
  startGame();
  EXPECT_EQ(tipOver(Window::Cockpit, "Command7"), QString());  // "Controle Geral"
  EXPECT_EQ(tipOver(Window::Cockpit, "Label4"), QString());    // a line of the display
  FormWindow* f = win(Window::Cockpit);
  QHelpEvent e(QEvent::ToolTip, QPoint(2, 2), f->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(f, &e);
  EXPECT_FALSE(QToolTip::isVisible());
}

INSTANTIATE_TEST_SUITE_P(Scales, TooltipTest, ::testing::Values(0.5, 1.0, 2.0, 4.25),
                         [](const ::testing::TestParamInfo<double>& i) {
                           return "x" + std::to_string(static_cast<int>(i.param * 100));
                         });

}  // namespace
}  // namespace velorim::game::testing

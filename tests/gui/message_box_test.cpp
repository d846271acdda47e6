// The game's message boxes at the game's scale: the font, the icon, the
// button and the margins grow with it (below 1 they keep the desktop's size),
// the box stands centred over the window that raised it and wholly on the
// desktop, and the texts stay the game's.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QTimer>

#include "app/game/message_box.h"
#include "core/model/message_line.h"
#include "gui_support.h"

namespace velorim::game::testing {
namespace {

// What the player saw of the next box, taken while it was up.
struct BoxView {
  // Stays false when no box came up in time. The other fields then keep their defaults, so the
  // tests assert this one first.
  bool seen = false;
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QRect frame;
  int fontPixels = 0;
  int labelPixels = 0;
  QSize iconPixmap;
  QSize button;
  QMargins margins;
  bool textFits = false;
  QImage picture;
};

// Looks at the next box and closes it with OK.
void watchNextBox(BoxView* v) {
  // The timer has no parent and deletes itself, on success or on giving up. Call this before the
  // step that raises the box, because the reading happens in the event loop while the box is up.
  // The BoxView must outlive the polling.
  auto* poll = new QTimer;
  // Shared, because the lambda goes on counting after this function has returned.
  auto tries = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, [poll, v, tries] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      // Gives up at the 251st empty look, about 5 seconds at 20 ms each, and leaves `seen` false.
      if (++*tries > 250) poll->deleteLater();
      return;
    }
    v->seen = true;
    v->title = box->windowTitle();
    v->text = box->text();
    v->icon = box->icon();
    v->frame = box->frameGeometry();
    v->fontPixels = box->font().pixelSize();
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    // Without the label, labelPixels stays 0 and textFits false, so expectScaled fails rather than
    // passing unchecked.
    if (label) {
      v->labelPixels = label->font().pixelSize();
      // The whole text shows: the label is as tall as its wrapped text.
      v->textFits = label->height() >= label->heightForWidth(label->width()) ||
                    (!label->wordWrap() && label->width() >= label->sizeHint().width());
    }
    if (auto* icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
      v->iconPixmap = icon->pixmap().deviceIndependentSize().toSize();
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) v->button = ok->size();
    v->margins = box->layout()->contentsMargins();
    // Everything is read and drawn before the click below, which closes the box.
    v->picture = box->grab().toImage();
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
    // deleteLater, since the timer is still emitting the signal that runs this lambda.
    poll->deleteLater();
  });
  poll->start(20);
}

struct Screen {
  QRect area;
  double scale;
};

class MessageBoxTest : public GuiTest, public ::testing::WithParamInterface<Screen> {
 protected:
  // Starts the shell itself, without GuiTest's SetUp, so that scale and desktop come from the
  // test's parameter.
  void SetUp() override {
    ShellOptions o = support::headlessOptions(3);
    o.scale = GetParam().scale;
    o.screen = GetParam().area;
    shell = support::startShell(o);
  }

  void expectScaled(const BoxView& v, QWidget* over) {
    // Scales below 1 count as 1: at 0.5 the icon must still be 32 pixels wide, at 1.5 it is 48 and
    // at 4.25 it is 136.
    const double k = std::max(1.0, shell->scale().factor);
    const QRect desktop = shell->screenArea();
    ASSERT_TRUE(v.seen);
    EXPECT_EQ(v.fontPixels, gameFont(Font{}, readingScale(shell->scale())).pixelSize());
    EXPECT_EQ(v.labelPixels, v.fontPixels);
    EXPECT_TRUE(v.textFits);
    if (v.icon != QMessageBox::NoIcon) {
      EXPECT_EQ(v.iconPixmap.width(), std::lround(32 * k));
    }
    // Lower bounds, as a style or a longer caption may make the button larger. At 1.5 they are 113
    // by 35, from 112.5 and 34.5.
    EXPECT_GE(v.button.width(), std::lround(75 * k));
    EXPECT_GE(v.button.height(), std::lround(23 * k));
    EXPECT_GE(v.margins.left(), std::lround(9 * k));
    // Wholly on the desktop, and centred over the window that raised it
    // unless that would take it off the desktop.
    EXPECT_TRUE(desktop.contains(v.frame))
        << v.frame.x() << "," << v.frame.y() << " " << v.frame.width() << "x" << v.frame.height();
    const QPoint want = over->frameGeometry().center();
    const QPoint got = v.frame.center();
    // A box touching an edge may have been pushed back onto the desktop, so its centre counts only
    // when it is clear of both edges. Each axis is judged alone, and one pixel is allowed for the
    // rounding of integer centres.
    if (v.frame.left() > desktop.left() && v.frame.right() < desktop.right()) {
      EXPECT_LE(std::abs(got.x() - want.x()), 1);
    }
    if (v.frame.top() > desktop.top() && v.frame.bottom() < desktop.bottom()) {
      EXPECT_LE(std::abs(got.y() - want.y()), 1);
    }
  }
};

TEST_P(MessageBoxTest, TheHelpBoxGrowsWithTheGameOverThePanel) {
  startGame();
  click(Window::Cockpit, "Command7");
  BoxView v;
  watchNextBox(&v);
  click(Window::ControlPanel, "Command2");
  ASSERT_TRUE(v.seen);
  EXPECT_EQ(v.title, "Ajuda do Velorim.");
  EXPECT_EQ(v.icon, QMessageBox::Question);
  EXPECT_TRUE(v.text.startsWith("Para acionar o motor principal"));
  EXPECT_EQ(v.text, QString::fromStdString(shell->history().boxes.back().text));
  expectScaled(v, win(Window::ControlPanel));
  // Pictures are written only on request, into the folder the variable names, such as
  // help-1.5.png.
  if (qEnvironmentVariableIsSet("VELORIM_BOX_PICTURES"))
    v.picture.save(qEnvironmentVariable("VELORIM_BOX_PICTURES") +
                   QStringLiteral("/help-%1.png").arg(GetParam().scale));
}

TEST_P(MessageBoxTest, ADeathBoxStandsOverTheCockpit) {
  startGame();
  click(Window::Cockpit, "Command8");
  BoxView v;
  watchNextBox(&v);
  QRect under;
  shell->run([&](Program::Edit& e) {
    // Taken before the message is posted, so the comparison at the end does not need the cockpit
    // to be still open.
    under = win(Window::Cockpit)->frameGeometry();
    // The log is filled first, so that the one message posted next brings up the death box.
    e.cockpit()->panel.messageLog.Caption = std::string(29990, 'x');
    postMessage(*e.cockpit(), "Mais uma mensagem para o registro");
  });
  settle();
  ASSERT_TRUE(v.seen);
  EXPECT_EQ(v.title, "Velorim");
  EXPECT_EQ(v.icon, QMessageBox::NoIcon);
  EXPECT_TRUE(v.text.contains("você morreu"));
  const double k = std::max(1.0, shell->scale().factor);
  EXPECT_EQ(v.fontPixels, gameFont(Font{}, readingScale(shell->scale())).pixelSize());
  EXPECT_GE(v.button.width(), std::lround(75 * k));
  EXPECT_TRUE(shell->screenArea().contains(v.frame));
  if (v.frame.left() > shell->screenArea().left() &&
      v.frame.right() < shell->screenArea().right()) {
    EXPECT_LE(std::abs(v.frame.center().x() - under.center().x()), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MessageBoxTest,
    ::testing::Values(Screen{QRect(0, 0, 1920, 1080), 1}, Screen{QRect(0, 0, 1920, 1080), 1.5},
                      Screen{QRect(0, 0, 3840, 2160), 2}, Screen{QRect(0, 0, 3840, 2160), 3},
                      Screen{QRect(0, 0, 3840, 2160), 4.25}, Screen{QRect(0, 0, 640, 480), 0.5},
                      Screen{QRect(0, 0, 683, 384), 0.5}),
    [](const ::testing::TestParamInfo<Screen>& i) {
      // Test names allow no dot, so the scale is written times 100: 4.25 gives 3840x2160_x425. The
      // desktop's size keeps the two 0.5 cases apart, as names must be unique.
      return std::to_string(i.param.area.width()) + "x" + std::to_string(i.param.area.height()) +
             "_x" + std::to_string(static_cast<int>(i.param.scale * 100));
    });

}  // namespace
}  // namespace velorim::game::testing

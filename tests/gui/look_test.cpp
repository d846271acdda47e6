// What the windows show: exact lamp colours, the view's red negative, the
// scale and the fonts, and repaints limited to what changed.
#include <QFontInfo>
#include <QPaintEvent>
#include <QScreen>

#include "app/game/earth_picture.h"
#include "app/game/look_table.h"
#include "app/game/scale.h"
#include "app/game/widgets.h"
#include "core/screens/windows.h"
#include "gui_support.h"
#include "support/shell_flight.h"

namespace velorim::game::testing {
namespace {

using LookTest = GuiTest;

// Inside a lamp, clear of its border and of its centred caption.
QPoint lampFace(FormWindow* w, std::string_view name) {
  const QRect r = w->controlRect(name);
  return QPoint(r.left() + 3, r.center().y());
}

TEST_F(LookTest, LampsShowTheirStoredColoursExactly) {
  startGame();
  FormWindow* w = win(Window::Cockpit);
  EXPECT_EQ(pixel(Window::Cockpit, lampFace(w, "Label24")), QColor(0xC0, 0xFF, 0xC0));   // LampOk
  EXPECT_EQ(pixel(Window::Cockpit, lampFace(w, "SSPanel5")), QColor(0x40, 0x40, 0x00));  // LampIdle
  EXPECT_EQ(pixel(Window::Cockpit, lampFace(w, "Label19")), QColor(0x00, 0x40, 0x00));   // LampOff

  shell->run([&](Program::Edit& e) {
    e.cockpit()->panel.hydraulicsLamp.BackColor = colors::LampDamaged;  // 0x00C0FFFF
    e.cockpit()->panel.thermalShieldsLamp.BackColor = colors::LampDestroyed;
  });
  settle();
  EXPECT_EQ(pixel(Window::Cockpit, lampFace(w, "Label27")), QColor(0xFF, 0xFF, 0xC0));
  EXPECT_EQ(pixel(Window::Cockpit, lampFace(w, "Label28")), QColor(0xC0, 0x00, 0x00));

  // The eject lamp blinks with the alert tick.
  shell->advance(500);
  settle();
  const QRect eject = w->controlRect("Label14");
  const QColor lit = pixel(Window::Cockpit, eject.center());
  shell->advance(500);
  settle();
  const QColor dark = pixel(Window::Cockpit, eject.center());
  EXPECT_NE(lit, dark);
  EXPECT_TRUE(lit == QColor(0xFF, 0xFF, 0x80) || dark == QColor(0xFF, 0xFF, 0x80));
}

TEST_F(LookTest, MeteorPointsStayOnTheScopeUntilTheGameEnds) {
  startGame();
  const double k = shell->scale().factor / TwipsPerPixel;
  // The middle of each plotted pixel, at whatever scale the test runs.
  const auto at = [k](double x, double y) {
    return QPoint(static_cast<int>((x + 7) * k), static_cast<int>((y + 7) * k));
  };
  const QPoint first = at(2400, 2000), second = at(2400, 2400);
  const QColor scope = pixel(Window::Cockpit, first);
  shell->run([&](Program::Edit& e) { e.cockpit()->panel.surface.plot(2400, 2000, colors::Green); });
  settle();
  EXPECT_EQ(pixel(Window::Cockpit, first), QColor(0, 0xFF, 0));
  // A later point joins the first; nothing wipes the earlier one.
  shell->run([&](Program::Edit& e) { e.cockpit()->panel.surface.plot(2400, 2400, colors::Green); });
  settle();
  EXPECT_EQ(pixel(Window::Cockpit, first), QColor(0, 0xFF, 0));
  EXPECT_EQ(pixel(Window::Cockpit, second), QColor(0, 0xFF, 0));
  // More points at once than the surface keeps a log of: every one is shown.
  shell->run([&](Program::Edit& e) {
    for (int n = 0; n < 2500; ++n)
      e.cockpit()->panel.surface.plot(static_cast<float>(1860 + 15 * (n % 60)),
                                      static_cast<float>(2700 + 15 * (n / 60 % 25)), colors::Red);
  });
  settle();
  EXPECT_EQ(pixel(Window::Cockpit, at(1860, 2700)), QColor(0xFF, 0, 0));
  EXPECT_EQ(pixel(Window::Cockpit, at(1860 + 15 * 59, 2700 + 15 * 24)), QColor(0xFF, 0, 0));
  // A new game starts with a clean scope.
  click(Window::Cockpit, "Command7");
  click(Window::ControlPanel, "Command3");
  startGame();
  EXPECT_EQ(pixel(Window::Cockpit, first), scope);
}

TEST_F(LookTest, TheOverlayIsARedNegativeOfTheView) {
  startGame();
  FormWindow* w = win(Window::Cockpit);
  QWidget* view = w->controlWidget("Picture1");
  ASSERT_TRUE(view);
  const QImage before = view->grab().toImage();
  shell->run([&](Program::Edit& e) {
    Control& s = e.cockpit()->panel.viewOverlay;
    s.Left = 0;
    s.Top = 0;
    s.Width = e.cockpit()->panel.view.Width;
    s.Height = e.cockpit()->panel.view.Height;
    s.Visible = true;
  });
  settle();
  const QImage after = view->grab().toImage();
  int checked = 0;
  for (int y = 5; y < before.height(); y += 17) {
    for (int x = 5; x < before.width(); x += 23) {
      const QColor b = before.pixelColor(x, y), a = after.pixelColor(x, y);
      EXPECT_EQ(a, QColor(255 - b.red(), 0, 0)) << x << "," << y;
      ++checked;
    }
  }
  EXPECT_GT(checked, 50);
}

TEST_F(LookTest, ATickRepaintsOnlyWhatChanged) {
  startGame();
  click(Window::Cockpit, "Command8");
  FormWindow* w = win(Window::Cockpit);
  settle();
  struct Counter : QObject {
    QRegion painted;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
      return false;
    }
  } counter;
  w->installEventFilter(&counter);
  shell->advance(300);  // one reentry tick, among others
  settle();
  w->removeEventFilter(&counter);
  EXPECT_FALSE(counter.painted.isEmpty());
  int area = 0;
  for (const QRect& r : counter.painted) area += r.width() * r.height();
  EXPECT_LT(area, w->width() * w->height() / 5);
}

// A star tick moves the dots over a kept picture and repaints only around
// them; what is on screen after many ticks must be the view drawn afresh.
TEST_F(LookTest, MovedStarsOnScreenMatchAFreshlyDrawnView) {
  for (double scale : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE(scale);
    restartAtScale(scale, 11);
    support::ShellFlight flight(*shell);
    ASSERT_TRUE(flight.takeOff());
    const Panel& panel = cockpit().panel;
    // Until the star field runs, then a few seconds of its frames.
    for (int i = 0; i < 3000 && panel.viewPixels.points().size() != 101; ++i) {
      shell->advance(40);
      if (i % 25 == 0) flight.topUp();
    }
    // Drifting, as after a turn, so that every dot moves at every frame.
    shell->run([&](Program::Edit& e) {
      for (Star& star : e.cockpit()->vars.Stars) {
        star.VX = 1.5f + 20 * star.Depth;
        star.VY = -0.7f - 10 * star.Depth;
      }
    });
    for (int i = 0; i < 100; ++i) {
      shell->advance(40);
      if (i % 25 == 0) flight.topUp();
    }
    settle();
    ASSERT_TRUE(program().cockpit());
    ASSERT_TRUE(shell->history().boxes.empty());
    ASSERT_EQ(panel.viewPixels.points().size(), 101u);

    FormWindow* w = win(Window::Cockpit);
    const QRect r = w->controlWidget("Picture1")->geometry();
    const QImage onScreen = w->screen()
                                ->grabWindow(w->winId(), r.x(), r.y(), r.width(), r.height())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
    QWidget holder;
    ViewWidget fresh(&holder, earthForScale(scale, 1.0));
    fresh.showView(panel.view, panel.earthImage, panel.viewOverlay, panel.viewPixels,
                   shell->scale());
    const QImage drawn = fresh.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(onScreen.size(), drawn.size());
    int wrong = 0;
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x) wrong += onScreen.pixel(x, y) != drawn.pixel(x, y);
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(LookTest, LargestScaleThatFitsTheScreen) {
  const QSizeF cockpit(9570, 7140);
  const QSize frame(16, 48);
  EXPECT_EQ(pickScale(QSize(1920, 1040), cockpit, frame), 2.0);
  EXPECT_EQ(pickScale(QSize(1366, 728), cockpit, frame), 1.25);
  EXPECT_EQ(pickScale(QSize(800, 600), cockpit, frame), 1.0);
  EXPECT_EQ(pickScale(QSize(2560, 1400), cockpit, frame), 2.75);
  // Small screens and large desktop scales: below 1, down to half.
  EXPECT_EQ(pickScale(QSize(640, 480), cockpit, frame), 0.75);
  EXPECT_EQ(pickScale(QSize(683, 384), cockpit, frame), 0.5);  // 1366x768 at 200 %
  EXPECT_EQ(pickScale(QSize(320, 200), cockpit, frame), 0.5);  // never below half
}

TEST_F(LookTest, TheGameScalesItsWindowsAndFonts) {
  restartAtScale(2, 3);
  startGame();
  FormWindow* w = win(Window::Cockpit);
  EXPECT_EQ(w->size(), QSize(1276, 952));
  EXPECT_EQ(w->controlRect("Label24"), QRect(1004, 320, 236, 30));
  EXPECT_EQ(pixel(Window::Cockpit, lampFace(w, "Label24")), QColor(0xC0, 0xFF, 0xC0));
}

// A face or a growing label on a control of another kind would draw nothing,
// or draw it wrong; a window's buttons named by a name the core no longer has
// would silently stop answering Return, Escape or the desktop's close.
TEST(LookTable, EveryFaceFitsItsControlAndEveryNamedButtonIsThere) {
  for (Window w : kAllWindows) {
    const std::unique_ptr<GameWindow> core = designWindow(w);
    core->forEach([&](const Control& c) {
      const std::string what = std::string(windowName(w)) + "." + c.name;
      switch (c.face) {
        case Face::ByKind:
          break;
        case Face::Lamp:
          EXPECT_EQ(c.kind, ControlKind::Label) << what;
          break;
        case Face::InverseHatch:
          EXPECT_EQ(c.kind, ControlKind::Shape) << what;
          break;
        case Face::Badge:
        case Face::ProgramIcon:
          EXPECT_EQ(c.kind, ControlKind::Image) << what;
          break;
      }
      if (c.AutoSize) {
        EXPECT_EQ(c.kind, ControlKind::Label) << what;
      }
    });
    const WindowLook& look = windowLook(w);
    EXPECT_EQ(look.id, w);
    for (const char* name : {look.closeClicks, look.defaultButton, look.cancelButton})
      if (name) {
        EXPECT_TRUE(core->find(name)) << windowName(w) << "." << name;
      }
  }
}

TEST_F(LookTest, NamedFacesMapToInstalledFreeFonts) {
  for (const char* face : {"MS Sans Serif", "Small Fonts", "Tahoma", "Verdana", "Arial"}) {
    const QFont f = gameFont(Font{face, 8.25f}, Scale{1});
    const QString family = QFontInfo(f).family();
    EXPECT_TRUE(family == "Liberation Sans" || family == "DejaVu Sans")
        << face << " -> " << family.toStdString();
  }
  EXPECT_EQ(gameFont(Font{"Arial", 8.25f}, Scale{2}).pixelSize(), 22);
}

}  // namespace
}  // namespace velorim::game::testing

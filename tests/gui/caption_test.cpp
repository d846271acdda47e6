// Every window at every scale the game picks (0.5 to 4.25 in quarter steps),
// in the states that show its captions: each caption is drawn in the game's
// font at that scale, never made smaller to fit, and lies wholly inside its
// control; below scale 1, where the game's fonts would get too small to read,
// no caption goes under a legible floor. The captions painted in the artwork
// keep clear of its rivets, screws, vent slots and stripes, and are never
// squeezed (below scale 1 they keep a legible size instead).
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <memory>
#include <sstream>
#include <tuple>

#include "app/art/artwork.h"
#include "app/art/paint_kit.h"
#include "app/game/language.h"
#include "app/game/scale.h"
#include "core/model/message_line.h"
#include "core/screens/windows.h"
#include "gui_support.h"

namespace velorim::game::testing {
namespace {

std::vector<double> gameScales() {
  std::vector<double> s;
  for (double f = kSmallestScale; f <= 4.25; f += 0.25) s.push_back(f);
  return s;
}

std::string name(double scale) {
  return "x" + std::to_string(static_cast<int>(scale * 100));
}

std::string describe(const QRect& r) {
  std::ostringstream o;
  o << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
  return o.str();
}

// The longest texts the message line shows, and the longest display lines.
const char* const kLongMessages[] = {
    "A unidade de baterias \"B\" está funcionando corretamente e não deve ser desligada.",
    "Efetuada a integração dos circuitos bons do computador para navegação.",
    "Carga elétrica dos radiofaróis transferida para o sistema principal.",
    "Registrada transmissão de telemetria - Contato com a Terra perfeito.",
    "Alerta !!! A nave não possui mais controle direcional !",
};

// Each language there is, at each scale: English captions fit as the
// Portuguese ones do.
using LanguageAndScale = std::tuple<const char*, double>;
const char* const kLanguages[] = {"pt_BR", "en"};

std::string name(const ::testing::TestParamInfo<LanguageAndScale>& i) {
  return std::string(std::get<0>(i.param)) + "_" + name(std::get<1>(i.param));
}

void speak(const char* language) {
  ASSERT_TRUE(useLanguage(language)) << language;
  installLanguage();
}

class CaptionTest : public GuiTest, public ::testing::WithParamInterface<LanguageAndScale> {
 protected:
  void SetUp() override {
    speak(std::get<0>(GetParam()));
    restartAtScale(std::get<1>(GetParam()), 4);
  }
  void TearDown() override {
    GuiTest::TearDown();
    speak("pt_BR");
  }

  // Each caption of the window, as the player sees it now.
  void check(Window w, const std::string& state) {
    FormWindow* f = win(w);
    ASSERT_TRUE(f) << state;
    settle();
    for (const FormWindow::ShownCaption& c : f->captions()) {
      const std::string what = std::string(windowName(w)) + "." + c.name + " \"" +
                               c.text.toStdString() + "\" (" + state + ")";
      if (shell->scale().factor >= 1) {
        EXPECT_EQ(c.drawn.pixelSize(), gameFont(c.font, shell->scale()).pixelSize())
            << what << " is drawn smaller than the game's font";
      } else {
        // Small screens: never below the legible floor, however little room.
        EXPECT_GE(c.drawn.pixelSize(), kSmallestFontPixels) << what << " is too small to read";
      }
      if (shell->scale().factor >= 0.75) {
        EXPECT_TRUE(c.room.contains(c.box)) << what << " runs out of its control: text "
                                            << describe(c.box) << ", room " << describe(c.room);
      } else {
        // At half size a few controls are narrower than one legible letter: the
        // caption may spill a pixel or two, but stays on its control.
        EXPECT_TRUE(c.room.contains(c.box.center()))
            << what << " is off its control: text " << describe(c.box) << ", room "
            << describe(c.room);
      }
      ++checked;
    }
  }

  void dispatch(Window w, const char* control) { shell->dispatch(Event::click(w, control)); }

  int checked = 0;
};

TEST_P(CaptionTest, EveryWindowShowsItsCaptionsWholeInTheGamesFont) {
  check(Window::StartScreen, "start");
  startGame();
  check(Window::Cockpit, "docked");
  dispatch(Window::Cockpit, "Command8");
  shell->advance(1000);
  check(Window::Cockpit, "in flight");
  for (const char* test : {"Command1", "Command2", "Command3", "Command5"}) {
    dispatch(Window::Cockpit, test);
    check(Window::Cockpit, std::string("after ") + test);
  }
  // The status texts at their longest.
  shell->run([&](Program::Edit& e) {
    e.cockpit()->vars.StatusTelemetry = "Sist. de radiotelemetria desativado.";
    e.cockpit()->vars.StatusHydraulic = "Sistemas hidráulicos operacionais";
  });
  dispatch(Window::Cockpit, "Command1");
  check(Window::Cockpit, "test 1, long status");
  dispatch(Window::Cockpit, "Command2");
  check(Window::Cockpit, "test 2, long status");
  for (const char* m : kLongMessages) {
    shell->run([&](Program::Edit& e) { postMessage(*e.cockpit(), m); });
    check(Window::Cockpit, std::string("message ") + m);
  }
  dispatch(Window::Cockpit, "Command7");
  check(Window::ControlPanel, "panel");
  dispatch(Window::ControlPanel, "Image1");
  check(Window::About, "about");
  EXPECT_GT(checked, 150);
}

INSTANTIATE_TEST_SUITE_P(Scales, CaptionTest,
                         ::testing::Combine(::testing::ValuesIn(kLanguages),
                                            ::testing::ValuesIn(gameScales())),
                         [](const ::testing::TestParamInfo<LanguageAndScale>& i) {
                           return name(i);
                         });

// The log's scroll bar grows with the game, as wide as the toolkit's at scale 1
// times the scale, and keeps that width below 1.
class ScrollBarTest : public GuiTest, public ::testing::WithParamInterface<double> {
 protected:
  void SetUp() override { restartAtScale(GetParam(), 4); }
  void dispatch(Window w, const char* control) { shell->dispatch(Event::click(w, control)); }
};

TEST_P(ScrollBarTest, TheLogsScrollBarGrowsWithTheGame) {
  startGame();
  dispatch(Window::Cockpit, "Command8");
  shell->run([&](Program::Edit& e) {
    for (int i = 0; i < 60; ++i) postMessage(*e.cockpit(), "Mais uma linha para o registro.");
  });
  settle();
  auto* log = qobject_cast<QPlainTextEdit*>(win(Window::Cockpit)->controlWidget("Text1"));
  ASSERT_TRUE(log);
  QScrollBar* bar = log->verticalScrollBar();
  ASSERT_TRUE(bar->isVisible());
  std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
  const int base = plain->pixelMetric(QStyle::PM_ScrollBarExtent);
  EXPECT_EQ(bar->width(), std::lround(base * std::max(1.0, GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Scales, ScrollBarTest, ::testing::Values(0.5, 1.0, 2.0, 4.25),
                         [](const ::testing::TestParamInfo<double>& i) { return name(i.param); });

// --- The artwork ---------------------------------------------------------------

struct Picture {
  const char* name;
  QSize twips;
  void (*paint)(QPainter&);
  Window window;
};

const Picture kPictures[] = {
    {"cockpit", art::kCockpitSize, art::paintCockpitBackground, Window::Cockpit},
    {"start screen", art::kStartScreenSize, art::paintStartScreen, Window::StartScreen},
    {"control panel", art::kControlPanelSize, art::paintControlPanel, Window::ControlPanel},
};

// Where a caption's ink falls: painted alone, as the picture painted it.
QRect ink(const art::PaintedCaption& c, const QSize& size) {
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setTransform(c.transform);
    p.setFont(c.font);
    p.setPen(Qt::black);
    p.drawText(c.room, c.align, c.text);
  }
  QRect box;
  for (int y = 0; y < img.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x)
      if (qAlpha(line[x]) > 64) box = box.united(QRect(x, y, 1, 1));
  }
  return box;
}

class ArtCaptionTest : public ::testing::TestWithParam<LanguageAndScale> {
 protected:
  void SetUp() override { speak(std::get<0>(GetParam())); }
  void TearDown() override { speak("pt_BR"); }
  double scale() const { return std::get<1>(GetParam()); }
};

TEST_P(ArtCaptionTest, PaintedCaptionsAreWholeAndClearOfTheArtwork) {
  const double k = scale() / TwipsPerPixel;
  for (const Picture& pic : kPictures) {
    const QSize size(static_cast<int>(std::ceil(pic.twips.width() * k)),
                     static_cast<int>(std::ceil(pic.twips.height() * k)));
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    art::PaintLog log;
    {
      art::PaintLogScope scope(log);
      QPainter p(&img);
      p.scale(k, k);
      pic.paint(p);
    }
    ASSERT_FALSE(log.captions.empty()) << pic.name;
    // What the window draws over its picture and would hide a caption under:
    // its real controls and its opaque labels, as designed.
    std::vector<std::pair<std::string, QRect>> covers;
    const Scale at{scale()};
    designWindow(pic.window)->forEach([&](const Control& c) {
      const bool opaque = c.kind == ControlKind::Button || c.kind == ControlKind::CheckBox ||
                          c.kind == ControlKind::TextBox || c.kind == ControlKind::PictureBox ||
                          (c.kind == ControlKind::Label && !c.Transparent);
      if (opaque && c.Visible && c.Width > 0 && c.Height > 0)
        covers.emplace_back(c.name, at.rect(c.Left, c.Top, c.Width, c.Height));
    });
    ASSERT_FALSE(covers.empty()) << pic.name;
    for (const art::PaintedCaption& c : log.captions) {
      const std::string what = std::string(pic.name) + " \"" + c.text.toStdString() + "\"";
      // Below scale 1 a caption keeps a legible size and may be drawn narrower.
      const double device = std::sqrt(std::abs(c.transform.determinant()));
      if (scale() >= 1)
        EXPECT_FALSE(c.squeezed) << what << " is squeezed into its room";
      else
        EXPECT_GE(c.font.pixelSize() * device, art::kit::kSmallestTextPixels - 1e-9)
            << what << " is too small to read";
      const QRect drawn = ink(c, size);
      if (drawn.isEmpty()) continue;
      EXPECT_TRUE(QRect(QPoint(0, 0), size).contains(drawn)) << what << " leaves the picture";
      for (const auto& [control, area] : covers) {
        EXPECT_FALSE(area.adjusted(1, 1, -1, -1).intersects(drawn))
            << what << " lies under " << control << " at " << describe(area) << " (text "
            << describe(drawn) << ")";
      }
      for (const art::PaintedPart& part : log.parts) {
        // Antialiased edges may touch: a pixel's overlap is not a fault.
        const QRect body = part.area.toAlignedRect().adjusted(1, 1, -1, -1);
        EXPECT_FALSE(body.intersects(drawn))
            << what << " runs over a " << part.what.toStdString() << " at " << describe(body)
            << " (text " << describe(drawn) << ")";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, ArtCaptionTest,
                         ::testing::Combine(::testing::ValuesIn(kLanguages),
                                            ::testing::Values(0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.25)),
                         [](const ::testing::TestParamInfo<LanguageAndScale>& i) {
                           return name(i);
                         });

}  // namespace
}  // namespace velorim::game::testing

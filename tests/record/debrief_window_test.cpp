// "Diário de bordo": the flights of the log, best successful re-entries first,
// the charts of the chosen one computed by its replay, the exports, and the
// ways to it from the start screen that leave its designed controls alone.
#include <gtest/gtest.h>

#include <QChartView>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "debrief_access.h"
#include "debrief_window.h"
#include "form_window.h"
#include "headless.h"
#include "record_support.h"

namespace velorim::record::testing {
namespace {

TEST(DebriefWindow, ListsTheGentlestReentryFirstAndShowsTheChartsOfTheNewestFlight) {
  SampleLog sample;
  ASSERT_EQ(sample.successes.size(), 2u);
  ASSERT_FALSE(sample.newest.isEmpty());
  const double gentlest =
      std::min(sample.successes[0].summary.finalSpeed, sample.successes[1].summary.finalSpeed);

  game::DebriefWindow window(sample.log, 1);
  window.reload();
  const std::vector<game::FlightEntry>& flights = window.flights();
  ASSERT_EQ(flights.size(), 5u);
  EXPECT_TRUE(flights[0].success());
  EXPECT_EQ(flights[0].summary.finalSpeed, gentlest);
  EXPECT_TRUE(flights[1].success());
  EXPECT_GE(flights[1].summary.finalSpeed, gentlest);
  EXPECT_EQ(flights[2].file, sample.newest);  // then the others, newest first
  EXPECT_EQ(flights[4].file, sample.broken);  // what cannot be read, last
  EXPECT_TRUE(flights[4].problem.contains(QStringLiteral("não é uma gravação de voo")));

  // It opens on the newest flight, its charts from its replay.
  EXPECT_EQ(window.selectedFile(), sample.newest);
  const Debrief* d = window.debrief();
  ASSERT_NE(d, nullptr) << window.message().toStdString();
  for (const auto& series : d->series) EXPECT_FALSE(series.empty());
  EXPECT_EQ(d->marks.back().kind, MarkKind::Ending);
  EXPECT_EQ(window.findChildren<QChartView*>().size(), kSeriesCount);

  // An unreadable file says why in the window, with no charts.
  window.select(sample.broken);
  EXPECT_EQ(window.debrief(), nullptr);
  EXPECT_TRUE(window.message().startsWith(QStringLiteral("O arquivo")))
      << window.message().toStdString();
}

TEST(DebriefWindow, ExportsTheChartsAsAPictureAtTheGameScaleAndTheRecordingAsItIs) {
  SampleLog sample;
  QTemporaryDir out;
  QSize sizes[2];
  const double scales[] = {1, 2};
  for (int i = 0; i < 2; ++i) {
    game::DebriefWindow window(sample.log, scales[i]);
    window.reload(sample.newest);
    window.show();
    support::settle();
    const QString png = out.filePath(QStringLiteral("graficos-%1.png").arg(i));
    QString error;
    ASSERT_TRUE(window.exportCharts(png, &error)) << error.toStdString();
    const QImage picture(png);
    ASSERT_FALSE(picture.isNull());
    sizes[i] = picture.size();
    // The traces are there: the picture is not one flat colour.
    EXPECT_NE(picture.pixel(picture.width() / 4, picture.height() / 6),
              picture.pixel(picture.width() / 4, picture.height() / 3));
    if (i == 0) {
      const QString copy = out.filePath(QStringLiteral("voo.vlr"));
      ASSERT_TRUE(window.exportRecording(copy, &error)) << error.toStdString();
      QFile a(sample.newest), b(copy);
      ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
      EXPECT_EQ(a.readAll(), b.readAll());
      // Nothing to export from a file that is no recording.
      window.select(sample.broken);
      EXPECT_FALSE(window.exportCharts(out.filePath(QStringLiteral("nada.png")), &error));
      EXPECT_FALSE(QFile::exists(out.filePath(QStringLiteral("nada.png"))));
    }
  }
  // Twice the size, give or take the layout's rounding.
  EXPECT_NEAR(double(sizes[1].width()) / sizes[0].width(), 2, 0.02);
  EXPECT_NEAR(double(sizes[1].height()) / sizes[0].height(), 2, 0.02);
}

TEST(DebriefAccess, TheStartScreensLinkAndF2OpenTheLastFlightAndNoDesignedControlMoves) {
  QTemporaryDir folder;
  RecordedShell game(7, folder.path());
  game::GameShell& s = game.shell();
  game::FormWindow* start = s.window(Window::StartScreen);
  ASSERT_NE(start, nullptr);
  // The designed controls, where they are without the link.
  std::vector<std::pair<QString, QRect>> before;
  for (QWidget* w : start->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->isVisible() && !w->objectName().isEmpty())
      before.emplace_back(w->objectName(), w->geometry());
  ASSERT_EQ(before.size(), 3u);  // "Inicia", the hard mode box, "Sai do jogo"

  game::DebriefAccess access(s, game.log());
  auto* link = start->findChild<QWidget*>(QStringLiteral("debriefLink"));
  ASSERT_NE(link, nullptr);
  EXPECT_TRUE(start->rect().contains(link->geometry()));
  for (const auto& [name, place] : before) {
    EXPECT_FALSE(place.intersects(link->geometry())) << name.toStdString();
    auto* w = start->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    ASSERT_NE(w, nullptr) << name.toStdString();
    EXPECT_EQ(w->geometry(), place) << name.toStdString();
  }

  game.play(plan("finalizar"));
  ASSERT_EQ(game.kept.size(), 1u);
  start = s.window(Window::StartScreen);
  ASSERT_NE(start, nullptr);
  link = start->findChild<QWidget*>(QStringLiteral("debriefLink"));
  ASSERT_NE(link, nullptr);  // the start screen made anew keeps its link
  QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
  ASSERT_NE(access.window(), nullptr);
  EXPECT_TRUE(access.window()->isVisible());
  EXPECT_EQ(access.window()->selectedFile(), game.kept[0].file);
  EXPECT_NE(access.window()->debrief(), nullptr);
  EXPECT_TRUE(s.program().form3);  // the game is still at its start screen

  access.window()->close();
  QTest::keyClick(start->windowHandle(), Qt::Key_F2);
  EXPECT_TRUE(access.window()->isVisible());

  // Left open, it shows the next game as soon as it is kept.
  QObject::connect(&game.recording(), &game::GameRecording::saved, &access,
                   &game::DebriefAccess::flightSaved);
  game.play(plan("finalizar_hard"));
  ASSERT_EQ(game.kept.size(), 2u);
  EXPECT_EQ(access.window()->flights().size(), 2u);
  EXPECT_EQ(access.window()->selectedFile(), game.kept[1].file);
}

TEST(DebriefAccess, TheWindowFitsTheDesktopAtTheGamesScaleOrBelow) {
  struct Case {
    QRect area;
    double game;
  } cases[] = {{QRect(0, 0, 1920, 1080), 2},
               {QRect(0, 0, 3840, 2160), 4.25},
               {QRect(0, 0, 1366, 728), 1.25},
               {QRect(0, 0, 640, 480), 0.75},
               {QRect(100, 40, 2560, 1400), 1.0}};
  for (const Case& c : cases) {
    const double k = game::debriefScale(c.game, c.area);
    const QSize size(static_cast<int>(game::DebriefWindow::kBaseSize.width() * k),
                     static_cast<int>(game::DebriefWindow::kBaseSize.height() * k));
    EXPECT_LE(k, std::max(0.5, c.game)) << c.area.width();
    EXPECT_GE(k, 0.5) << c.area.width();
    if (k > 0.5) {
      EXPECT_LE(size.width(), c.area.width()) << c.area.width();
      EXPECT_LE(size.height(), c.area.height()) << c.area.width();
    }
  }
  EXPECT_EQ(game::debriefScale(1.0, QRect(0, 0, 2560, 1400)), 1.0);  // room: the game's own
}

}  // namespace
}  // namespace velorim::record::testing

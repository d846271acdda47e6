// "Diário de bordo": the flights of the log, best successful re-entries first,
// the charts of the chosen one computed by its replay, the exports, and the
// ways to it from the start screen that leave its designed controls alone.
#include <gtest/gtest.h>

#include <QCategoryAxis>
#include <QChartView>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

#include "app/game/debrief_access.h"
#include "app/game/debrief_charts.h"
#include "app/game/debrief_window.h"
#include "app/game/form_window.h"
#include "app/game/toolkit_language.h"
#include "record/format.h"
#include "record_support.h"
#include "support/headless.h"
#include "support/recorded_game.h"

namespace velorim::record::testing {
namespace {

// Answers the next modal dialog of type T once it shows (a file dialog, a box),
// from inside the dialog's own event loop; `seen` tells whether it came.
template <typename T>
void whenShown(std::function<void(T*)> answer, bool* seen) {
  *seen = false;
  auto* poll = new QTimer;
  poll->setInterval(20);
  QObject::connect(poll, &QTimer::timeout, [poll, answer, seen] {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    *seen = true;
    answer(dialog);
  });
  poll->start();
  QTimer::singleShot(10000, poll, [poll] { poll->deleteLater(); });  // never left running
}

// "m:ss" or "h:mm:ss" back to seconds; -1 when it is neither.
int labelSeconds(const QString& label) {
  static const QRegularExpression form(QStringLiteral("^(?:(\\d+):([0-5]\\d)|(\\d+)):([0-5]\\d)$"));
  const QRegularExpressionMatch m = form.match(label);
  if (!m.hasMatch()) return -1;
  if (!m.captured(1).isEmpty())
    return m.captured(1).toInt() * 3600 + m.captured(2).toInt() * 60 + m.captured(4).toInt();
  return m.captured(3).toInt() * 60 + m.captured(4).toInt();
}

QString mss(int64_t seconds) {
  return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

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
  EXPECT_TRUE(s.program().startScreen());  // the game is still at its start screen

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

TEST(DebriefWindow, TheTimeAxisReadsMinutesAndSecondsAtRoundStepsForAnyFlightLength) {
  struct Case {
    double seconds;
    QStringList expected;  // empty: only the rules below
  } cases[] = {
      {0.2, {"0:00", "0:01"}},
      {1, {"0:00", "0:01"}},
      {4.6, {"0:00", "0:01", "0:02", "0:03", "0:04"}},
      {59, {}},
      {175, {"0:00", "0:30", "1:00", "1:30", "2:00", "2:30", "3:00"}},
      {231, {"0:00", "1:00", "2:00", "3:00"}},
      {273, {}},
      {1250, {"0:00", "5:00", "10:00", "15:00", "20:00"}},
      {3599, {}},
      {36000, {"0:00:00", "3:00:00", "6:00:00", "9:00:00"}},
      {1e7, {}},
  };
  for (const Case& c : cases) {
    const game::TimeAxis axis = game::timeAxis(c.seconds);
    SCOPED_TRACE(c.seconds);
    QStringList labels;
    for (const auto& [at, label] : axis.ticks) labels << label;
    if (!c.expected.isEmpty()) {
      EXPECT_EQ(labels, c.expected);
    }
    // A handful of labels, from 0, each reading its own moment, one step apart.
    ASSERT_GE(axis.ticks.size(), 2u);
    EXPECT_LE(axis.ticks.size(), 7u);
    EXPECT_EQ(axis.ticks.front().first, 0);
    const double step = axis.ticks[1].first - axis.ticks[0].first;
    EXPECT_GE(step, 1);
    for (size_t i = 0; i < axis.ticks.size(); ++i) {
      const auto& [at, label] = axis.ticks[i];
      EXPECT_EQ(labelSeconds(label), std::llround(at)) << label.toStdString();
      EXPECT_EQ(labels.count(label), 1) << label.toStdString();
      if (i > 0) {
        EXPECT_DOUBLE_EQ(at - axis.ticks[i - 1].first, step);
      }
    }
    // The whole flight on the axis with room past its end for the end's mark, and
    // no step left out before the end.
    EXPECT_LT(axis.start, 0);
    EXPECT_GE(axis.end, std::max(1.0, c.seconds) * 1.03);
    EXPECT_LE(axis.ticks.back().first, axis.end);
    EXPECT_GT(axis.ticks.back().first + step, axis.end);
  }
}

TEST(DebriefWindow, TheChartsShowTheFlightOnTheTimeAxisWithTheEndsMarkWhole) {
  SampleLog sample;
  game::DebriefWindow window(sample.log, 1);
  window.reload();
  window.select(window.flights().front().file);  // a whole flight, to its verdict
  window.show();
  support::settle();
  const Debrief* d = window.debrief();
  ASSERT_NE(d, nullptr);
  const double end = d->summary.flownMs / 1000.0;
  QStringList expected;
  for (const auto& tick : game::timeAxis(end).ticks) expected << tick.second;
  for (QChartView* view : window.findChildren<QChartView*>()) {
    QChart* chart = view->chart();
    const auto axes = chart->axes(Qt::Horizontal);
    ASSERT_EQ(axes.size(), 1);
    auto* time = qobject_cast<QCategoryAxis*>(axes[0]);
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->categoriesLabels(), expected) << chart->title().toStdString();
    // The end's symbol, centred on the flight's last moment, lies inside the plot.
    const double radius = 10.0 / 2;  // the marks' size at scale 1
    const QPointF at = chart->mapToPosition(QPointF(end, 0), chart->series().front());
    EXPECT_LE(at.x() + radius, chart->plotArea().right()) << chart->title().toStdString();
  }
}

TEST(DebriefWindow, EveryAxisLabelShowsWholeForAShortAndATenHourFlightAtSmallAndLargeScales) {
  // A ten-hour flight, docked, the alert lamp blinking: h:mm:ss labels.
  QTemporaryDir dir;
  game::FlightLog log(dir.path());
  {
    RecordedRun run(1);
    run.click(Window::StartScreen, "Command1");
    run.wait(10 * 3600 * 1000);
    run.program().quit();
    ASSERT_EQ(run.games.size(), 1u);
    game::keepFlight(log, run.games[0].recording);
  }
  SampleLog sample;  // the short ones
  for (game::FlightLog* flights : {&log, &sample.log})
    for (double scale : {0.5, 0.75, 1.5}) {
      game::DebriefWindow window(*flights, scale);
      window.reload();
      window.select(window.flights().front().file);
      window.show();
      support::settle();
      ASSERT_NE(window.debrief(), nullptr);
      SCOPED_TRACE(::testing::Message() << scale << " " << window.heading().toStdString());
      for (QChartView* view : window.findChildren<QChartView*>()) {
        QStringList shown;
        for (QGraphicsItem* item : view->scene()->items())
          if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
            shown << text->toPlainText();
        auto* time = qobject_cast<QCategoryAxis*>(view->chart()->axes(Qt::Horizontal)[0]);
        EXPECT_GE(time->categoriesLabels().size(), 2);
        for (const QString& label : time->categoriesLabels())
          EXPECT_TRUE(shown.contains(label)) << label.toStdString() << " shown as "
                                             << shown.join(QStringLiteral(", ")).toStdString();
        for (const QString& text : shown)
          EXPECT_FALSE(text.endsWith(QStringLiteral("...")))
              << text.toStdString() << " in " << shown.join(QStringLiteral(", ")).toStdString();
      }
    }
}

TEST(DebriefWindow, TempoIsTheMissionClockTheCockpitShowedAndTheGameTimeOnlyForOldRecordings) {
  Summary s;
  s.flownMs = 231400;  // the verdict, then a minute looking for the way out
  s.missionSeconds = 175;
  EXPECT_EQ(game::flightTime(s), QStringLiteral("2:55"));
  s.missionSeconds = 3725;
  EXPECT_EQ(game::flightTime(s), QStringLiteral("1:02:05"));
  s.missionSeconds = Summary::kUnknown;  // format 1
  EXPECT_EQ(game::flightTime(s), QStringLiteral("3:51"));

  // The list and the heading both read the mission clock.
  SampleLog sample;
  game::DebriefWindow window(sample.log, 1);
  window.reload();
  auto* list = window.findChild<QTreeWidget*>();
  ASSERT_NE(list, nullptr);
  int checked = 0;
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    const QString file = list->topLevelItem(i)->data(0, Qt::UserRole).toString();
    const auto f = std::find_if(window.flights().begin(), window.flights().end(),
                                [&](const game::FlightEntry& e) { return e.file == file; });
    ASSERT_NE(f, window.flights().end());
    if (!f->problem.isEmpty()) continue;
    ASSERT_GE(f->summary.missionSeconds, 0);
    const QString tempo = mss(f->summary.missionSeconds);
    EXPECT_EQ(list->topLevelItem(i)->text(3), tempo);
    if (f->summary.ending == Ending::ReentrySuccess) {
      // The game went on after the verdict: the mission clock and the game time differ.
      EXPECT_NE(tempo, mss(f->summary.flownMs / 1000));
      window.select(file);
      EXPECT_TRUE(window.heading().contains(tempo + QStringLiteral(" de voo")))
          << window.heading().toStdString();
      ++checked;
    }
  }
  EXPECT_EQ(checked, 2);
}

TEST(DebriefWindow, AFlightThatDoesNotReplayIsExplainedInPlainWordsWithItsMoment) {
  SampleLog sample;
  // A real flight with a box closed where the game showed none.
  Recording r = sample.successes[0];
  const size_t at = r.inputs.size() / 2;
  Input stray = r.inputs[at];
  stray.kind = InputKind::BoxClosed;
  stray.arg = 0;
  r.inputs.insert(r.inputs.begin() + static_cast<std::ptrdiff_t>(at) + 1, stray);
  const QString file = sample.log.folder() + "/" + game::FlightLog::fileName(r.startedAtMs + 1);
  {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    const std::string bytes = encode(r);
    out.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  game::DebriefWindow window(sample.log, 1);
  window.reload(file);
  ASSERT_EQ(window.selectedFile(), file);
  EXPECT_EQ(window.debrief(), nullptr);
  const QString why = window.message();
  const QString when = mss((stray.time - r.startClock) / 1000);
  EXPECT_TRUE(why.contains(QStringLiteral("aos %1 de voo").arg(when))) << why.toStdString();
  EXPECT_TRUE(why.contains(QStringLiteral("mensagem foi fechada"))) << why.toStdString();
  EXPECT_TRUE(why.contains(QStringLiteral("exportada"))) << why.toStdString();  // what is left
  EXPECT_FALSE(why.contains(QStringLiteral("entrada"))) << why.toStdString();
  EXPECT_FALSE(why.contains(QRegularExpression(QStringLiteral("[a-z]{3,} \\d{3,}"))))
      << why.toStdString();  // no input numbers
  EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("replay"))->isEnabled());
  EXPECT_TRUE(window.findChild<QPushButton*>(QStringLiteral("exportRecording"))->isEnabled());
}

TEST(DebriefWindow, TheExportedPictureCarriesTheFlightsHeadingAboveTheChartsWithMargins) {
  SampleLog sample;
  QTemporaryDir out;
  game::DebriefWindow window(sample.log, 1);
  window.reload();
  window.show();
  support::settle();
  const QString heading = window.heading();
  const game::FlightEntry* entry = nullptr;
  for (const auto& f : window.flights())
    if (f.file == window.selectedFile()) entry = &f;
  ASSERT_NE(entry, nullptr);
  // Date, mode, time, ending and final speed, as the list shows them.
  for (const QString& part :
       {entry->hardMode ? QStringLiteral("Difícil") : QStringLiteral("Normal"),
        game::flightTime(entry->summary),
        QString::fromUtf8(endingText(entry->summary.ending).data())})
    EXPECT_TRUE(heading.contains(part)) << heading.toStdString() << " / " << part.toStdString();
  EXPECT_TRUE(heading.contains(QRegularExpression(QStringLiteral("\\d\\d/\\d\\d/\\d{4}"))));

  const QString png = out.filePath(QStringLiteral("graficos.png"));
  QString error;
  ASSERT_TRUE(window.exportCharts(png, &error)) << error.toStdString();
  const QImage picture = QImage(png).convertToFormat(QImage::Format_RGB32);
  QWidget* charts = window.findChildren<QChartView*>().front()->parentWidget();
  // Taller than the charts by the heading, wider by the margins.
  EXPECT_GT(picture.height(), charts->height() + 40);
  EXPECT_GT(picture.width(), charts->width());
  // The heading's text in the top rows: bright pixels above the first chart.
  const QColor panel = picture.pixelColor(0, 0);
  int bright = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (QColor(picture.pixel(x, y)).lightness() > 180) ++bright;
  EXPECT_GT(bright, 100);
  // Nothing drawn up to the edges: the margins are the panel's colour.
  for (int y = 0; y < picture.height(); ++y) {
    ASSERT_EQ(picture.pixelColor(0, y), panel) << y;
    ASSERT_EQ(picture.pixelColor(picture.width() - 1, y), panel) << y;
  }
  for (int x = 0; x < picture.width(); ++x)
    ASSERT_EQ(picture.pixelColor(x, picture.height() - 1), panel) << x;
}

TEST(DebriefWindow, NamesAreShownAsWrittenInTheWindowAndItsBoxes) {
  SampleLog sample;
  QTemporaryDir out;
  game::DebriefWindow window(sample.log, 1);
  window.reload();
  window.show();
  support::settle();
  // An unreadable file's name in the heading and its reason, never as markup.
  window.select(sample.broken);
  int named = 0;
  for (QLabel* label : window.findChildren<QLabel*>())
    if (label->text().contains(QFileInfo(sample.broken).fileName())) {
      EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
      ++named;
    }
  EXPECT_EQ(named, 2);  // the heading and the reason

  // A path with markup where the export cannot write: the box names it as written.
  const QString path =
      out.filePath(QStringLiteral("<b>sem pasta</b>/voo-<font color=red size=7>x</font>.png"));
  window.select(window.flights().front().file);
  bool dialog = false, box = false;
  QString text;
  Qt::TextFormat format = Qt::AutoText;
  whenShown<QFileDialog>(
      [&](QFileDialog* d) {
        whenShown<QMessageBox>(
            [&](QMessageBox* b) {
              text = b->text();
              format = b->textFormat();
              b->accept();
            },
            &box);
        d->selectFile(path);
        static_cast<QDialog*>(d)->accept();
      },
      &dialog);
  window.findChild<QPushButton*>(QStringLiteral("exportCharts"))->click();
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(box);
  EXPECT_TRUE(text.contains(path)) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("a pasta não existe"))) << text.toStdString();
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_TRUE(window.isVisible());
}

TEST(DebriefWindow, EscClosesTheWindowButOnlyTheBoxWhileOneOfItsBoxesIsUp) {
  SampleLog sample;
  game::DebriefWindow window(sample.log, 1);
  window.reload();
  window.show();
  window.activateWindow();
  support::settle();
  // Esc reaching a box of its own closes the box, not the window.
  bool box = false;
  whenShown<QMessageBox>([](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }, &box);
  QMessageBox::information(&window, QStringLiteral("Diário de bordo"), QStringLiteral("Teste"));
  ASSERT_TRUE(box);
  EXPECT_TRUE(window.isVisible());
  // From the list, where the focus is, and from the window itself.
  auto* list = window.findChild<QTreeWidget*>();
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  window.show();
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

TEST(DebriefWindow, DisabledButtonsLookDisabled) {
  SampleLog sample;
  game::DebriefWindow window(sample.log, 1);
  window.reload();
  window.show();
  support::settle();
  auto* button = window.findChild<QPushButton*>(QStringLiteral("exportCharts"));
  ASSERT_TRUE(button->isEnabled());
  // The brightest pixel of the caption, enabled and disabled.
  const auto brightest = [&] {
    const QImage face = button->grab().toImage();
    int most = 0;
    for (int y = 0; y < face.height(); ++y)
      for (int x = 0; x < face.width(); ++x)
        most = std::max(most, QColor(face.pixel(x, y)).value());
    return most;
  };
  const int enabled = brightest();
  button->setEnabled(false);
  const int disabled = brightest();
  EXPECT_LT(disabled, enabled - 60) << enabled << " " << disabled;
}

TEST(DebriefWindow, FileDialogsStartInPicturesAndDocumentsAndSpeakPortuguese) {
  // A home of its own, with no user-dirs: the folders are ~/Pictures and ~/Documents.
  QTemporaryDir home;
  const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", home.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
  EXPECT_EQ(game::startFolder(QStandardPaths::PicturesLocation), home.path());  // none yet
  QDir(home.path()).mkpath(QStringLiteral("Pictures"));
  QDir(home.path()).mkpath(QStringLiteral("Documents"));
  EXPECT_EQ(game::startFolder(QStandardPaths::PicturesLocation), home.path() + "/Pictures");

  ASSERT_TRUE(game::useToolkitLanguage(game::gameLanguage()));
  SampleLog sample;
  game::DebriefWindow window(sample.log, 1);
  window.reload();
  window.show();
  support::settle();
  const QString base = QFileInfo(window.selectedFile()).completeBaseName();
  struct Case {
    const char* button;
    QString folder, name;
  } cases[] = {{"exportCharts", home.path() + "/Pictures", base + ".png"},
               {"exportRecording", home.path() + "/Documents", base + ".vlr"}};
  for (const Case& c : cases) {
    bool seen = false;
    QString folder, name, fileLabel, save, cancel;
    whenShown<QFileDialog>(
        [&](QFileDialog* d) {
          folder = d->directory().absolutePath();
          name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
          fileLabel = d->findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text();
          auto* buttons = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
          save = buttons->button(QDialogButtonBox::Save)->text();
          cancel = buttons->button(QDialogButtonBox::Cancel)->text();
          d->reject();
        },
        &seen);
    window.findChild<QPushButton*>(QString::fromUtf8(c.button))->click();
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(seen);
    EXPECT_EQ(folder, c.folder);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(fileLabel.remove('&'), QStringLiteral("Nome do arquivo:"));
    EXPECT_EQ(save.remove('&'), QStringLiteral("Salvar"));
    EXPECT_EQ(cancel.remove('&'), QStringLiteral("Cancelar"));
  }
  EXPECT_TRUE(game::useToolkitLanguage(QLocale(QLocale::English)));
  qputenv("HOME", oldHome);
  if (oldConfig.isNull())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", oldConfig);
}

TEST(DebriefAccess, ReproduzirWaitsWhileAGameIsInProgressAndSaysWhy) {
  QTemporaryDir folder;
  RecordedShell game(7, folder.path());
  game::GameShell& s = game.shell();
  game::DebriefAccess access(s, game.log());
  QObject::connect(&game.recording(), &game::GameRecording::saved, &access,
                   &game::DebriefAccess::flightSaved);
  game.play(plan("finalizar"));
  ASSERT_EQ(game.kept.size(), 1u);
  access.open();
  game::DebriefWindow* w = access.window();
  auto* replay = w->findChild<QPushButton*>(QStringLiteral("replay"));
  ASSERT_TRUE(replay->isEnabled());
  EXPECT_TRUE(w->replayNote().isEmpty());
  // The replay itself would start this program again: the spy stands in for it.
  ASSERT_TRUE(QObject::disconnect(w, &game::DebriefWindow::replayRequested, &access, nullptr));
  QSignalSpy asked(w, &game::DebriefWindow::replayRequested);

  // "Inicia": the game is in progress, and a replay would open over it.
  ASSERT_TRUE(support::clickControl(s, Window::StartScreen, "Command1"));
  ASSERT_NE(s.window(Window::Cockpit), nullptr);
  EXPECT_FALSE(replay->isEnabled());
  EXPECT_TRUE(w->replayNote().contains(QStringLiteral("partida em andamento")))
      << w->replayNote().toStdString();
  EXPECT_EQ(replay->toolTip(), w->replayNote());
  QTest::mouseClick(replay, Qt::LeftButton);
  EXPECT_EQ(asked.count(), 0);

  // Back at the start screen through "Finalizar": the game is over, replays again.
  ASSERT_TRUE(support::clickControl(s, Window::Cockpit, "Command7"));
  ASSERT_TRUE(support::clickControl(s, Window::ControlPanel, "Command3"));
  support::settle();
  ASSERT_EQ(s.window(Window::Cockpit), nullptr);
  EXPECT_EQ(game.kept.size(), 2u);
  EXPECT_TRUE(replay->isEnabled());
  EXPECT_TRUE(w->replayNote().isEmpty());
  QTest::mouseClick(replay, Qt::LeftButton);
  EXPECT_EQ(asked.count(), 1);
}

}  // namespace
}  // namespace velorim::record::testing

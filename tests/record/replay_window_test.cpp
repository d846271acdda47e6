// velorim --replay: the recorded game played again through the windows on the
// real clock, faster with the number keys, paused with P; the viewer's clicks
// never reach the game; a box closes by itself; the end is the recorded end.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/game/form_window.h"
#include "app/game/replay_driver.h"
#include "record/format.h"
#include "record/replay.h"
#include "record_support.h"
#include "sim/dump.h"
#include "support/headless.h"

namespace velorim::record::testing {
namespace {

// A short game with a box in it: help from the control panel.
RecordedShell::Kept shortGameWithABox(const QString& folder) {
  RecordedShell game(12, folder);
  game.play(Plan{"short",
                 Ending::Finalizar,
                 {inicia(), click("Command8"), wait(2500), press(32, 2), wait(1500),
                  click("Command7"), click("Command2", Window::ControlPanel), finish()}});
  return game.kept.at(0);
}

QString titleOf(game::GameShell& shell, Window w) {
  game::FormWindow* win = shell.window(w);
  return win ? win->windowTitle() : QString();
}

TEST(ReplayInTheWindows, PlaysFasterPausesIgnoresTheViewerAndEndsAsRecorded) {
  QTemporaryDir folder;
  const RecordedShell::Kept game = shortGameWithABox(folder.path());
  LoadResult loaded = loadFile(QFile::encodeName(game.file).toStdString());
  ASSERT_TRUE(std::holds_alternative<Recording>(loaded));
  const Recording& rec = std::get<Recording>(loaded);

  Replay replay(rec, Replay::Deferred{});
  game::ShellOptions o = support::headlessOptions(rec.randomState | 1);
  o.record = false;  // the replay keeps the boxes and sounds
  o.config = rec.config;
  o.platformLayer = [&](Platform& inner) -> Platform& { return replay.layer(inner); };
  auto shell = support::startShell(o);
  replay.attach(shell->program());
  game::ReplayDriver driver(*shell, replay);
  bool left = false;
  QObject::connect(&driver, &game::ReplayDriver::leave, [&] { left = true; });
  // A box is seen from inside its own event loop.
  bool sawBox = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    sawBox |= qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
  });
  watch.start(20);
  driver.start();
  EXPECT_TRUE(titleOf(*shell, Window::StartScreen).endsWith(QStringLiteral("reprodução 1\u00D7")));

  // The number keys, at any window of the game.
  QTRY_VERIFY_WITH_TIMEOUT(shell->window(Window::Cockpit), 3000);
  QTest::keyClick(shell->window(Window::Cockpit)->windowHandle(), Qt::Key_8);
  EXPECT_EQ(driver.speed(), 8);
  EXPECT_TRUE(titleOf(*shell, Window::Cockpit).endsWith(QStringLiteral("reprodução 8\u00D7")));
  // The viewer clicks "HiperImpulso" and presses the space bar: the game takes neither.
  support::clickControl(*shell, Window::Cockpit, "Command13");
  QTest::keyClick(shell->window(Window::Cockpit)->windowHandle(), Qt::Key_Space);

  QTest::keyClick(shell->window(Window::Cockpit)->windowHandle(), Qt::Key_P);
  ASSERT_TRUE(driver.paused());
  EXPECT_TRUE(titleOf(*shell, Window::Cockpit).contains(QStringLiteral("em pausa")));
  const int64_t pausedAt = shell->program().clock().now();
  QTest::qWait(400);
  EXPECT_EQ(shell->program().clock().now(), pausedAt);
  QTest::keyClick(shell->window(Window::Cockpit)->windowHandle(), Qt::Key_P);
  EXPECT_FALSE(driver.paused());

  // The help box closes by itself (3 s at 1x, under half a second at 8x).
  QTRY_VERIFY_WITH_TIMEOUT(driver.finished(), 20000);
  EXPECT_TRUE(sawBox);
  EXPECT_FALSE(replay.failed()) << replay.failure();
  EXPECT_EQ(sim::dumpJson(shell->program(), replay.history()), game.liveDump);
  EXPECT_TRUE(titleOf(*shell, Window::StartScreen).contains(QStringLiteral("terminada")));
  QTest::keyClick(shell->window(Window::StartScreen)->windowHandle(), Qt::Key_Escape);
  EXPECT_TRUE(left);
  support::endShell(shell);
}

struct Ran {
  int status = -1;
  QString err;
  qint64 ms = 0;
};

Ran velorim(const QStringList& args) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  p.setProcessEnvironment(env);
  QElapsedTimer t;
  t.start();
  p.start(QStringLiteral(VELORIM_GAME), args);
  Ran r;
  if (!p.waitForFinished(60000)) {
    p.kill();
    p.waitForFinished();
    return r;
  }
  r.ms = t.elapsed();
  r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.err = QString::fromLocal8Bit(p.readAllStandardError());
  return r;
}

TEST(ReplayInTheWindows, TheGameSaysWhatIsWrongWithAFileInItsLanguage) {
  QTemporaryDir dir;
  QFile notes(dir.filePath("notas.txt"));
  ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
  notes.write("um voo qualquer\n");
  notes.close();
  const struct {
    QString file;
    QString says;
  } cases[] = {
      {dir.filePath("nenhum.vlr"), "O arquivo \u201Cnenhum.vlr\u201D não pode ser lido"},
      {dir.filePath("notas.txt"),
       "O arquivo \u201Cnotas.txt\u201D não é uma gravação de voo do Velorim."},
      {dir.path(), "não é um arquivo comum."},
  };
  for (const auto& c : cases) {
    const Ran r = velorim({"--replay", c.file});
    EXPECT_EQ(r.status, 1) << c.file.toStdString();
    EXPECT_TRUE(r.err.startsWith("velorim: ")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
  }
}

TEST(ReplayInTheWindows, AGameThatEndedTheProgramEndsTheReplayWithIt) {
  QTemporaryDir folder;
  RecordedShell game(4, folder.path());
  game.play(Plan{"quit", Ending::Quit, {inicia(), click("Command8"), wait(1500), quit()}});
  ASSERT_EQ(game.kept.size(), 1u);
  const Ran r = velorim({"--replay", game.kept[0].file});
  EXPECT_EQ(r.status, 0) << r.err.toStdString();
  EXPECT_GE(r.ms, 1400);  // at the speed it was played
}

}  // namespace
}  // namespace velorim::record::testing

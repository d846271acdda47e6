// The flight log: files named by the game's start, the newest 100 kept;
// killing the game while it saves never leaves a broken file nor loses an
// older one; a disk that is full or cannot be written gives one line on
// standard error and the game plays on.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

#include "flight_log.h"
#include "format.h"
#include "headless.h"
#include "record_support.h"
#include "recorded_game.h"

namespace velorim::record::testing {
namespace {

Recording shortFlight(int64_t startedAtMs) {
  RecordedRun run(1);
  run.click(Window::StartScreen, "Command1");
  run.wait(1000);
  run.program().quit();
  Recording r = run.games.at(0).recording;
  r.startedAtMs = startedAtMs;
  return r;
}

bool whole(const QString& file) {
  return std::holds_alternative<Recording>(loadFile(QFile::encodeName(file).toStdString()));
}

TEST(FlightLog, NamesSortByTheStartAndTheNewestHundredAreKept) {
  EXPECT_EQ(game::FlightLog::fileName(0), "voo-19700101-000000-000.vlr");
  EXPECT_EQ(game::FlightLog::fileName(1781430125123), "voo-20260614-094205-123.vlr");
  QTemporaryDir dir;
  game::FlightLog log(dir.path() + "/voos");
  const Recording r = shortFlight(0);
  // Saved out of order: the log still keeps the newest 100 by their start.
  for (int i = 0; i < 105; ++i) {
    const int64_t at = 1700000000000 + ((i * 37) % 105) * 60000;
    Recording one = r;
    one.startedAtMs = at;
    ASSERT_FALSE(game::keepFlight(log, one).isEmpty());
  }
  const QStringList files = log.files();
  ASSERT_EQ(files.size(), game::FlightLog::kKept);
  EXPECT_TRUE(files.front().endsWith(game::FlightLog::fileName(1700000000000 + 104 * 60000)));
  EXPECT_TRUE(files.back().endsWith(game::FlightLog::fileName(1700000000000 + 5 * 60000)));
  for (const QString& f : files) EXPECT_TRUE(whole(f)) << f.toStdString();
  // Two games that began in the same millisecond keep both.
  Recording twin = r;
  twin.startedAtMs = 1700000000000 + 104 * 60000;
  const QString second = game::keepFlight(log, twin);
  EXPECT_TRUE(second.endsWith("-2.vlr")) << second.toStdString();
}

TEST(FlightLog, AGameKilledWhileSavingLeavesOnlyWholeFiles) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/voos";
  game::FlightLog log(folder);
  for (int i = 0; i < 3; ++i)
    ASSERT_FALSE(game::keepFlight(log, shortFlight(1000000 + i)).isEmpty());
  QRandomGenerator random(7);
  int killedWhileWriting = 0, saved = 0;
  for (int round = 0; round < 12; ++round) {
    const QStringList before = log.files();
    QProcess saver;
    saver.start(QStringLiteral(VELORIM_FLIGHT_SAVER), {folder});
    ASSERT_TRUE(saver.waitForReadyRead(30000));  // its flight is made: it saves from now on
    QThread::msleep(5 + random.bounded(100));
    ::kill(static_cast<pid_t>(saver.processId()), SIGKILL);
    saver.waitForFinished();
    const QStringList after = log.files();
    for (const QString& f : after) saved += !before.contains(f);
    for (const QString& f : after) EXPECT_TRUE(whole(f)) << f.toStdString();
    // Nothing older lost, unless a hundred newer ones took its place.
    if (after.size() < game::FlightLog::kKept) {
      for (const QString& f : before) EXPECT_TRUE(after.contains(f)) << f.toStdString();
    }
    // A kill between the new file's commit and the pruning leaves one over;
    // the next save prunes it.
    EXPECT_LE(after.size(), game::FlightLog::kKept + 1);
    // Whatever else is there is a writer's temporary file, never a recording's name.
    const QStringList all = QDir(folder).entryList(QDir::Files);
    killedWhileWriting += static_cast<int>(all.size() - after.size());
  }
  ASSERT_FALSE(game::keepFlight(log, shortFlight(2000000)).isEmpty());
  EXPECT_LE(log.files().size(), game::FlightLog::kKept);
  std::printf("%d flights saved in 12 rounds; %d temporary files left by a kill\n", saved,
              killedWhileWriting);
  EXPECT_GT(saved, 12);  // the kills came while it was saving
}

TEST(FlightLog, AFullDiskGivesOneLineAndNoFile) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/voos";
  QProcess saver;
  // A file size limit: writes beyond 64 KiB fail as on a full disk.
  saver.setChildProcessModifier([] {
    ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit {
      64 * 1024, 64 * 1024
    };
    ::setrlimit(RLIMIT_FSIZE, &limit);
  });
  saver.start(QStringLiteral(VELORIM_FLIGHT_SAVER), {folder, QStringLiteral("--once")});
  ASSERT_TRUE(saver.waitForFinished(60000));
  EXPECT_EQ(saver.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(saver.exitCode(), 0);
  const QString err = QString::fromLocal8Bit(saver.readAllStandardError());
  EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
  EXPECT_TRUE(err.startsWith("velorim: cannot save the flight recording: cannot write "))
      << err.toStdString();
  EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

// stderr of this process, caught in a file while it lives.
class CaughtStderr {
 public:
  CaughtStderr() {
    std::fflush(stderr);
    saved_ = ::dup(2);
    FILE* f = std::tmpfile();
    fd_ = ::dup(fileno(f));
    std::fclose(f);
    ::dup2(fd_, 2);
  }
  ~CaughtStderr() {
    std::fflush(stderr);
    ::dup2(saved_, 2);
    ::close(saved_);
    ::close(fd_);
  }
  std::string text() {
    std::fflush(stderr);
    std::string s;
    ::lseek(fd_, 0, SEEK_SET);
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fd_, buf, sizeof buf)) > 0) s.append(buf, static_cast<size_t>(n));
    return s;
  }

 private:
  int saved_ = -1, fd_ = -1;
};

TEST(FlightLog, AFolderThatCannotBeWrittenGivesOneLineAGameAndTheGamePlaysOn) {
  QTemporaryDir dir;
  QFile blocker(dir.path() + "/not-a-folder");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  CaughtStderr err;
  {
    RecordedShell game(5, dir.path() + "/not-a-folder/voos");
    const Plan& finalizar = plans().front();
    game.play(finalizar);
    ASSERT_TRUE(game.shell().program().form3);  // back at the start screen
    game.play(finalizar);
    EXPECT_TRUE(game.kept.empty());
    EXPECT_TRUE(game.shell().program().running);
  }
  const std::string text = err.text();
  size_t lines = 0;
  for (size_t at = 0; (at = text.find("velorim: cannot save the flight recording: cannot create "
                                      "the folder",
                                      at)) != std::string::npos;
       ++at)
    ++lines;
  EXPECT_EQ(lines, 2u) << text;
}

}  // namespace
}  // namespace velorim::record::testing

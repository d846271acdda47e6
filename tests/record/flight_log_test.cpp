// The flight log: files named by the game's start, the hundred written last
// kept, only the log's own files ever counted or removed; killing the game
// while it saves, or saving to a full disk, never leaves a broken file nor
// loses an older one; a disk that is full or cannot be written gives one line
// on standard error, a box for the player, and the game plays on.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstdio>
#include <set>

#include "app/game/debrief_window.h"
#include "app/game/flight_log.h"
#include "app/game/form_window.h"
#include "record/format.h"
#include "record_support.h"
#include "support/headless.h"
#include "support/recorded_game.h"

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
  return std::holds_alternative<Recording>(game::loadFlight(file));
}

QByteArray bytesOf(const QString& path) {
  return game::encodeFileName(path);
}

// Sets a file's (or a link's own) modification time, in seconds since 1970.
void setWritten(const QString& path, time_t when) {
  const timespec times[2] = {{when, 0}, {when, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, bytesOf(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0)
      << path.toStdString();
}

bool exists(const QString& path) {
  struct stat st;
  return ::lstat(bytesOf(path).constData(), &st) == 0;
}

QStringList names(const QStringList& paths) {
  QStringList out;
  for (const QString& p : paths) out << QFileInfo(p).fileName();
  return out;
}

TEST(FlightLog, NamesSortByTheStartAndTheHundredWrittenLastAreKept) {
  EXPECT_EQ(game::FlightLog::fileName(0), "voo-19700101-000000-000.vlr");
  EXPECT_EQ(game::FlightLog::fileName(1781430125123), "voo-20260614-094205-123.vlr");
  QTemporaryDir dir;
  game::FlightLog log(dir.path() + "/voos");
  const Recording r = shortFlight(0);
  // Written out of the order of their names: the log keeps the latest written,
  // whatever date a name carries (a clock set back, a file copied in).
  const int64_t first = 1700000000000;
  for (int i = 0; i < game::FlightLog::kKept; ++i) {
    Recording one = r;
    one.startedAtMs = first + ((i * 37) % 105) * 60000;
    const QString path = game::keepFlight(log, one);
    ASSERT_FALSE(path.isEmpty());
    setWritten(path, 1000000 + i);  // the i-th written
  }
  // The oldest written goes, though its name is far from the oldest.
  const QString oldestWritten = log.folder() + '/' + game::FlightLog::fileName(first);
  const QString latestName =
      log.folder() + '/' + game::FlightLog::fileName(first + ((99 * 37) % 105) * 60000);
  Recording another = r;
  another.startedAtMs = first - 60000;  // a name older than all
  const QString kept = game::keepFlight(log, another);
  ASSERT_FALSE(kept.isEmpty());
  const QStringList files = log.files();
  EXPECT_EQ(files.size(), game::FlightLog::kKept);
  EXPECT_EQ(files.front(), kept);  // written last
  EXPECT_FALSE(files.contains(oldestWritten));
  EXPECT_TRUE(files.contains(latestName));
  for (const QString& f : files) EXPECT_TRUE(whole(f)) << f.toStdString();
  // Two games that began in the same millisecond keep both.
  Recording twin = r;
  twin.startedAtMs = first + 200 * 60000;
  ASSERT_FALSE(game::keepFlight(log, twin).isEmpty());
  const QString second = game::keepFlight(log, twin);
  EXPECT_TRUE(second.endsWith("-2.vlr")) << second.toStdString();
}

TEST(FlightLog, OnlyItsOwnNamesAreTheLogs) {
  const struct {
    const char* name;
    bool own;
  } names[] = {
      {"voo-20260614-094205-123.vlr", true},
      {"voo-20260614-094205-123-2.vlr", true},
      {"voo-20260614-094205-123-99.vlr", true},
      {"voo-20260614-094205-123-1.vlr", false},
      {"voo-20260614-094205-123-100.vlr", false},
      {"voo-20260614-094205-123-02.vlr", false},
      {"VOO-20260614-094205-123.vlr", false},
      {"voo-20260614-094205-123.VLR", false},
      {"voo-20260614-094205-12.vlr", false},
      {"voo-2026061a-094205-123.vlr", false},
      {"voo-20260614-094205-123.vlr.tmp", false},
      {"voo-0-minhas-notas.vlr", false},
      {"voo-.vlr", false},
      {"voo-backup.vlr", false},
      {"voo-meu melhor voo.vlr", false},
  };
  for (const auto& n : names) EXPECT_EQ(game::FlightLog::isOwnName(n.name), n.own) << n.name;
}

// The player's own files in the folder, a link to a flight and a link named as
// a flight, and a hundred flights whose names lie in the future (a clock set
// back): none of the player's files ever goes nor counts among the hundred,
// and the flight just played is always kept.
TEST(FlightLog, ForeignFilesLinksAndTheFlightJustPlayedSurviveEveryGame) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/voos";
  game::FlightLog log(folder);
  QDir().mkpath(folder);
  const Recording r = shortFlight(0);
  const QByteArray recording = QByteArray::fromStdString(encode(r));
  const auto put = [&](const QString& name, const QByteArray& bytes) {
    QFile f(folder + '/' + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  put("voo-0-minhas-notas.vlr", "minhas notas do voo\n");
  put("voo-.vlr", "");
  put("VOO-1.vlr", recording);
  put("voo-backup.vlr", recording);
  put("voo-meu melhor voo.vlr", recording);
  QFile outside(dir.path() + "/fora.vlr");
  ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
  outside.write(recording);
  outside.close();
  ASSERT_EQ(::symlink("../fora.vlr", bytesOf(folder + "/voo-00-link.vlr")), 0);
  const QString ownNamedLink = folder + '/' + game::FlightLog::fileName(1500000000000);
  ASSERT_EQ(::symlink("../fora.vlr", bytesOf(ownNamedLink)), 0);
  const QStringList foreign = {"voo-0-minhas-notas.vlr",
                               "voo-.vlr",
                               "VOO-1.vlr",
                               "voo-backup.vlr",
                               "voo-meu melhor voo.vlr",
                               "voo-00-link.vlr",
                               QFileInfo(ownNamedLink).fileName()};
  for (const QString& f : foreign) setWritten(folder + '/' + f, 1000);  // older than all
  // A hundred flights of the year 2099, written long ago.
  for (int i = 0; i < game::FlightLog::kKept; ++i) {
    Recording future = r;
    future.startedAtMs = 4070908800000 + i * 1000;
    const QString path = game::keepFlight(log, future);
    ASSERT_FALSE(path.isEmpty());
    setWritten(path, 2000 + i);
  }
  // Games played today, one after another.
  for (int game = 0; game < 5; ++game) {
    SCOPED_TRACE(game);
    Recording today = r;
    today.startedAtMs = 1781430125123 + game * 60000;
    const QString kept = game::keepFlight(log, today);
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_TRUE(whole(kept));
    for (const QString& f : foreign) EXPECT_TRUE(exists(folder + '/' + f)) << f.toStdString();
    EXPECT_TRUE(whole(dir.path() + "/fora.vlr"));
    // The hundred are the log's own: the oldest written of them went.
    const QStringList listed = names(log.files());
    int own = 0;
    for (const QString& n : listed) own += game::FlightLog::isOwnName(n.toLatin1());
    EXPECT_EQ(own, game::FlightLog::kKept);
    EXPECT_TRUE(listed.contains(QFileInfo(kept).fileName()));
    EXPECT_FALSE(exists(folder + '/' + game::FlightLog::fileName(4070908800000 + game * 1000)));
    EXPECT_TRUE(exists(folder + '/' + game::FlightLog::fileName(4070908800000 + 99 * 1000)));
  }
  // The flight just played stays when a hundred others were written after it.
  for (const QString& f : log.files())
    if (game::FlightLog::isOwnName(QFileInfo(f).fileName().toLatin1())) setWritten(f, 4000000000);
  Recording late = r;
  late.startedAtMs = 1781440000000;
  const QString kept = game::keepFlight(log, late);
  EXPECT_TRUE(exists(kept));
  // The list holds the log's own flights and the recordings copied in, no
  // text, no link, no name in another case.
  const QStringList listed = names(log.files());
  EXPECT_TRUE(listed.contains("voo-backup.vlr"));
  EXPECT_TRUE(listed.contains("voo-meu melhor voo.vlr"));
  for (const char* not_listed :
       {"voo-0-minhas-notas.vlr", "voo-.vlr", "VOO-1.vlr", "voo-00-link.vlr"})
    EXPECT_FALSE(listed.contains(not_listed)) << not_listed;
  EXPECT_FALSE(listed.contains(QFileInfo(ownNamedLink).fileName()));
}

// A recording whose name the file system gives in bytes that are not UTF-8 is
// listed, loads, and replays in the windows under the same bytes.
TEST(FlightLog, ANameThatIsNotUtf8IsListedLoadedAndReplayed) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/voos";
  QDir().mkpath(folder);
  const QByteArray raw = bytesOf(folder) + "/voo-\xff\xfe-c\xe3o.vlr";
  // Qt cannot see the name, so the temporary folder cannot remove it: we do.
  struct Removed {
    const QByteArray& path;
    ~Removed() { ::unlink(path.constData()); }
  } removed{raw};
  {
    std::FILE* f = std::fopen(raw.constData(), "wb");
    ASSERT_TRUE(f);
    const std::string bytes = encode(shortFlight(1700000000000));  // ends by the program's end
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  game::FlightLog log(folder);
  const QStringList files = log.files();
  ASSERT_EQ(files.size(), 1);
  EXPECT_EQ(game::encodeFileName(files[0]), raw);
  EXPECT_TRUE(whole(files[0]));
  // The debrief's list reads it as any other flight.
  const std::vector<game::FlightEntry> entries = game::readFlights(log);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].problem, QString());
  EXPECT_TRUE(game::printablePath(files[0]).endsWith("/voo-\\xFF\\xFE-c\\xE3o.vlr"))
      << game::printablePath(files[0]).toStdString();
  // velorim --replay with those bytes: the game ends the program, and the replay with it.
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::freopen("/dev/null", "w", stderr);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::execl(VELORIM_GAME, VELORIM_GAME, "-platform", "offscreen", "--replay", raw.constData(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = -1;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// The XDG rules: a relative XDG_DATA_HOME is no data folder; the default is used.
TEST(FlightLog, ARelativeDataHomeIsIgnored) {
  const QByteArray saved = qgetenv("XDG_DATA_HOME");
  qunsetenv("XDG_DATA_HOME");
  const QString standard = game::FlightLog::defaultFolder();
  qputenv("XDG_DATA_HOME", "relativo/dados");
  const QString chosen = game::FlightLog::defaultFolder();
  EXPECT_EQ(qgetenv("XDG_DATA_HOME"), "relativo/dados");  // left as the player set it
  if (saved.isNull())
    qunsetenv("XDG_DATA_HOME");
  else
    qputenv("XDG_DATA_HOME", saved);
  EXPECT_FALSE(standard.isEmpty());
  EXPECT_EQ(chosen, standard);
  EXPECT_TRUE(QDir::isAbsolutePath(chosen)) << chosen.toStdString();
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
    saver.start(QStringLiteral(VELORIM_FLIGHT_SAVER), {folder, QStringLiteral("loop")});
    ASSERT_TRUE(saver.waitForReadyRead(30000));  // its flight is made: it saves from now on
    // Killed at a random moment once it has kept one, so that each round kills it while
    // it saves however slow a loaded machine makes a save.
    QElapsedTimer waited;
    waited.start();
    while (log.files() == before && waited.elapsed() < 30000) QThread::msleep(2);
    QThread::msleep(random.bounded(100));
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
  EXPECT_GE(saved, 12);  // the kills came while it was saving
}

// --- A full disk ------------------------------------------------------------------

// The saver on a small file system of its own: a tmpfs mounted in a private
// user and mount namespace (unshare -rm, root or not). Where none can be had,
// a file size limit stands in for the full disk, and the test says so.
class SmallDisk {
 public:
  struct Run {
    int status = -1;
    QStringList out;  // the saver's lines
    QString err;
  };

  SmallDisk() : mount_(dir_.path() + "/disk") { QDir().mkpath(mount_); }
  const QString& root() const { return mount_; }
  QString folder() const { return mount_ + "/voos"; }

  static bool tmpfs() {
    static const bool available = [] {
      QTemporaryDir probe;
      QProcess p;
      p.start(QStringLiteral("unshare"),
              {"-rm", "sh", "-c", "mount -t tmpfs -o size=64k tmpfs \"$0\"", probe.path()});
      const bool ok =
          p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
      if (!ok)
        std::printf(
            "full disk: no tmpfs in a namespace of our own (%s); a file size limit stands in\n",
            p.readAllStandardError().trimmed().constData());
      return ok;
    }();
    return available;
  }

  // The saver's steps on a disk of `size` ("64k", "1m"); without a tmpfs each
  // "fill[:FREE]" becomes "limit[:FREE]".
  Run run(const QString& size, QStringList steps) {
    QProcess p;
    if (tmpfs()) {
      p.start(QStringLiteral("unshare"),
              QStringList{"-rm", "sh", "-c",
                          "mount -t tmpfs -o size=\"$0\" tmpfs \"$1\" && shift && exec \"$@\"",
                          size, mount_, QStringLiteral(VELORIM_FLIGHT_SAVER), folder()} +
                  steps);
    } else {
      for (QString& s : steps)
        if (s.startsWith("fill")) s.replace(0, 4, "limit");
      p.start(QStringLiteral(VELORIM_FLIGHT_SAVER), QStringList{folder()} + steps);
    }
    Run r;
    if (!p.waitForFinished(120000)) return r;
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
  }

  // What "No space left on device" is where the disk is a file size limit.
  static QString fullDiskReason() {
    return QString::fromLocal8Bit(std::strerror(tmpfs() ? ENOSPC : EFBIG));
  }

 private:
  QTemporaryDir dir_;
  QString mount_;
};

// The lines of `run` that `list` printed for the files of the folder.
QStringList listed(const SmallDisk::Run& run, const QString& step = "list") {
  QStringList out;
  for (const QString& line : run.out)
    if (line.startsWith(step + ": ")) out << line.mid(step.size() + 2);
  return out;
}

// A flight that does not fit is not kept: no empty or cut file under its name,
// no temporary file left, one line on standard error, and the program goes on.
// Small flights are the ones a buffered writer got wrong.
TEST(FullDisk, AFlightThatDoesNotFitLeavesNoFileAndOneLine) {
  const struct {
    const char* what;
    const char* size;
    QStringList steps;
    const char* flight;
  } cases[] = {
      {"a short flight, the disk full", "64k", {"fill", "short", "list"}, "short"},
      {"a short flight, 4 KiB free", "64k", {"fill:4096", "short", "list"}, "short"},
      {"a long flight, the disk full", "1m", {"fill", "long", "list"}, "long"},
      {"a long flight, 64 KiB free", "1m", {"fill:65536", "long", "list"}, "long"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SmallDisk disk;
    const SmallDisk::Run run = disk.run(c.size, c.steps);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QString(c.flight) + ": not kept"))
        << run.out.join('|').toStdString();
    EXPECT_EQ(listed(run), QStringList()) << listed(run).join('|').toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith("velorim: cannot save the flight recording: cannot write " +
                                   disk.folder() + "/voo-"))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.trimmed().endsWith(SmallDisk::fullDiskReason())) << run.err.toStdString();
  }
}

// The game's long flight past a file size limit of 64 KiB, on any machine.
TEST(FullDisk, AFileSizeLimitActsAsAFullDisk) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/voos";
  QProcess saver;
  saver.start(QStringLiteral(VELORIM_FLIGHT_SAVER), {folder, "limit:65536", "long", "list"});
  ASSERT_TRUE(saver.waitForFinished(60000));
  EXPECT_EQ(saver.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(saver.exitCode(), 0);
  const QString err = QString::fromLocal8Bit(saver.readAllStandardError());
  EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
  EXPECT_TRUE(err.startsWith("velorim: cannot save the flight recording: cannot write "))
      << err.toStdString();
  EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

// A hundred good flights on a disk that fills up: a game that cannot be kept
// removes none of them.
TEST(FullDisk, AHundredFlightsOnAFullDiskAreAllKept) {
  SmallDisk disk;
  const SmallDisk::Run run = disk.run("1m", {"shorts:100", "fill", "short", "list"});
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.contains("shorts:100: kept 100 of 100")) << run.out.join('|').toStdString();
  EXPECT_TRUE(run.out.contains("short: not kept"));
  const QStringList files = listed(run);
  EXPECT_EQ(files.size(), 100) << files.join('|').toStdString();
  for (const QString& f : files) EXPECT_TRUE(f.endsWith(" whole")) << f.toStdString();
  EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
}

// The debrief's exports write whole or not at all: on a full disk they fail
// with the reason, and a file they would have replaced stays as it was.
TEST(FullDisk, AnExportThatDoesNotFitFailsWithItsReasonAndLeavesTheOldFile) {
  SmallDisk disk;
  const QString recording = disk.root() + "/exportado.vlr";
  const QString charts = disk.root() + "/graficos.png";
  const QString more = disk.root() + "/mais.png";
  const SmallDisk::Run run = disk.run(
      "1m", {"short", "export-recording:" + recording, "export-charts:" + charts, "fill",
             "export-recording:" + recording, "export-charts:" + more, "list:" + disk.root()});
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  // The reason is the debrief's, in the player's words (its own test checks them).
  const QStringList expected = {
      "export-recording:" + recording + ": written", "export-charts:" + charts + ": written",
      "export-recording:" + recording + ": failed: ", "export-charts:" + more + ": failed: "};
  for (const QString& line : expected)
    EXPECT_TRUE(std::any_of(run.out.begin(), run.out.end(),
                            [&](const QString& out) {
                              return out.startsWith(line) &&
                                     (line.endsWith(": written") ? out == line
                                                                 : out.size() > line.size());
                            }))
        << line.toStdString() << "\n"
        << run.out.join('\n').toStdString();
  const QStringList files = listed(run, "list:" + disk.root());
  EXPECT_TRUE(std::any_of(files.begin(), files.end(), [](const QString& f) {
    return f.startsWith("exportado.vlr ") && f.endsWith(" whole");
  })) << files.join('|').toStdString();
  EXPECT_TRUE(std::none_of(files.begin(), files.end(),
                           [](const QString& f) { return f.startsWith("mais.png"); }));
}

// --- What the player is told ------------------------------------------------------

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

// A flight log folder that cannot be made: a plain file stands where its parent
// should be. Empty when the file cannot be made.
QString unmakeableFolder(const QTemporaryDir& dir) {
  QFile blocker(dir.path() + "/not-a-folder");
  if (!blocker.open(QIODevice::WriteOnly)) return {};
  return dir.path() + "/not-a-folder/voos";
}

TEST(FlightLog, AFolderThatCannotBeWrittenGivesOneLineAGameAndTheGamePlaysOn) {
  QTemporaryDir dir;
  const QString folder = unmakeableFolder(dir);
  ASSERT_FALSE(folder.isEmpty());
  CaughtStderr err;
  {
    RecordedShell game(5, folder);
    const Plan& finalizar = plans().front();
    game.play(finalizar);
    ASSERT_TRUE(game.shell().program().startScreen());  // back at the start screen
    game.play(finalizar);
    EXPECT_TRUE(game.kept.empty());
    EXPECT_TRUE(game.shell().program().running());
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

std::vector<QMessageBox*> shownBoxes() {
  std::vector<QMessageBox*> out;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) out.push_back(box);
  return out;
}

// A game that cannot be kept is said once to the player, in a box over the
// start screen that does not hold the game up, and only once the game is idle.
TEST(FlightLog, AGameThatCannotBeKeptIsToldToThePlayerOnceTheGameIsIdle) {
  QTemporaryDir dir;
  const QString folder = unmakeableFolder(dir);
  ASSERT_FALSE(folder.isEmpty());
  CaughtStderr err;
  RecordedShell game(5, folder);
  QStringList reasons;
  size_t boxesInside = 0;
  QObject::connect(&game.recording(), &game::GameRecording::saveFailed, [&](const QString& reason) {
    reasons << reason;
    game::showSaveFailure(game.shell(), reason);
    boxesInside += shownBoxes().size();  // still inside the game's handler
  });
  game.play(plans().front());
  ASSERT_EQ(reasons.size(), 1);
  EXPECT_EQ(boxesInside, 0u);
  for (int i = 0; i < 100 && shownBoxes().empty(); ++i) QTest::qWait(20);
  const auto boxes = shownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  QMessageBox* box = boxes[0];
  EXPECT_EQ(box->text(),
            "Não foi possível guardar este voo no Diário de bordo: " + reasons[0] + ".");
  EXPECT_TRUE(reasons[0].startsWith(QStringLiteral("a pasta \u201C"))) << reasons[0].toStdString();
  EXPECT_EQ(box->textFormat(), Qt::PlainText);
  EXPECT_EQ(box->windowModality(), Qt::NonModal);
  EXPECT_EQ(box->parentWidget(), game.shell().window(Window::StartScreen));
  EXPECT_TRUE(game.shell().program().running());
  // The player goes on playing with the box up; it goes with the start screen,
  // and the next game that cannot be kept says so again.
  game.play(plans().front());
  EXPECT_EQ(reasons.size(), 2);
  for (int i = 0; i < 100 && shownBoxes().empty(); ++i) QTest::qWait(20);
  EXPECT_EQ(shownBoxes().size(), 1u);
  for (QMessageBox* b : shownBoxes()) b->close();
}

}  // namespace
}  // namespace velorim::record::testing

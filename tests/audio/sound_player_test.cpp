// SoundPlayer without a usable audio output, and with SDL's dummy output: construction never
// fails, play() returns at once and never crashes, nothing is printed.
#include "app/audio/sound_player.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using velorim::audio::soundNames;
using velorim::audio::SoundPlayer;
using Clock = std::chrono::steady_clock;

// Sets (or, with nullptr, removes) an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (qEnvironmentVariableIsSet(name)) old_ = qgetenv(name);
    if (value)
      qputenv(name, value);
    else
      qunsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      qputenv(name_, *old_);
    else
      qunsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<QByteArray> old_;
};

double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// Plays every sound, some names in capitals and some unknown, and checks that each call
// returns at once.
void playEverything(SoundPlayer& player) {
  QStringList names = soundNames();
  names << "QM-JATO"
        << "Qm-Alert"
        << ""
        << "qm-nada"
        << "qm-jato.wav";
  for (const QString& name : names) {
    const auto t = Clock::now();
    player.play(name.toStdString());
    EXPECT_LT(msSince(t), 100.0) << "play(\"" << name.toStdString() << "\") waited";
  }
  // A burst of presses: every one restarts the jet sound, none waits.
  const auto t = Clock::now();
  for (int i = 0; i < 500; ++i) player.play("qm-jato");
  EXPECT_LT(msSince(t), 1000.0) << "500 presses";
}

// Everything written to the standard error while it lives.
class CaptureStderr {
 public:
  CaptureStderr() {
    std::fflush(stderr);
    saved_ = dup(2);
    file_ = std::tmpfile();
    if (saved_ >= 0 && file_) dup2(fileno(file_), 2);
  }
  ~CaptureStderr() { restore(); }
  std::string text() {
    restore();
    std::string out;
    if (!file_) return out;
    std::rewind(file_);
    char buf[512];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, file_)) > 0;) out.append(buf, n);
    std::fclose(file_);
    file_ = nullptr;
    return out;
  }
  CaptureStderr(const CaptureStderr&) = delete;
  CaptureStderr& operator=(const CaptureStderr&) = delete;

 private:
  void restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, 2);
    close(saved_);
    saved_ = -1;
  }
  int saved_ = -1;
  std::FILE* file_ = nullptr;
};

// A machine without a usable audio output, each way it can lack one. Each case
// writes what it needs into `dir` and sets its environment for the player.
struct NoOutput {
  const char* name;
  void (*setUp)(const QTemporaryDir& dir, std::vector<std::unique_ptr<ScopedEnv>>& env);
};

void writeFile(const QString& path, const char* text) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text);
}

void setEnv(std::vector<std::unique_ptr<ScopedEnv>>& env, const char* name,
            const QByteArray& value) {
  env.push_back(std::make_unique<ScopedEnv>(name, value.constData()));
}

const NoOutput kNoOutputs[] = {
    {"UnknownDriver",
     [](const QTemporaryDir&, std::vector<std::unique_ptr<ScopedEnv>>& env) {
       setEnv(env, "SDL_AUDIODRIVER", "velorim-no-such-driver");
     }},
    {"NoSoundServer",
     [](const QTemporaryDir& dir, std::vector<std::unique_ptr<ScopedEnv>>& env) {
       // PulseAudio with no server at its socket, and none started for it.
       writeFile(dir.filePath("client.conf"), "autospawn = no\n");
       setEnv(env, "SDL_AUDIODRIVER", "pulseaudio");
       setEnv(env, "PULSE_SERVER", "unix:" + dir.filePath("none").toUtf8());
       setEnv(env, "PULSE_CLIENTCONFIG", dir.filePath("client.conf").toUtf8());
       setEnv(env, "PULSE_RUNTIME_PATH", dir.path().toUtf8());
     }},
    {"NoSoundCard",
     [](const QTemporaryDir& dir, std::vector<std::unique_ptr<ScopedEnv>>& env) {
       // ALSA whose default output is a card that is not there, like a headless machine;
       // libasound prints complaints about it ("ALSA lib ...: Cannot get card index ...").
       writeFile(dir.filePath("asound.conf"),
                 "pcm.!default { type hw card \"velorim_no_such_card\" }\n");
       setEnv(env, "SDL_AUDIODRIVER", "alsa");
       setEnv(env, "ALSA_CONFIG_PATH", dir.filePath("asound.conf").toUtf8());
     }},
};

void PrintTo(const NoOutput& o, std::ostream* out) {
  *out << o.name;
}

class WithoutOutput : public testing::TestWithParam<NoOutput> {};

// The player opens quickly, has no device, plays everything at once without a
// sound, and prints nothing.
TEST_P(WithoutOutput, SoundPlayerIsSilentAndPrintsNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  std::vector<std::unique_ptr<ScopedEnv>> env;
  GetParam().setUp(dir, env);
  if (HasFatalFailure()) return;
  std::string printed;
  {
    CaptureStderr capture;
    {
      const auto t = Clock::now();
      SoundPlayer player;
      EXPECT_LT(msSince(t), 5000.0);
      EXPECT_FALSE(player.hasDevice());
      playEverything(player);
    }
    printed = capture.text();
  }
  EXPECT_EQ(printed, "");
}

INSTANTIATE_TEST_SUITE_P(Machine, WithoutOutput, testing::ValuesIn(kNoOutputs),
                         [](const testing::TestParamInfo<NoOutput>& info) {
                           return std::string(info.param.name);
                         });

TEST(SoundPlayer, WithTheDummyDriverPlaysWithoutWaiting) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  SoundPlayer player;
  if (!player.hasDevice()) GTEST_SKIP() << "this SDL has no dummy audio driver";
  playEverything(player);
  player.play("qm-alert");  // still playing when the player goes
}

// Players come and go as the game's shells do: each new one opens the output
// again, as none of the ones before still holds it (SDL's dummy output takes
// one player at a time, so one that did would leave the next silent). A player
// made beside another returns at once whether or not it gets an output.
TEST(SoundPlayer, CanBeMadeAgainAndAgain) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  {
    SoundPlayer probe;
    if (!probe.hasDevice()) GTEST_SKIP() << "this SDL has no dummy audio driver";
  }
  for (int i = 0; i < 3; ++i) {
    SoundPlayer player;
    ASSERT_TRUE(player.hasDevice()) << "round " << i;
    player.play("qm-ejet");
    {
      const auto t = Clock::now();
      SoundPlayer beside;
      beside.play("alarm");
      EXPECT_LT(msSince(t), 5000.0);
    }
    EXPECT_TRUE(player.hasDevice()) << "round " << i;
    const auto t = Clock::now();
    player.play("qm-alert");  // still playing when the player goes
    EXPECT_LT(msSince(t), 100.0);
  }
  SoundPlayer last;
  EXPECT_TRUE(last.hasDevice());
}

TEST(SoundPlayer, AnIdleOutputClosesAndTheNextSoundOpensIt) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  SoundPlayer player;
  if (!player.hasDevice()) GTEST_SKIP() << "this SDL has no dummy audio driver";
  auto waitFor = [&](bool open, int ms) {
    const auto t = Clock::now();
    while (player.outputOpenNow() != open && msSince(t) < ms)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return player.outputOpenNow() == open;
  };
  player.play("qm-jato");
  EXPECT_TRUE(player.outputOpenNow());
  // A short sound, then nothing: the output goes after a few seconds.
  EXPECT_TRUE(waitFor(false, 6000));
  const auto t = Clock::now();
  player.play("qm-fogp");
  EXPECT_LT(msSince(t), 100.0) << "play() waited for the output to open";
  EXPECT_TRUE(waitFor(true, 2000));
  // Paused with a sound waiting, it stays open: that sound resumes where it stood.
  player.play("qm-alert");
  player.pause();
  std::this_thread::sleep_for(std::chrono::milliseconds(4000));
  EXPECT_TRUE(player.outputOpenNow());
  player.resume();
}

}  // namespace

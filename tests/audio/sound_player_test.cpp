// SoundPlayer without a usable audio output, and with SDL's dummy output: construction never
// fails, play() returns at once and never crashes, nothing is printed.
#include "audio/sound_player.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#if defined(__unix__)
#include <unistd.h>
#endif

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

#if defined(__unix__)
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
#endif

TEST(SoundPlayer, WithAnUnknownDriverIsSilent) {
  ScopedEnv driver("SDL_AUDIODRIVER", "velorim-no-such-driver");
  const auto t = Clock::now();
  SoundPlayer player;
  EXPECT_LT(msSince(t), 5000.0);
  EXPECT_FALSE(player.hasDevice());
  playEverything(player);
}

TEST(SoundPlayer, WithoutASoundServerIsSilent) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile conf(dir.filePath("client.conf"));
  ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
  conf.write("autospawn = no\n");
  conf.close();
  ScopedEnv driver("SDL_AUDIODRIVER", "pulseaudio");
  ScopedEnv server("PULSE_SERVER", QByteArray("unix:" + dir.filePath("none").toUtf8()).constData());
  ScopedEnv config("PULSE_CLIENTCONFIG", conf.fileName().toUtf8().constData());
  ScopedEnv runtime("PULSE_RUNTIME_PATH", dir.path().toUtf8().constData());
  const auto t = Clock::now();
  SoundPlayer player;
  EXPECT_LT(msSince(t), 5000.0);
  EXPECT_FALSE(player.hasDevice());
  playEverything(player);
}

#if defined(__unix__)
TEST(SoundPlayer, WithoutASoundCardIsSilentAndPrintsNothing) {
  // ALSA whose default output is a card that is not there, like a headless machine;
  // libasound prints complaints about it ("ALSA lib ...: Cannot get card index ...").
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile conf(dir.filePath("asound.conf"));
  ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
  conf.write("pcm.!default { type hw card \"velorim_no_such_card\" }\n");
  conf.close();
  ScopedEnv driver("SDL_AUDIODRIVER", "alsa");
  ScopedEnv config("ALSA_CONFIG_PATH", conf.fileName().toUtf8().constData());
  std::string printed;
  {
    CaptureStderr capture;
    {
      SoundPlayer player;
      EXPECT_FALSE(player.hasDevice());
      playEverything(player);
    }
    printed = capture.text();
  }
  EXPECT_EQ(printed, "");
}
#endif

TEST(SoundPlayer, WithTheDummyDriverPlaysWithoutWaiting) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  SoundPlayer player;
  if (!player.hasDevice()) GTEST_SKIP() << "this SDL has no dummy audio driver";
  playEverything(player);
  player.play("qm-alert");  // still playing when the player goes
}

TEST(SoundPlayer, CanBeMadeAgainAndAgain) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  for (int i = 0; i < 3; ++i) {
    SoundPlayer player;
    player.play("qm-ejet");
    const auto t = Clock::now();
    SoundPlayer second;  // two at once are fine too
    second.play("alarm");
    EXPECT_LT(msSince(t), 5000.0);
  }
}

}  // namespace

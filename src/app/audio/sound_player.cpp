#include "app/audio/sound_player.h"

#include "app/audio/sdl_library.h"
#include "app/audio/sound_convert.h"
#include "app/audio/sound_library.h"

#include <QLoggingCategory>

#include <SDL.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#if defined(__linux__)
#include <dlfcn.h>
#endif

namespace velorim::audio {

namespace {

// Off by default; QT_LOGGING_RULES="velorim.audio.info=true" shows why the game is silent.
Q_LOGGING_CATEGORY(lcAudio, "velorim.audio", QtWarningMsg)

// How long quitting waits for the audio to close before it leaves without it.
constexpr std::chrono::milliseconds kCloseDeadline{400};
// An output with nothing to play is closed after this long: SDL feeds an open one
// silence, waking the machine some fifty times a second for nothing.
constexpr std::chrono::milliseconds kIdleBeforeClosing{3000};
// How often an open output is looked at for that.
constexpr std::chrono::milliseconds kIdleCheck{500};

#if defined(__linux__)
// While SDL probes for an output, keeps libasound from printing its complaints about a
// machine with no sound card ("ALSA lib confmisc.c: cannot find card '0'" and seven more
// lines): a machine without audio is a silent game, not a noisy one.
class QuietAlsa {
 public:
  QuietAlsa() {
    handle_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!handle_) return;
    set_ = reinterpret_cast<SetHandler>(dlsym(handle_, "snd_lib_error_set_handler"));
    if (set_) set_(&silent);
  }
  ~QuietAlsa() {
    if (set_) set_(nullptr);  // libasound's own handler again
    if (handle_) dlclose(handle_);
  }
  QuietAlsa(const QuietAlsa&) = delete;
  QuietAlsa& operator=(const QuietAlsa&) = delete;

 private:
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  static void silent(const char*, int, const char*, int, const char*, ...) {}
  void* handle_ = nullptr;
  SetHandler set_ = nullptr;
};
#else
struct QuietAlsa {};
#endif

enum class State { Opening, Open, Silent, Closed };

struct Command {
  enum class Kind { Play, Pause, Resume, Close } kind;
  std::size_t sound = 0;
};

}  // namespace

// Everything SDL is done on one thread of the player's own, so that a sound server that hangs
// (a frozen PulseAudio blocks SDL for a minute when it opens and for ever when it closes)
// never holds up the game's windows. The thread owns this state together with the player: a
// player that cannot wait for it any longer leaves it behind, still alive.
struct SoundPlayer::Impl {
  using Clock = std::chrono::steady_clock;

  std::mutex mutex;
  std::condition_variable changed;
  State state = State::Opening;
  std::deque<Command> commands;
  bool paused = false;  // as last asked for; a device that opens late starts that way

  // Touched by the audio thread only.
  const detail::SdlLibrary* sdl = nullptr;  // loaded by the audio thread
  bool audioSubsystem = false;
  SDL_AudioDeviceID device = 0;
  std::atomic<bool> deviceOpen{false};  // `device` as others may see it
  // Each sound converted once to the device's format, by index of the sound table.
  std::array<QByteArray, detail::kSoundCount> samples;
  SDL_AudioSpec format{};  // the output's, as last opened
  bool converted = false;

  void post(Command c) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      // A sound asked for while the output opens plays once it is open; without an output
      // (it failed, or the player is closing) nothing plays.
      if (c.kind == Command::Kind::Play && state != State::Open && state != State::Opening) return;
      if (c.kind == Command::Kind::Pause || c.kind == Command::Kind::Resume)
        paused = c.kind == Command::Kind::Pause;
      if (state == State::Closed) return;
      commands.push_back(c);
    }
    changed.notify_all();
  }

  void setState(State s) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      state = s;
    }
    changed.notify_all();
  }

  // The audio thread: open, then carry out commands until asked to close.
  void run() {
    try {
      sdl = detail::sdl();
      if (sdl) open();
    } catch (...) {
      device = 0;  // out of memory while preparing: a silent game
    }
    bool startPaused = false;
    {
      std::lock_guard<std::mutex> lock(mutex);
      if (state == State::Opening) state = device != 0 ? State::Open : State::Silent;
      startPaused = paused;
    }
    changed.notify_all();
    if (device != 0) sdl->PauseAudioDevice(device, startPaused ? 1 : 0);
    auto lastSound = Clock::now();
    for (;;) {
      std::optional<Command> c;
      {
        std::unique_lock<std::mutex> lock(mutex);
        // An open output is looked at now and then, to close it when it has long been idle.
        if (device != 0)
          changed.wait_for(lock, kIdleCheck, [&] { return !commands.empty(); });
        else
          changed.wait(lock, [&] { return !commands.empty(); });
        if (!commands.empty()) {
          c = commands.front();
          commands.pop_front();
        }
      }
      if (!c) {
        if (sdl->GetQueuedAudioSize(device) > 0 && !isPaused()) lastSound = Clock::now();
        if (!isPaused() && sdl->GetQueuedAudioSize(device) == 0 &&
            Clock::now() - lastSound >= kIdleBeforeClosing)
          closeDevice();
        continue;
      }
      if (c->kind == Command::Kind::Close) break;
      if (c->kind == Command::Kind::Play) {
        lastSound = Clock::now();
        if (device == 0 && audioSubsystem) reopenDevice();
      }
      if (device != 0) carryOut(*c);
    }
    close();
    setState(State::Closed);
  }

  bool isPaused() {
    std::lock_guard<std::mutex> lock(mutex);
    return paused;
  }

  void carryOut(const Command& c) {
    switch (c.kind) {
      case Command::Kind::Play: {
        const QByteArray& pcm = samples[c.sound];
        if (pcm.isEmpty()) return;
        // A lost, stopped or paused output cannot take the sound: nothing changes.
        if (sdl->GetAudioDeviceStatus(device) != SDL_AUDIO_PLAYING) return;
        // Stop the sound that is playing and start this one, atomically for SDL's thread.
        sdl->LockAudioDevice(device);
        sdl->ClearQueuedAudio(device);
        sdl->QueueAudio(device, pcm.constData(), static_cast<Uint32>(pcm.size()));
        sdl->UnlockAudioDevice(device);
        return;
      }
      case Command::Kind::Pause:
        sdl->PauseAudioDevice(device, 1);
        return;
      case Command::Kind::Resume:
        sdl->PauseAudioDevice(device, 0);
        return;
      case Command::Kind::Close:
        return;
    }
  }

  // Opens the output and prepares the sounds; on failure the player stays silent.
  void open() {
    QuietAlsa quiet;
    // The Qt application owns SIGINT and SIGTERM; SDL must not turn them into SDL_QUIT events.
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl->SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Velorim");
    sdl->SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Velorim");
    if (sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) {
      qCInfo(lcAudio, "no audio (%s): the game is silent", sdl->GetError());
      return;
    }
    audioSubsystem = true;
    // Nobody reads SDL's event queue: do not let device hot-plug events pile up there.
    sdl->EventState(SDL_AUDIODEVICEADDED, SDL_IGNORE);
    sdl->EventState(SDL_AUDIODEVICEREMOVED, SDL_IGNORE);

    if (!openDevice()) {
      qCInfo(lcAudio, "no audio device (%s): the game is silent", sdl->GetError());
      return;
    }
    qCInfo(lcAudio, "audio: %s, %d Hz, %d channel(s), %d-sample buffer",
           sdl->GetCurrentAudioDriver(), format.freq, format.channels, format.samples);
  }

  // Opens the output; the sounds are converted to its format the first time, and again
  // should a later opening get another format.
  bool openDevice() {
    SDL_AudioSpec want{};
    want.freq = detail::kDeviceRate;
    want.format = AUDIO_S16SYS;
    want.channels = detail::kDeviceChannels;
    want.samples = detail::kDeviceSamples;
    want.callback = nullptr;  // queued audio
    SDL_AudioSpec have{};
    device =
        sdl->OpenAudioDevice(nullptr, 0, &want, &have,
                             SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device == 0) return false;
    deviceOpen = true;
    if (!converted || have.format != format.format || have.channels != format.channels ||
        have.freq != format.freq) {
      for (std::size_t i = 0; i < detail::kSoundCount; ++i) {
        const auto wave = detail::parseWave(detail::soundWaveAt(i));
        samples[i] =
            wave ? detail::convertWave(*wave, have.format, have.channels, have.freq) : QByteArray();
      }
      converted = true;
    }
    format = have;
    return true;
  }

  // An idle output goes; the next sound opens it again.
  void closeDevice() {
    sdl->CloseAudioDevice(device);
    device = 0;
    deviceOpen = false;
    qCInfo(lcAudio, "audio: idle, output closed until the next sound");
  }

  void reopenDevice() {
    QuietAlsa quiet;  // as at the first opening: no ALSA chatter on a machine without a card
    try {
      if (!openDevice()) {
        qCInfo(lcAudio, "audio: the output did not open again (%s)", sdl->GetError());
        return;
      }
    } catch (...) {
      device = 0;
      return;
    }
    sdl->PauseAudioDevice(device, isPaused() ? 1 : 0);
  }

  void close() {
    if (!sdl) return;
    if (device != 0) sdl->CloseAudioDevice(device);
    device = 0;
    deviceOpen = false;
    if (audioSubsystem) sdl->QuitSubSystem(SDL_INIT_AUDIO);
    audioSubsystem = false;
  }
};

SoundPlayer::SoundPlayer() {
  try {
    impl_ = std::make_shared<Impl>();
    std::thread([impl = impl_] { impl->run(); }).detach();
  } catch (...) {
    impl_.reset();  // no memory or no thread: a silent game
  }
}

SoundPlayer::~SoundPlayer() {
  if (!impl_) return;
  impl_->post({Command::Kind::Close});
  // A sound server that hangs must not keep the game from quitting: past the deadline the
  // audio thread is left to finish, or not, on its own.
  std::unique_lock<std::mutex> lock(impl_->mutex);
  impl_->changed.wait_for(lock, kCloseDeadline, [&] { return impl_->state == State::Closed; });
}

bool SoundPlayer::hasDevice() const noexcept {
  if (!impl_) return false;
  std::unique_lock<std::mutex> lock(impl_->mutex);
  impl_->changed.wait(lock, [&] { return impl_->state != State::Opening; });
  return impl_->state == State::Open;
}

bool SoundPlayer::outputOpenNow() const noexcept {
  return impl_ && impl_->deviceOpen;
}

bool SoundPlayer::isOpen() const noexcept {
  if (!impl_) return false;
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->state == State::Open;
}

void SoundPlayer::play(std::string_view name) noexcept {
  if (!impl_) return;
  const auto index = detail::soundIndex(name);
  if (!index) return;  // no sound of that name: nothing, no fallback
  impl_->post({Command::Kind::Play, *index});
}

void SoundPlayer::pause() noexcept {
  if (impl_) impl_->post({Command::Kind::Pause});
}

void SoundPlayer::resume() noexcept {
  if (impl_) impl_->post({Command::Kind::Resume});
}

}  // namespace velorim::audio

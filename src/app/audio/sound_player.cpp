#include "audio/sound_player.h"

#include "audio/sound_convert.h"
#include "audio/sound_library.h"

#include <QLoggingCategory>

#include <SDL.h>

#include <array>

#if defined(__linux__)
#include <dlfcn.h>
#endif

namespace velorim::audio {

namespace {

// Off by default; QT_LOGGING_RULES="velorim.audio.info=true" shows why the game is silent.
Q_LOGGING_CATEGORY(lcAudio, "velorim.audio", QtWarningMsg)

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

}  // namespace

struct SoundPlayer::Impl {
  bool audioSubsystem = false;
  SDL_AudioDeviceID device = 0;
  // Each sound converted once to the device's format, by index of the sound table.
  std::array<QByteArray, detail::kSoundCount> samples;

  Impl() = default;

  // Opens the output and prepares the sounds; on failure the player stays silent. May throw
  // (out of memory); the destructor then closes whatever was opened.
  void open() {
    QuietAlsa quiet;
    // The Qt application owns SIGINT and SIGTERM; SDL must not turn them into SDL_QUIT events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Velorim");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Velorim");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      qCInfo(lcAudio, "no audio (%s): the game is silent", SDL_GetError());
      return;
    }
    audioSubsystem = true;
    // Nobody reads SDL's event queue: do not let device hot-plug events pile up there.
    SDL_EventState(SDL_AUDIODEVICEADDED, SDL_IGNORE);
    SDL_EventState(SDL_AUDIODEVICEREMOVED, SDL_IGNORE);

    SDL_AudioSpec want{};
    want.freq = detail::kDeviceRate;
    want.format = AUDIO_S16SYS;
    want.channels = detail::kDeviceChannels;
    want.samples = detail::kDeviceSamples;
    want.callback = nullptr;  // queued audio
    SDL_AudioSpec have{};
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                 SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device == 0) {
      qCInfo(lcAudio, "no audio device (%s): the game is silent", SDL_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      audioSubsystem = false;
      return;
    }
    for (std::size_t i = 0; i < detail::kSoundCount; ++i) {
      const auto wave = detail::parseWave(detail::soundWaveAt(i));
      if (wave) samples[i] = detail::convertWave(*wave, have.format, have.channels, have.freq);
    }
    qCInfo(lcAudio, "audio: %s, %d Hz, %d channel(s), %d-sample buffer",
           SDL_GetCurrentAudioDriver(), have.freq, have.channels, have.samples);
    SDL_PauseAudioDevice(device, 0);  // plays silence until a sound is queued
  }

  ~Impl() {
    if (device != 0) SDL_CloseAudioDevice(device);
    if (audioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
};

SoundPlayer::SoundPlayer() {
  try {
    impl_ = std::make_unique<Impl>();
    impl_->open();
  } catch (...) {
    impl_.reset();  // out of memory while preparing: a silent game
  }
}

SoundPlayer::~SoundPlayer() = default;

bool SoundPlayer::hasDevice() const noexcept {
  return impl_ && impl_->device != 0;
}

void SoundPlayer::play(std::string_view name) noexcept {
  if (!impl_ || impl_->device == 0) return;
  const auto index = detail::soundIndex(name);
  if (!index) return;  // no sound of that name: nothing, no fallback
  const QByteArray& pcm = impl_->samples[*index];
  if (pcm.isEmpty()) return;
  // A lost or stopped output cannot take the sound: return at once, change nothing.
  if (SDL_GetAudioDeviceStatus(impl_->device) != SDL_AUDIO_PLAYING) return;
  // Stop the sound that is playing and start this one, atomically for SDL's audio thread.
  SDL_LockAudioDevice(impl_->device);
  SDL_ClearQueuedAudio(impl_->device);
  SDL_QueueAudio(impl_->device, pcm.constData(), static_cast<Uint32>(pcm.size()));
  SDL_UnlockAudioDevice(impl_->device);
}

}  // namespace velorim::audio

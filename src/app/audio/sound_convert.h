// Internal helpers of velorim_audio, shared with its tests: reading a WAVE file and
// converting its samples to the audio device's format.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace velorim::audio::detail {

// The device format asked for: signed 16-bit, mono, 48 kHz, 1024-sample buffers (~21 ms):
// short enough that an engine click follows its key at once, long enough that a busy
// machine does not starve the output (at ~11 ms it did, now and then, mid-sound).
inline constexpr int kDeviceRate = 48000;
inline constexpr int kDeviceChannels = 1;
inline constexpr int kDeviceSamples = 1024;

struct Wave {
  int rate = 0;
  int channels = 0;
  int bits = 0;    // 8 (unsigned) or 16 (signed little-endian)
  QByteArray pcm;  // the data chunk
};

// Parses a RIFF/WAVE file with uncompressed PCM samples; nullopt if it is not one.
std::optional<Wave> parseWave(const QByteArray& file);

// The wave's samples converted (resampled) with SDL to `sdlFormat` (an SDL_AudioFormat),
// `channels` and `rate`; empty if SDL cannot convert them.
QByteArray convertWave(const Wave& wave, std::uint16_t sdlFormat, int channels, int rate);

}  // namespace velorim::audio::detail

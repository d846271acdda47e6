/*
 * Reads a PCM wave file from memory and converts its samples to another format, channel count and
 * rate. parseWave walks the file's chunks and returns the first data chunk with the format that
 * precedes it; convertWave pushes those samples through an SDL audio stream. A failure shows as
 * nullopt from the first and as an empty array from the second.
 */
#include "app/audio/sound_convert.h"

#include "app/audio/sdl_library.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace velorim::audio::detail {

namespace {

std::uint32_t le32(const char* p) {
  // Bytes are read as unsigned, since a negative char would spread its sign over the higher bits.
  // The bytes 80 BB 00 00 give 0xBB80, that is 48000.
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return std::uint32_t(u[0]) | (std::uint32_t(u[1]) << 8) | (std::uint32_t(u[2]) << 16) |
         (std::uint32_t(u[3]) << 24);
}

std::uint16_t le16(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return static_cast<std::uint16_t>(u[0] | (u[1] << 8));
}

}  // namespace

std::optional<Wave> parseWave(const QByteArray& file) {
  const char* d = file.constData();
  const qsizetype size = file.size();
  if (size < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0)
    return std::nullopt;
  Wave wave;
  bool haveFormat = false;
  qsizetype pos = 12;
  while (pos + 8 <= size) {
    const char* id = d + pos;
    const qsizetype len = le32(d + pos + 4);
    const qsizetype body = pos + 8;
    // A chunk that claims more bytes than remain rejects the whole file, so the reads and the
    // mid() below stay inside it.
    if (len > size - body) return std::nullopt;
    if (std::memcmp(id, "fmt ", 4) == 0) {
      if (len < 16) return std::nullopt;
      const std::uint16_t tag = le16(d + body);
      wave.channels = le16(d + body + 2);
      wave.rate = static_cast<int>(le32(d + body + 4));
      wave.bits = le16(d + body + 14);
      if (tag != 1 || (wave.bits != 8 && wave.bits != 16) || wave.channels < 1 ||
          wave.channels > 2 || wave.rate <= 0)
        return std::nullopt;
      haveFormat = true;
    } else if (std::memcmp(id, "data", 4) == 0) {
      // The samples mean nothing without their format, so a data chunk that comes before it is
      // refused.
      if (!haveFormat) return std::nullopt;
      wave.pcm = file.mid(body, len);
      return wave;
    }
    // A chunk of 5 bytes is followed by one of padding, so the next header is 6 bytes after the
    // body's start.
    pos = body + len + (len & 1);  // chunks are word aligned
  }
  return std::nullopt;
}

QByteArray convertWave(const Wave& wave, std::uint16_t sdlFormat, int channels, int rate) {
  const int inFrame = wave.bits / 8 * wave.channels;
  const int outFrame = static_cast<int>(SDL_AUDIO_BITSIZE(sdlFormat)) / 8 * channels;
  if (inFrame <= 0 || outFrame <= 0 || rate <= 0) return {};
  const qsizetype frames = wave.pcm.size() / inFrame;
  // The length is counted in output frames: 1000 frames at 11025 Hz become 4354 at 48000.
  // wave.rate must be positive, as parseWave ensures.
  const qsizetype wanted = static_cast<qsizetype>(
      std::llround(static_cast<double>(frames) * rate / static_cast<double>(wave.rate)));
  const SdlLibrary* sdl = detail::sdl();
  if (!sdl) return {};
  SDL_AudioStream* stream = sdl->NewAudioStream(wave.bits == 8 ? AUDIO_U8 : AUDIO_S16LSB,
                                                static_cast<Uint8>(wave.channels), wave.rate,
                                                sdlFormat, static_cast<Uint8>(channels), rate);
  if (!stream) return {};
  // SDL 2's resampling stream keeps the last few hundred input frames back even when
  // flushed: feed silence after the sound, then keep exactly the sound's length.
  QByteArray input = wave.pcm.left(frames * inFrame);
  // Silence is the midpoint 0x80 in unsigned 8-bit samples and 0 in signed 16-bit ones.
  input.append(std::max<qsizetype>(4096, wave.rate / 4) * inFrame, wave.bits == 8 ? '\x80' : '\0');
  QByteArray out;
  if (sdl->AudioStreamPut(stream, input.constData(), static_cast<int>(input.size())) == 0 &&
      sdl->AudioStreamFlush(stream) == 0) {
    const int available = sdl->AudioStreamAvailable(stream);
    out.resize(available);
    const int got = available > 0 ? sdl->AudioStreamGet(stream, out.data(), available) : 0;
    // A negative result from SDL becomes an empty sound, and the silence added above is cut off.
    out.resize(std::clamp<qsizetype>(got, 0, wanted * outFrame));
    out.resize(out.size() - out.size() % outFrame);
  }
  sdl->FreeAudioStream(stream);
  return out;
}

}  // namespace velorim::audio::detail

// Internal: the table of embedded sounds, looked up by index (see sound_player.h for the
// public soundWave() and soundNames()).
#pragma once

#include <QByteArray>

#include <cstddef>
#include <optional>
#include <string_view>

namespace velorim::audio::detail {

inline constexpr std::size_t kSoundCount = 11;

// The name of sound `index` (0 <= index < kSoundCount), in lower case.
std::string_view soundName(std::size_t index);

// The index of the sound called `name`, compared without regard to (ASCII) case.
std::optional<std::size_t> soundIndex(std::string_view name) noexcept;

// The embedded wave file of sound `index` (read from the resources once, then cached).
const QByteArray& soundWaveAt(std::size_t index);

}  // namespace velorim::audio::detail

// The embedded sounds: resource ":/sounds/<name>.wav" for each of the eleven names.
#include "app/audio/sound_library.h"

#include "app/audio/sound_player.h"

#include <QFile>
#include <QString>

#include <array>

namespace velorim::audio {

namespace detail {

namespace {

// The table of sound formats, in its order.
constexpr std::array<std::string_view, kSoundCount> kNames = {
    "alarm",   "qm-alert", "qm-alij", "qm-ejet", "qm-fogp",      "qm-jato",
    "qm-rupt", "qm-som",   "qm-soma", "qm-tanq", "hiperimpulso",
};

// Only A to Z change, whatever the locale; other bytes are compared as they are.
char asciiLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (asciiLower(a[i]) != asciiLower(b[i])) return false;
  return true;
}

// All files are read together on the first call and kept, so the references handed out stay valid
// while the program runs.
const std::array<QByteArray, kSoundCount>& waves() {
  static const std::array<QByteArray, kSoundCount> all = [] {
    std::array<QByteArray, kSoundCount> files;
    for (std::size_t i = 0; i < kSoundCount; ++i) {
      QFile file(QStringLiteral(":/sounds/") +
                 QString::fromLatin1(kNames[i].data(), static_cast<qsizetype>(kNames[i].size())) +
                 QStringLiteral(".wav"));
      // A resource that does not open leaves an empty array in its slot, so the other sounds keep
      // their indices.
      if (file.open(QIODevice::ReadOnly)) files[i] = file.readAll();
    }
    return files;
  }();
  return all;
}

}  // namespace

std::string_view soundName(std::size_t index) {
  // at() throws std::out_of_range for an index past the table.
  return kNames.at(index);
}

// The result is the position in kNames, the same index that soundWaveAt() takes: "QM-JATO" gives
// 5.
std::optional<std::size_t> soundIndex(std::string_view name) noexcept {
  for (std::size_t i = 0; i < kSoundCount; ++i)
    if (equalsIgnoringCase(kNames[i], name)) return i;
  return std::nullopt;
}

const QByteArray& soundWaveAt(std::size_t index) {
  return waves().at(index);
}

}  // namespace detail

QByteArray soundWave(std::string_view name) {
  const auto index = detail::soundIndex(name);
  // An unknown name and a sound whose resource could not be read both give an empty array.
  return index ? detail::soundWaveAt(*index) : QByteArray();
}

QStringList soundNames() {
  QStringList names;
  for (std::size_t i = 0; i < detail::kSoundCount; ++i) {
    const std::string_view n = detail::soundName(i);
    // The length is passed because a string_view does not promise a terminating zero.
    names << QString::fromLatin1(n.data(), static_cast<qsizetype>(n.size()));
  }
  return names;
}

}  // namespace velorim::audio

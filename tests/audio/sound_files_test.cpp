// The generated sound files (assets/sounds/soundgen.cpp): format, rate and length of Part
// 6.2's table, the embedded copies, their shape (no clicks, audible over the whole length,
// sensible loudness) and the generator's determinism.
#include "app/audio/sound_player.h"
#include "sound_table.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

using velorim::audio::test::kTableSounds;
using velorim::audio::test::TableSound;

// A file that cannot be opened gives the same empty array as an empty file, so SetUp() checks for
// emptiness before parsing.
QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The length is passed along because a string_view need not end in a NUL.
QString builtPath(const TableSound& s) {
  return QStringLiteral(VELORIM_SOUND_DIR "/") + QString::fromLatin1(s.name.data(), s.name.size()) +
         QStringLiteral(".wav");
}

// Assembles the value byte by byte, whatever the host's byte order; unsigned char stops bytes from
// 0x80 up being sign-extended. Bytes 11 2B 00 00 give 0x2B11, which is 11025. The caller makes
// sure that four bytes are there.
std::uint32_t le32(const QByteArray& b, qsizetype at) {
  const auto* u = reinterpret_cast<const unsigned char*>(b.constData() + at);
  return std::uint32_t(u[0]) | (std::uint32_t(u[1]) << 8) | (std::uint32_t(u[2]) << 16) |
         (std::uint32_t(u[3]) << 24);
}

std::uint16_t le16(const QByteArray& b, qsizetype at) {
  const auto* u = reinterpret_cast<const unsigned char*>(b.constData() + at);
  return static_cast<std::uint16_t>(u[0] | (u[1] << 8));
}

struct Parsed {
  std::uint16_t tag = 0, channels = 0, blockAlign = 0, bits = 0;
  std::uint32_t rate = 0, byteRate = 0;
  QByteArray data;
  bool haveFmt = false, haveData = false;
};

// A strict reading of a RIFF/WAVE file; records test failures for a malformed one.
Parsed parse(const QByteArray& file) {
  Parsed p;
  EXPECT_GE(file.size(), 44);
  // 44 bytes are the 12-byte RIFF header, a 24-byte fmt chunk and the 8-byte data header. EXPECT
  // only records the failure, so the return is what prevents reads past the end.
  if (file.size() < 44) return p;
  EXPECT_EQ(file.left(4), "RIFF");
  // The size field leaves out the 8 bytes of the RIFF tag and of the field itself.
  EXPECT_EQ(le32(file, 4), static_cast<std::uint32_t>(file.size() - 8)) << "RIFF size";
  EXPECT_EQ(file.mid(8, 4), "WAVE");
  qsizetype pos = 12;
  while (pos + 8 <= file.size()) {
    const QByteArray id = file.mid(pos, 4);
    const qsizetype len = le32(file, pos + 4);
    const qsizetype body = pos + 8;
    EXPECT_LE(body + len, file.size()) << "chunk " << id.constData() << " overruns the file";
    if (body + len > file.size()) return p;
    if (id == "fmt ") {
      EXPECT_EQ(len, 16);
      p.tag = le16(file, body);
      p.channels = le16(file, body + 2);
      p.rate = le32(file, body + 4);
      p.byteRate = le32(file, body + 8);
      p.blockAlign = le16(file, body + 12);
      p.bits = le16(file, body + 14);
      p.haveFmt = true;
    } else if (id == "data") {
      EXPECT_TRUE(p.haveFmt) << "data before fmt";
      p.data = file.mid(body, len);
      p.haveData = true;
    }
    // Chunks are padded to an even length. The 1419 samples of qm-jato need one pad byte, so after
    // a data header at 36 the next position is 44 + 1419 + 1 = 1464. A missing pad byte then fails
    // the final position check.
    pos = body + len + (len & 1);
  }
  EXPECT_EQ(pos, file.size()) << "trailing bytes";
  return p;
}

// GoogleTest does not accept hyphens in parameter names, so qm-jato becomes qm_jato.
std::string testName(const testing::TestParamInfo<TableSound>& info) {
  std::string n(info.param.name);
  std::replace(n.begin(), n.end(), '-', '_');
  return n;
}

// Loads and parses one sound of the table afresh for each test. A failed ASSERT in SetUp() keeps
// the test body from running on missing data.
class SoundFile : public testing::TestWithParam<TableSound> {
 protected:
  void SetUp() override {
    file_ = readFile(builtPath(GetParam()));
    ASSERT_FALSE(file_.isEmpty()) << "missing " << builtPath(GetParam()).toStdString();
    parsed_ = parse(file_);
    ASSERT_TRUE(parsed_.haveData);
    // 8-bit WAV samples are unsigned with silence at 128. The cast matters where char is signed:
    // byte 0 becomes -128 and 255 becomes 127.
    for (char c : parsed_.data) samples_.push_back(static_cast<unsigned char>(c) - 128);
  }
  // Converts a sample count using the table's rate, not the one in the file: 24 samples at 8000 Hz
  // are 3 ms.
  double ms(std::size_t n) const { return 1000.0 * static_cast<double>(n) / GetParam().rate; }

  QByteArray file_;
  Parsed parsed_;
  std::vector<int> samples_;  // centred: -128..127
};

TEST_P(SoundFile, IsMonoEightBitPcmWithTheRateAndLengthOfTheTable) {
  const TableSound& s = GetParam();
  EXPECT_EQ(parsed_.tag, 1) << "PCM";
  EXPECT_EQ(parsed_.channels, 1) << "mono";
  EXPECT_EQ(parsed_.bits, 8) << "8 bits per sample";
  EXPECT_EQ(parsed_.blockAlign, 1);
  EXPECT_EQ(parsed_.rate, static_cast<std::uint32_t>(s.rate));
  EXPECT_EQ(parsed_.byteRate, static_cast<std::uint32_t>(s.rate));
  // With one byte per sample, the byte count is the sample count: alarm has round(11025 x 0.650) =
  // 7166.
  EXPECT_EQ(parsed_.data.size(), s.samples()) << "round(" << s.rate << " x " << s.seconds << ")";
}

TEST_P(SoundFile, IsEmbeddedAsItIs) {
  EXPECT_EQ(velorim::audio::soundWave(GetParam().name), file_);
}

TEST_P(SoundFile, StartsAndEndsAtTheCentreWithoutAClick) {
  ASSERT_GE(samples_.size(), 8u);
  EXPECT_LE(std::abs(samples_.front()), 1);
  EXPECT_LE(std::abs(samples_.back()), 1);
  // The first and last steps are small: a fade, not a jump.
  for (std::size_t i = 0; i + 1 < 3; ++i) {
    EXPECT_LE(std::abs(samples_[i + 1] - samples_[i]), 24) << "at the start, sample " << i;
    // Mirrors the check from the other end: i = 0 and 1 cover the last two steps. The size check
    // at the top keeps these indexes in range.
    const std::size_t j = samples_.size() - 1 - i;
    EXPECT_LE(std::abs(samples_[j] - samples_[j - 1]), 24) << "at the end, sample " << j;
  }
}

TEST_P(SoundFile, IsAudibleOverItsWholeLength) {
  // A deviation of 1 from the centre still counts as silence.
  const auto audible = [](int v) { return std::abs(v) >= 2; };
  const auto first = std::find_if(samples_.begin(), samples_.end(), audible);
  // A reverse iterator: its distance from rbegin() is the number of quiet samples at the end, and
  // base() is one past the last audible sample, where the gap search stops.
  const auto last = std::find_if(samples_.rbegin(), samples_.rend(), audible);
  ASSERT_NE(first, samples_.end());
  EXPECT_LE(ms(static_cast<std::size_t>(first - samples_.begin())), 3.0) << "late start";
  EXPECT_LE(ms(static_cast<std::size_t>(last - samples_.rbegin())), 3.0) << "silent tail";
  std::size_t run = 0, longest = 0;
  for (auto it = first; it != last.base(); ++it) {
    // Counts consecutive quiet samples and starts again at an audible one. At 8000 Hz the 10 ms
    // limit is 80 samples.
    run = audible(*it) ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  EXPECT_LE(ms(longest), 10.0) << "a quiet gap inside the sound";
}

TEST_P(SoundFile, HasASensibleLoudness) {
  int peak = 0;
  double sum = 0.0, squares = 0.0;
  int clipped = 0;
  for (int v : samples_) {
    peak = std::max(peak, std::abs(v));
    sum += v;
    squares += static_cast<double>(v) * v;
    // Either end of the 8-bit range counts as clipped, so a peak must stay within -127 to 126.
    if (v == -128 || v == 127) ++clipped;
  }
  const double n = static_cast<double>(samples_.size());
  const double rms = std::sqrt(squares / n);
  EXPECT_GE(peak, 32) << "too quiet: peak below a quarter of full scale";
  EXPECT_EQ(clipped, 0) << "clipped samples";
  EXPECT_GE(rms, 12.0) << "too quiet";
  EXPECT_LE(rms, 48.0) << "too loud";
  // The mean must stay near 0, or the waveform sits off centre.
  EXPECT_LE(std::abs(sum / n), 1.5) << "DC offset";
}

INSTANTIATE_TEST_SUITE_P(Table, SoundFile, testing::ValuesIn(kTableSounds), testName);

TEST(SoundGenerator, WritesTheSameFilesEveryTime) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Nonzero also when the generator cannot be started or crashes, as execute() then returns a
  // negative value.
  ASSERT_EQ(QProcess::execute(QStringLiteral(VELORIM_SOUNDGEN), {dir.path()}), 0);
  for (const TableSound& s : kTableSounds) {
    const QString name = QString::fromLatin1(s.name.data(), s.name.size()) + ".wav";
    EXPECT_EQ(readFile(QDir(dir.path()).filePath(name)), readFile(builtPath(s))) << s.name;
  }
  // Catches extra files, which the comparison by name would miss.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), std::size(kTableSounds));
}

}  // namespace

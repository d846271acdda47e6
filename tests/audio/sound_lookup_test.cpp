// Looking the sounds up by name: the eleven names, without regard to case, nothing else.
#include "app/audio/sound_player.h"
#include "sound_table.h"

#include <gtest/gtest.h>

namespace {

using velorim::audio::soundNames;
using velorim::audio::soundWave;
using velorim::audio::test::kTableSounds;

TEST(SoundLookup, NamesAreTheElevenOfTheTable) {
  const QStringList names = soundNames();
  // Stops the test on a wrong count, before the loop indexes the list. The loop then also requires
  // the table's order.
  ASSERT_EQ(names.size(), 11);
  for (std::size_t i = 0; i < std::size(kTableSounds); ++i)
    EXPECT_EQ(names[static_cast<qsizetype>(i)].toStdString(), kTableSounds[i].name);
}

TEST(SoundLookup, EveryNameHasAWave) {
  for (const QString& name : soundNames())
    EXPECT_TRUE(soundWave(name.toStdString()).startsWith("RIFF")) << name.toStdString();
}

TEST(SoundLookup, IgnoresCase) {
  const QByteArray jet = soundWave("qm-jato");
  ASSERT_FALSE(jet.isEmpty());
  EXPECT_EQ(soundWave("QM-JATO"), jet);
  EXPECT_EQ(soundWave("Qm-Jato"), jet);
  EXPECT_EQ(soundWave("HIPERIMPULSO"), soundWave("hiperimpulso"));
  EXPECT_EQ(soundWave("Alarm"), soundWave("alarm"));
  // One name is the beginning of the other, so a lookup by prefix would confuse them.
  EXPECT_NE(soundWave("QM-SOMA"), soundWave("qm-som"));
  for (const auto& s : kTableSounds) {
    std::string upper(s.name);
    // toupper() is undefined for negative values, hence the cast to unsigned char.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(soundWave(upper), soundWave(s.name)) << upper;
    // Two failed lookups would also compare equal, so the wave must not be empty either.
    EXPECT_FALSE(soundWave(upper).isEmpty()) << upper;
  }
}

// Near misses: names cut short or extended, stray blanks, file names and resource paths.
TEST(SoundLookup, OtherNamesHaveNoSound) {
  for (const char* name : {"", "qm", "qm-", "qm-jat", "qm-jatoo", "qm-jato ", " qm-jato", "qm_jato",
                           "qm-jato.wav", "QM-JATO.WAV", "/sounds/qm-jato", ":/sounds/qm-jato.wav",
                           "alarme", "hiper impulso", "SOUND"})
    EXPECT_TRUE(soundWave(name).isEmpty()) << '"' << name << '"';
  // The view holds the seven characters plus a NUL, so a lookup that stopped at the NUL would
  // wrongly find qm-jato.
  EXPECT_TRUE(soundWave(std::string_view("qm-jato\0", 8)).isEmpty());
}

}  // namespace

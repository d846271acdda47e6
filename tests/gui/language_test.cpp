// Which language the game speaks: the desktop's wishes in order, --language
// over them, and the texts of the core shown in it without touching the core.
#include <gtest/gtest.h>

#include <QLatin1String>

#include <map>
#include <string>

#include "app/game/language.h"
#include "gui_support.h"
#include "record/debrief.h"
#include "record/recording.h"
#include "support/replay_check.h"

namespace velorim::game {
namespace {

struct Case {
  std::map<std::string, std::string> env;
  std::optional<std::string> option;
  const char* code;    // the language chosen; "" for an error
  const char* origin;  // where it came from
};

TEST(LanguageTest, TheDesktopsWishesAndTheOptionChooseTheLanguage) {
  const QStringList languages{"en", "pt_BR"};
  const Case cases[] = {
      // Nothing set, or only what names no catalogue: the source language.
      {{}, {}, "pt_BR", ""},
      {{{"LANG", "de_DE.UTF-8"}}, {}, "pt_BR", ""},
      {{{"LANG", "en_US.UTF-8"}}, {}, "en", "LANG"},
      {{{"LANG", "en_GB.UTF-8@euro"}}, {}, "en", "LANG"},
      {{{"LANG", "C"}}, {}, "pt_BR", "LANG"},
      {{{"LANG", "C.UTF-8"}}, {}, "pt_BR", "LANG"},
      {{{"LANG", "POSIX"}}, {}, "pt_BR", "LANG"},
      {{{"LANG", "pt_PT.UTF-8"}}, {}, "pt_BR", "LANG"},
      // LC_ALL over LC_MESSAGES over LANG.
      {{{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, {}, "pt_BR", "LC_ALL"},
      {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "pt_BR.UTF-8"}}, {}, "en", "LC_MESSAGES"},
      {{{"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "en_US.UTF-8"}}, {}, "en", "LANG"},
      // LANGUAGE's list first, each in turn, before the locale.
      {{{"LANGUAGE", "de:en"}, {"LANG", "pt_BR.UTF-8"}}, {}, "en", "LANGUAGE"},
      {{{"LANGUAGE", "pt_BR:en"}, {"LANG", "en_US.UTF-8"}}, {}, "pt_BR", "LANGUAGE"},
      {{{"LANGUAGE", "::de::"}, {"LANG", "en_US.UTF-8"}}, {}, "en", "LANG"},
      // --language wins, and names a language there is.
      {{{"LANG", "C"}}, std::string("en"), "en", "--language"},
      {{{"LANG", "en_US.UTF-8"}}, std::string("pt_BR"), "pt_BR", "--language"},
      {{}, std::string("xx"), "", ""},
      {{}, std::string(""), "", ""},
      {{}, std::string("en.UTF-8"), "", ""},
  };
  for (const Case& c : cases) {
    const auto env = [&c](const char* name) {
      const auto it = c.env.find(name);
      return it == c.env.end() ? QByteArray() : QByteArray::fromStdString(it->second);
    };
    const LanguageChoice got = chooseLanguage(c.option, env, languages);
    std::string what;
    for (const auto& [k, v] : c.env) what += k + "=" + v + " ";
    if (c.option) what += "--language " + *c.option;
    EXPECT_EQ(got.code.toStdString(), c.code) << what;
    EXPECT_EQ(got.origin.toStdString(), c.origin) << what;
    if (*c.code == '\0') {
      // One clear line naming the languages there are.
      EXPECT_NE(got.error.indexOf("en, pt_BR"), -1) << what << ": " << got.error.toStdString();
      EXPECT_EQ(got.error.indexOf('\n'), -1) << what;
    }
  }
}

TEST(LanguageTest, TheBuildsCatalogueIsFoundAndOffered) {
  EXPECT_TRUE(gameLanguages().contains("en")) << catalogueFolders().join(", ").toStdString();
  EXPECT_TRUE(gameLanguages().contains("pt_BR"));
}

// The core's texts as the player reads them in English: whole, composed with
// a number (by their pattern), and the log entry by entry; what the catalogue
// does not know stays as it is.
TEST(LanguageTest, CoreTextsAreShownTranslatedByTextPatternAndLogEntry) {
  ASSERT_TRUE(useLanguage("en"));
  const struct {
    const char* core;
    const char* shown;
  } cases[] = {
      {"Inicia", "Start"},
      {"Fim de oxigênio", "Out of oxygen"},  // an ending
      {"Velocidade adiante =28.700 Km/h", "Forward speed =28.700 km/h"},
      {"Velocidade. Horizontal = -1,5E+07", "Horiz. speed = -1,5E+07"},
      {"Tanque 2 -35 Litros", "Tank 2 - 35 litres"},
      {"* Alerta de colisão !\r\n* Ejeção realizada, em curso para a Terra.\r\n",
       "* Collision alert!\r\n* Ejected. On course for Earth.\r\n"},
      {"+ 3:07", "+ 3:07"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(coreText(c.core).toStdString(), c.shown) << c.core;
  ASSERT_TRUE(useLanguage("pt_BR"));
  EXPECT_EQ(coreText("Inicia").toStdString(), "Inicia");
}

// The debrief shows the recorder's words (charts, marks, endings) through the
// catalogue: each one is in it.
TEST(LanguageTest, EveryWordOfTheRecorderTheDebriefShowsIsTranslated) {
  ASSERT_TRUE(useLanguage("en"));
  std::vector<std::string> words;
  for (int i = 0; i < record::kSeriesCount; ++i) {
    const record::SeriesInfo& info = record::seriesInfo(static_cast<record::Series>(i));
    words.emplace_back(info.title);
    words.emplace_back(info.unit);
  }
  for (int i = 0; i < record::kMarkKindCount; ++i)
    words.emplace_back(record::markText(static_cast<record::MarkKind>(i)));
  for (int i = 0; i < record::kEndingCount; ++i)
    words.emplace_back(record::endingText(static_cast<record::Ending>(i)));
  for (const std::string& w : words) {
    if (w.size() <= 4) continue;  // "km/h", "%", "L" are the same everywhere
    EXPECT_TRUE(hasTranslation("velorim::game", w.c_str())) << w;
  }
  ASSERT_TRUE(useLanguage(kSourceLanguage));
}

// A game played in English is the core's game: its recording holds only the
// core's inputs, and replayed headless (where the core speaks Portuguese) it
// reaches the very state the English game reached.
class EnglishGameTest : public testing::GuiTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(useLanguage("en"));
    GuiTest::SetUp();
  }
  void TearDown() override {
    GuiTest::TearDown();
    ASSERT_TRUE(useLanguage("pt_BR"));
  }
};

TEST_F(EnglishGameTest, AGamePlayedInEnglishReplaysInPortugueseToTheSameEnd) {
  startGame();
  click(Window::Cockpit, "Command8");   // eject
  click(Window::Cockpit, "Command6");   // the supply manager
  click(Window::Cockpit, "SSRibbon1");  // the radar
  for (int i = 0; i < 5; ++i) {
    key(Qt::Key_Space);
    shell->advance(700);
  }
  click(Window::Cockpit, "Command5");  // the navigation readouts
  shell->advance(4000);
  // The player reads English; the core keeps its Portuguese.
  EXPECT_EQ(cockpit().panel.controlPanelButton.Caption, "Controle Geral");
  bool english = false;
  for (const FormWindow::ShownCaption& c : win(Window::Cockpit)->captions())
    english |= c.text == QLatin1String("Main Control");
  EXPECT_TRUE(english) << "the cockpit does not show its English captions";
  const support::ReplayCounts before = support::replayCounts();
  support::endShell(shell);
  const support::ReplayCounts after = support::replayCounts();
  EXPECT_EQ(after.replayed, before.replayed + 1);
  EXPECT_EQ(after.failed, before.failed);
}

}  // namespace
}  // namespace velorim::game

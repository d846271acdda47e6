// Golden runs: a seeded game left to chance, whose dumps are compared with
// the ones stored in tests/golden. They pin the order of the game's random
// draws, which no scenario checks (scenarios force their draws).
//
// After a deliberate change of the game, make the stored dumps anew with
//   VELORIM_UPDATE_GOLDEN=1 ctest --preset default -R golden
// and review the difference before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "sim/runner.h"

namespace velorim::sim {
namespace {

using Json = nlohmann::ordered_json;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A key as a JSON pointer writes it: ~ as ~0, / as ~1.
std::string pointerKey(const std::string& key) {
  std::string out;
  for (char ch : key) out += ch == '~' ? "~0" : ch == '/' ? "~1" : std::string(1, ch);
  return out;
}

// The first place, in document order, where `actual` differs from
// `expected`: its JSON pointer and both values.
std::optional<std::string> firstDifference(const Json& expected, const Json& actual,
                                           const std::string& at = "") {
  auto show = [](const Json& j) {
    std::string s = j.dump();
    return s.size() > 200 ? s.substr(0, 200) + "..." : s;
  };
  auto differ = [&](const std::string& where, const std::string& e, const std::string& a) {
    return (where.empty() ? "/" : where) + ": expected " + e + ", got " + a;
  };
  if (expected.type() != actual.type() && !(expected.is_number() && actual.is_number()))
    return differ(at, show(expected), show(actual));
  if (expected.is_object()) {
    for (const auto& [key, value] : expected.items()) {
      const std::string where = at + "/" + pointerKey(key);
      if (!actual.contains(key)) return differ(where, show(value), "nothing");
      if (auto d = firstDifference(value, actual[key], where)) return d;
    }
    for (const auto& [key, value] : actual.items())
      if (!expected.contains(key))
        return differ(at + "/" + pointerKey(key), "nothing", show(value));
    return std::nullopt;
  }
  if (expected.is_array()) {
    for (size_t i = 0; i < std::min(expected.size(), actual.size()); ++i)
      if (auto d = firstDifference(expected[i], actual[i], at + "/" + std::to_string(i))) return d;
    if (expected.size() != actual.size())
      return differ(at, std::to_string(expected.size()) + " items",
                    std::to_string(actual.size()) + " items");
    return std::nullopt;
  }
  if (expected != actual) return differ(at, show(expected), show(actual));
  return std::nullopt;
}

TEST(Golden, FirstDifferenceNamesItsPlace) {
  const Json a = Json::parse(R"({"Windows":{"Form1":{"Caption":"x","Top":1}},"Stars":[1,2]})");
  EXPECT_EQ(firstDifference(a, a), std::nullopt);
  EXPECT_EQ(firstDifference(a, Json::parse(R"({"Windows":{"Form1":{"Caption":"x","Top":2}},
                                               "Stars":[1,3]})")),
            "/Windows/Form1/Top: expected 1, got 2");
  EXPECT_EQ(firstDifference(a, Json::parse(R"({"Windows":{"Form1":{"Caption":"x","Top":1}},
                                               "Stars":[1]})")),
            "/Stars: expected 2 items, got 1 items");
  EXPECT_EQ(firstDifference(Json::parse(R"({"a/b~":1})"), Json::parse(R"({"a/b~":1.5})")),
            "/a~1b~0: expected 1, got 1.5");
}

struct GoldenRun {
  const char* name;
  uint64_t seed;
};

class GoldenTest : public testing::TestWithParam<GoldenRun> {};

TEST_P(GoldenTest, DumpsMatchTheStoredOnes) {
  const GoldenRun run = GetParam();
  const std::string base = std::string(VELORIM_GOLDEN_DIR) + "/" + run.name;
  Options options;
  options.seed = run.seed;
  std::ostringstream out, err;
  ASSERT_EQ(runScript(readFile(base + ".scn"), base + ".scn", options, out, err), Outcome::Passed)
      << err.str();

  Json actual = Json::array();
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) actual.push_back(Json::parse(line));

  const char* update = std::getenv("VELORIM_UPDATE_GOLDEN");
  if (update && *update && std::string(update) != "0") {
    std::ofstream(base + ".json", std::ios::binary) << actual.dump(1) << '\n';
    GTEST_SKIP() << "wrote " << base << ".json";
  }
  const std::string stored = readFile(base + ".json");
  ASSERT_FALSE(stored.empty()) << base << ".json is missing: make it with VELORIM_UPDATE_GOLDEN=1";
  const std::optional<std::string> difference = firstDifference(Json::parse(stored), actual);
  EXPECT_EQ(difference, std::nullopt)
      << "the run differs from " << base << ".json at " << *difference
      << "\n(a deliberate change: VELORIM_UPDATE_GOLDEN=1 ctest -R golden, then review the diff)";
}

INSTANTIATE_TEST_SUITE_P(golden, GoldenTest, testing::Values(GoldenRun{"free_flight", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velorim::sim

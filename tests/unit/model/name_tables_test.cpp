/*
 * Checks the tables that reach variables, star fields and control properties by name, and the
 * reads and writes made through their entries. Two tests write under one name after another and
 * read back only once the writing is over, so a member shared by two names shows up as an
 * overwritten value. The third test pins down how a write treats a value that does not fit.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/model/var_table.h"
#include "core/panel/control_props.h"

namespace velorim {
namespace {

// Every name reaches a member of its own: a distinct value written to each
// name reads back from that name after all the others were written.
TEST(NameTables, EachVariableNameReachesItsOwnMember) {
  CockpitVars vars;
  std::set<std::string_view> names;
  std::vector<NamedValue> written;
  double n = 1;
  for (const VarEntry& v : cockpitVariables()) {
    EXPECT_TRUE(names.insert(v.name).second) << v.name;
    // The lookup must return the table's own entry, so addresses are compared, not contents.
    EXPECT_EQ(findVariable(v.name), &v);
    // Counting up keeps the numbers distinct; a text member gets its own name instead, which is
    // just as distinct.
    NamedValue value = n++;
    if (std::holds_alternative<std::string CockpitVars::*>(v.member)) value = std::string(v.name);
    EXPECT_EQ(writeVariable(vars, v, value), WriteResult::Stored) << v.name;
    // A flag reads as -1, whatever number made it true.
    if (std::holds_alternative<bool CockpitVars::*>(v.member)) value = -1.0;
    written.push_back(value);
  }
  for (size_t i = 0; i < cockpitVariables().size(); ++i) {
    const VarEntry& v = cockpitVariables()[i];
    EXPECT_EQ(readVariable(vars, v), written[i]) << v.name;
  }
  EXPECT_EQ(findVariable("Nonsense"), nullptr);
}

TEST(NameTables, WritesRefuseWhatTheMemberCannotHold) {
  CockpitVars vars;
  const struct {
    const char* name;
    NamedValue value;
    WriteResult result;
    NamedValue after;
  } cases[] = {
      {"Energy", 32767.0, WriteResult::Stored, 32767.0},
      {"Energy", 32768.0, WriteResult::OutOfRange, 32767.0},
      {"Energy", 2.5, WriteResult::Stored, 2.0},  // halves to even
      {"EnergyDrain", -1.0, WriteResult::OutOfRange, 0.0},
      {"EnergyDrain", 255.0, WriteResult::Stored, 255.0},
      {"MeteorY", 3e9, WriteResult::OutOfRange, 0.0},
      {"SuitActive", 5.0, WriteResult::Stored, -1.0},
      {"ForwardSpeed", std::string("x"), WriteResult::NeedsNumber, 0.0},
      {"StatusDigital", 1.0, WriteResult::NeedsText, std::string()},
  };
  // The cases share one set of variables and run in order: Energy refuses 32768 and still reads
  // 32767 from the case before.
  for (const auto& c : cases) {
    const VarEntry* v = findVariable(c.name);
    ASSERT_NE(v, nullptr) << c.name;
    EXPECT_EQ(writeVariable(vars, *v, c.value), c.result) << c.name;
    EXPECT_EQ(readVariable(vars, *v), c.after) << c.name;
  }
  Star star;
  // 1e39 is beyond the largest float, about 3.4e38, and 4294967296 is 2^32, one more than 32 bits
  // can hold.
  EXPECT_EQ(writeStarField(star, *findStarField("X"), 1e39), WriteResult::OutOfRange);
  EXPECT_EQ(writeStarField(star, *findStarField("Color"), 4294967296.0), WriteResult::OutOfRange);
  EXPECT_EQ(writeStarField(star, *findStarField("VY"), -0.5), WriteResult::Stored);
  EXPECT_EQ(star.VY, -0.5f);
}

TEST(NameTables, EachPropertyNameReachesItsOwnMember) {
  Control c;
  std::vector<std::pair<const ControlProperty*, NamedValue>> written;
  // Starts at 2 so that no counted value equals the 1 given to the ZeroOrOne properties.
  double n = 2;
  for (const ControlProperty& p : controlProperties()) {
    EXPECT_EQ(findControlProperty(p.name), &p);
    // An alias shares its member with another name, so writing it too would spoil the value
    // expected there.
    if (p.alias || p.rule == PropertyRule::ReadOnly) continue;
    NamedValue value = p.rule == PropertyRule::ZeroOrOne ? 1.0 : n++;
    if (std::holds_alternative<std::string Control::*>(p.member)) value = std::string(p.name);
    EXPECT_EQ(writeProperty(c, p, value), WriteResult::Stored) << p.name;
    if (std::holds_alternative<bool Control::*>(p.member) ||
        std::holds_alternative<bool Font::*>(p.member))
      value = -1.0;
    written.emplace_back(&p, value);
  }
  for (const auto& [p, value] : written) EXPECT_EQ(readProperty(c, *p), value) << p->name;
  // The loop stored each text property's own name, so Text reading "Caption" shows that it reaches
  // Caption's member.
  EXPECT_EQ(readProperty(c, *findControlProperty("Text")), NamedValue(std::string("Caption")));
  EXPECT_EQ(writeProperty(c, *findControlProperty("Width"), -1.0), WriteResult::OutOfRange);
  EXPECT_EQ(writeProperty(c, *findControlProperty("Value"), 2.0), WriteResult::OutOfRange);
  EXPECT_EQ(writeProperty(c, *findControlProperty("ScaleMode"), 3.0), WriteResult::ReadOnly);
  EXPECT_EQ(writeProperty(c, *findControlProperty("BackColor"), -1.0), WriteResult::OutOfRange);
}

}  // namespace
}  // namespace velorim

// The cockpit's one description of its controls (cockpit_controls.def) and
// what is keyed by the designer names it gives: the handlers.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/dispatch/handlers.h"
#include "core/panel/panel.h"

namespace velorim {
namespace {

std::string key(const Control& c) {
  return c.index < 0 ? c.name : std::string(c.name) + "(" + std::to_string(c.index) + ")";
}

// Scripts, recordings and dumps find a control by name and index: two
// controls under one key would make one of them unreachable.
TEST(CockpitControls, EachHasANameAndIndexOfItsOwn) {
  const Panel panel;
  std::set<std::string> keys;
  panel.forEach([&](const Control& c) {
    EXPECT_STRNE(c.name, "");
    EXPECT_TRUE(keys.insert(key(c)).second) << key(c);
  });
  // The arrays count their elements from 0.
  for (size_t i = 0; i < panel.thrusterCovers.size(); ++i)
    EXPECT_EQ(panel.thrusterCovers[i].index, static_cast<int>(i));
  EXPECT_EQ(Panel::nameOf(&Panel::ejectButton), std::string("Command8"));
  EXPECT_EQ(Panel::nameOf(&Panel::messageLog), std::string("Text1"));
}

// A handler registered for a control the panel no longer has, or for one
// that takes no click, would never run: the dispatcher routes clicks by the
// designer name the event carries.
TEST(CockpitControls, EveryClickHandlerBelongsToAControlThatTakesClicks) {
  CockpitHandlers h;
  registerSystemsHandlers(h);
  registerFlightHandlers(h);
  registerSwitchesHandlers(h);
  registerStarfieldHandlers(h);
  registerScreensHandlers(h);
  ASSERT_FALSE(h.click.empty());
  const Panel panel;
  std::map<std::string, const Control*> byName;
  panel.forEach([&](const Control& c) { byName.emplace(c.name, &c); });
  for (const auto& [name, handler] : h.click) {
    const auto it = byName.find(std::string(name));
    ASSERT_NE(it, byName.end()) << "a click handler for \"" << name << "\"";
    EXPECT_NE(handler, nullptr) << name;
    const ControlKind k = it->second->kind;
    EXPECT_TRUE(k == ControlKind::Button || k == ControlKind::CheckBox || k == ControlKind::Label)
        << name << " takes no click";
  }
}

}  // namespace
}  // namespace velorim

#pragma once
// A control's properties by their designer names (Caption, BackColor,
// Visible, Left, X1, Value, ...), each with the member it reads and writes
// and the values it accepts: one table for every tool that reads or writes
// controls by name (the scenario runner, its dump, a flight recorder).
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/numeric/named_value.h"
#include "core/panel/control.h"

namespace velorim {

using PropertyMember = std::variant<std::string Control::*, Color Control::*, bool Control::*,
                                    float Control::*, int Control::*, bool Font::*>;

// What a write by name accepts beyond the member's type.
enum class PropertyRule : uint8_t {
  Any,          // any value of the type (a single: finite and within its range)
  NotNegative,  // sizes, refused below zero as the toolkit does
  ZeroOrOne,    // a check box's value
  ReadOnly,     // changed only by the game (ScaleMode: see Panel::switchViewToPixels)
};

// The kinds of control a property describes; any property reads on any control.
enum class PropertyScope : uint8_t { Every, Lines, Placed, Checkable, Labels, Views };

struct ControlProperty {
  std::string_view name;
  PropertyMember member;
  PropertyRule rule = PropertyRule::Any;
  PropertyScope scope = PropertyScope::Every;
  bool alias = false;  // another name of a member listed before it (Text for Caption)

  bool describes(ControlKind kind) const;
};

// Every property, each member once before its aliases.
std::span<const ControlProperty> controlProperties();
const ControlProperty* findControlProperty(std::string_view name);

NamedValue readProperty(const Control& control, const ControlProperty& property);
WriteResult writeProperty(Control& control, const ControlProperty& property,
                          const NamedValue& value);

}  // namespace velorim

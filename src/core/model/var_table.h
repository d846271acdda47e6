#pragma once
// The cockpit variables and the star fields by name, each with its member and
// its type: one table for every tool that reads or writes the game's state by
// name (the scenario runner, its dump, a flight recorder).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/model/vars.h"
#include "core/numeric/named_value.h"

namespace velorim {

using VarMember =
    std::variant<int16_t CockpitVars::*, uint8_t CockpitVars::*, int32_t CockpitVars::*,
                 double CockpitVars::*, bool CockpitVars::*, std::string CockpitVars::*>;

struct VarEntry {
  std::string_view name;
  VarMember member;
};

// Every cockpit variable, in declaration order.
std::span<const VarEntry> cockpitVariables();
const VarEntry* findVariable(std::string_view name);

NamedValue readVariable(const CockpitVars& vars, const VarEntry& var);
// Stores as the game's own assignment would: integers round half to even and
// refuse what their type cannot hold; any number makes a flag true but 0.
WriteResult writeVariable(CockpitVars& vars, const VarEntry& var, const NamedValue& value);

// A star's fields: single-precision coordinates and speeds, and its colour.
using StarMember = std::variant<float Star::*, Color Star::*>;

struct StarField {
  std::string_view name;
  StarMember member;
};

std::span<const StarField> starFields();
const StarField* findStarField(std::string_view name);

NamedValue readStarField(const Star& star, const StarField& field);
// Coordinates take any finite number a single can hold; colours 0..0xFFFFFFFF.
WriteResult writeStarField(Star& star, const StarField& field, const NamedValue& value);

}  // namespace velorim

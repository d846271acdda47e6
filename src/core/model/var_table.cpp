/*
 * Maps names to members of CockpitVars and Star, and reads or writes those members as NamedValue.
 * A caller looks up an entry with findVariable or findStarField, then passes it with the object to
 * the matching read or write function; the tables hold member pointers, not values. std::visit
 * recovers the member's real type, and writeMember checks the kind of value before a store
 * overload checks its range. A refused write leaves the member as it was.
 */
#include "core/model/var_table.h"

#include <array>
#include <type_traits>

#include "core/numeric/checked.h"

namespace velorim {

namespace {

using V = CockpitVars;

// The Stars array has no entry here; a star's fields go through kStarFields. A new CockpitVars
// member can be reached by name only once it has a line here, and its type must be one of
// VarMember's alternatives.
const std::array kVariables = {
    VarEntry{"Energy", &V::Energy},
    VarEntry{"EnergyDrain", &V::EnergyDrain},
    VarEntry{"AirRate", &V::AirRate},
    VarEntry{"ThrustStep", &V::ThrustStep},
    VarEntry{"ThrustCost", &V::ThrustCost},
    VarEntry{"SolarDecay", &V::SolarDecay},
    VarEntry{"ForwardSpeed", &V::ForwardSpeed},
    VarEntry{"HorizontalSpeed", &V::HorizontalSpeed},
    VarEntry{"VerticalSpeed", &V::VerticalSpeed},
    VarEntry{"MainEngineState", &V::MainEngineState},
    VarEntry{"ReentryEnded", &V::ReentryEnded},
    VarEntry{"MeteorState", &V::MeteorState},
    VarEntry{"EarthLost", &V::EarthLost},
    VarEntry{"SuitActive", &V::SuitActive},
    VarEntry{"SupplyManagerOn", &V::SupplyManagerOn},
    VarEntry{"AuxCoolingOn", &V::AuxCoolingOn},
    VarEntry{"OxygenWarned", &V::OxygenWarned},
    VarEntry{"ClockTicks", &V::ClockTicks},
    VarEntry{"DeflectorCharging", &V::DeflectorCharging},
    VarEntry{"ComputerDamage", &V::ComputerDamage},
    VarEntry{"HeatEvents", &V::HeatEvents},
    VarEntry{"SolarLevel", &V::SolarLevel},
    VarEntry{"DeflectorCharge", &V::DeflectorCharge},
    VarEntry{"CollisionCourse", &V::CollisionCourse},
    VarEntry{"MeteorX", &V::MeteorX},
    VarEntry{"MeteorY", &V::MeteorY},
    VarEntry{"AlertAcknowledged", &V::AlertAcknowledged},
    VarEntry{"EnergySample", &V::EnergySample},
    VarEntry{"ClockMinutes", &V::ClockMinutes},
    VarEntry{"ClockSeconds", &V::ClockSeconds},
    VarEntry{"OrbitalPlane", &V::OrbitalPlane},
    VarEntry{"ApproachAngle", &V::ApproachAngle},
    VarEntry{"HoldLeft", &V::HoldLeft},
    VarEntry{"HoldRight", &V::HoldRight},
    VarEntry{"HoldUp", &V::HoldUp},
    VarEntry{"HoldDown", &V::HoldDown},
    VarEntry{"StatusDigital", &V::StatusDigital},
    VarEntry{"StatusHydraulic", &V::StatusHydraulic},
    VarEntry{"StatusPropellant", &V::StatusPropellant},
    VarEntry{"StatusRadioNav", &V::StatusRadioNav},
    VarEntry{"StatusCooling", &V::StatusCooling},
    VarEntry{"StatusTrajectory", &V::StatusTrajectory},
    VarEntry{"StatusTelemetry", &V::StatusTelemetry},
    VarEntry{"StatusParachute", &V::StatusParachute},
    VarEntry{"StatusEnvironment", &V::StatusEnvironment},
};

const std::array kStarFields = {
    StarField{"X", &Star::X},   StarField{"Y", &Star::Y},   StarField{"Depth", &Star::Depth},
    StarField{"VX", &Star::VX}, StarField{"VY", &Star::VY}, StarField{"Color", &Star::Color},
};

// Tries the entries in order for an exact, case-sensitive match. The result points into a table
// that lives as long as the program, or is null for an unknown name.
template <typename Entry, size_t N>
const Entry* findIn(const std::array<Entry, N>& table, std::string_view name) {
  for (const Entry& e : table)
    if (e.name == name) return &e;
  return nullptr;
}

// Whether the number fits the member's type, and the store.
bool store(int16_t& m, double x) {
  return storeInt16(m, x);
}
bool store(uint8_t& m, double x) {
  // Rounding comes before the range check: 255.4 is stored as 255, while 255.5 rounds to 256 and
  // is refused.
  return storeByte(m, x);
}
bool store(int32_t& m, double x) {
  return storeInt32(m, x);
}
bool store(double& m, double x) {
  // Any double is taken, infinities and NaN included, so this store cannot fail.
  m = x;
  return true;
}
bool store(bool& m, double x) {
  m = x != 0;
  return true;
}
bool store(float& m, double x) {
  return storeSingle(m, x);
}

// The member's type decides which kind of value is accepted. Text and numbers are not converted
// into each other, so the text "5" given to Energy returns NeedsNumber.
template <typename Object, typename Member>
WriteResult writeMember(Object& o, Member Object::*m, const NamedValue& value) {
  if constexpr (std::is_same_v<Member, std::string>) {
    const std::string* text = std::get_if<std::string>(&value);
    if (!text) return WriteResult::NeedsText;
    o.*m = *text;
    return WriteResult::Stored;
  } else {
    const double* n = std::get_if<double>(&value);
    if (!n) return WriteResult::NeedsNumber;
    return store(o.*m, *n) ? WriteResult::Stored : WriteResult::OutOfRange;
  }
}

// Floats and integers of up to 32 bits all fit a double exactly, so reading loses nothing.
template <typename Member>
NamedValue readMember(const Member& m) {
  if constexpr (std::is_same_v<Member, std::string>)
    return m;
  else if constexpr (std::is_same_v<Member, bool>)
    return m ? -1.0 : 0.0;
  else
    return static_cast<double>(m);
}

}  // namespace

std::span<const VarEntry> cockpitVariables() {
  return kVariables;
}

const VarEntry* findVariable(std::string_view name) {
  return findIn(kVariables, name);
}

NamedValue readVariable(const CockpitVars& vars, const VarEntry& var) {
  // The lambda is compiled once for each pointer type in VarMember, which lets readMember choose
  // its branch at compile time.
  return std::visit([&](auto member) { return readMember(vars.*member); }, var.member);
}

WriteResult writeVariable(CockpitVars& vars, const VarEntry& var, const NamedValue& value) {
  return std::visit([&](auto member) { return writeMember(vars, member, value); }, var.member);
}

std::span<const StarField> starFields() {
  return kStarFields;
}

const StarField* findStarField(std::string_view name) {
  return findIn(kStarFields, name);
}

NamedValue readStarField(const Star& star, const StarField& field) {
  return std::visit([&](auto member) { return readMember(star.*member); }, field.member);
}

WriteResult writeStarField(Star& star, const StarField& field, const NamedValue& value) {
  // Colours are handled apart because store has no overload for uint32_t. storeColour drops a
  // fraction instead of rounding it, so 255.9 becomes 255.
  if (const auto* colour = std::get_if<Color Star::*>(&field.member)) {
    const double* n = std::get_if<double>(&value);
    if (!n) return WriteResult::NeedsNumber;
    return storeColour(star.**colour, *n) ? WriteResult::Stored : WriteResult::OutOfRange;
  }
  // StarMember has just two alternatives, so once the colour case is ruled out this get cannot
  // fail.
  return writeMember(star, std::get<float Star::*>(field.member), value);
}

}  // namespace velorim

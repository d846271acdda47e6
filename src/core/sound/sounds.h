/*
 * Names the sounds for code that plays them: a handler passes a constant to Cockpit::playSound, as
 * the deflector shot does.
 */
#pragma once
// The names under which the program's sounds are embedded.
#include <array>
#include <string_view>

namespace velorim::sound {

inline constexpr std::string_view OpeningAlert = "qm-alert";  // first cockpit of a run
inline constexpr std::string_view Ejection = "qm-ejet";
inline constexpr std::string_view AttitudeJet = "qm-jato";
inline constexpr std::string_view MainEngine = "qm-fogp";
inline constexpr std::string_view DeflectorShot = "hiperimpulso";
inline constexpr std::string_view Alarm = "alarm";
inline constexpr std::string_view HullBreach = "qm-rupt";
inline constexpr std::string_view ThrustersDestroyed = "qm-tanq";
inline constexpr std::string_view Jettison = "qm-alij";
inline constexpr std::string_view Telemetry = "qm-som";
inline constexpr std::string_view TankBleed = "qm-soma";

// A new sound belongs here too, with the count raised. One entry too many fails to compile, but
// one too few compiles and leaves an empty view at the end.
inline constexpr std::array<std::string_view, 11> kAll = {
    OpeningAlert, Ejection,           AttitudeJet, MainEngine, DeflectorShot, Alarm,
    HullBreach,   ThrustersDestroyed, Jettison,    Telemetry,  TankBleed};

}  // namespace velorim::sound

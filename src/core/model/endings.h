#pragma once
// The boxes that end a flight, in one place: the handlers show them, and a
// flight recorder tells from them how a game ended.
#include <string_view>

namespace velorim::endings {

// Deaths: the box, then the cockpit closes.
inline constexpr std::string_view kEnergyDeath = "Você morreu por extinção das reservas de força !";
inline constexpr std::string_view kOxygenDeath = "Fim de oxigênio";
inline constexpr std::string_view kBreachExplosion =
    "Você morreu pois os tanques de pressão explodiram o casulo !";
inline constexpr std::string_view kHeatExplosion =
    "Os tanques de pressão explodiram devido ao calor e você morreu !";
inline constexpr std::string_view kLogExplosion =
    "Houve uma explosão nas máquinas do casulo, que foi destroçado e você morreu.";
// The verdict at the atmosphere: the cockpit stays open under the control panel.
inline constexpr std::string_view kReentrySuccess = "Parabéns, você conseguiu reentrar com êxito !";
inline constexpr std::string_view kReentryDestroyed = "Você foi destruído no reingresso !";

}  // namespace velorim::endings

#pragma once
// The boxes that end a flight, in one place: the handlers show them, and a
// flight recorder tells from them how a game ended.
#include <string_view>
#include "core/numeric/translatable.h"

namespace velorim::endings {

// Deaths: the box, then the cockpit closes.
inline constexpr TextConstant kEnergyDeath =
    VELORIM_TR("Você morreu por extinção das reservas de força !");
inline constexpr TextConstant kOxygenDeath = VELORIM_TR("Fim de oxigênio");
inline constexpr TextConstant kBreachExplosion =
    VELORIM_TR("Você morreu pois os tanques de pressão explodiram o casulo !");
inline constexpr TextConstant kHeatExplosion =
    VELORIM_TR("Os tanques de pressão explodiram devido ao calor e você morreu !");
inline constexpr TextConstant kLogExplosion =
    VELORIM_TR("Houve uma explosão nas máquinas do casulo, que foi destroçado e você morreu.");
// The verdict at the atmosphere: the cockpit stays open under the control panel.
inline constexpr TextConstant kReentrySuccess =
    VELORIM_TR("Parabéns, você conseguiu reentrar com êxito !");
inline constexpr TextConstant kReentryDestroyed = VELORIM_TR("Você foi destruído no reingresso !");

}  // namespace velorim::endings

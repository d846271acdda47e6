#pragma once
// Colours are 0x00BBGGRR numbers, red in the low byte. Lamp states are
// compared for equality, so every value here is exact.
#include <cstdint>

namespace velorim {

using Color = uint32_t;

namespace colors {
inline constexpr Color LampOk = 0x00C0FFC0;         // system working, unit or suit on
inline constexpr Color LampOff = 0x00004000;        // unit disconnected, suit off
inline constexpr Color LampDamaged = 0x00C0FFFF;    // system damaged
inline constexpr Color LampDestroyed = 0x000000C0;  // destroyed or used up
inline constexpr Color LampIdle = 0x00004040;       // status panel unlit
inline constexpr Color LampDark = 0x00404040;       // indicator off
inline constexpr Color AlertDark = 0x00000040;      // alert lamp off
inline constexpr Color EjectBlink = 0x0080FFFF;     // eject lamp, lit phase
inline constexpr Color AngleLost = 0x0000C0C0;      // reentry-angle lamp, Earth lost
inline constexpr Color Red = 0x000000FF;
inline constexpr Color Yellow = 0x0000FFFF;
inline constexpr Color Green = 0x0000FF00;
inline constexpr Color White = 0x00FFFFFF;
inline constexpr Color Black = 0x00000000;
}  // namespace colors

}  // namespace velorim

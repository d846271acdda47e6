#pragma once
// The cockpit variables. They live as long as the program runs, so the values
// a game leaves behind carry over into the next game of the same run.
#include <array>
#include <cstdint>
#include <string>

#include "core/panel/colors.h"

namespace velorim {

struct Star {
  float X = 0, Y = 0;  // pixels of the view
  float Depth = 0;     // [0, 0.2): grey level and parallax
  float VX = 0, VY = 0;
  velorim::Color Color = 0;
};

inline constexpr int kStarCount = 101;  // indices 0..100

// Variant numbers are doubles (every integer the game reaches is exact); flags
// stored as 16-bit integers hold -1 for true. A variable that was never set
// reads as 0 or as the empty text.
struct CockpitVars {
  int16_t Energy = 0;
  uint8_t EnergyDrain = 0;
  uint8_t AirRate = 0;
  double ThrustStep = 0;
  uint8_t ThrustCost = 0;
  uint8_t SolarDecay = 0;
  double ForwardSpeed = 0;
  double HorizontalSpeed = 0;
  double VerticalSpeed = 0;
  double MainEngineState = 0;
  double ReentryEnded = 0;
  double MeteorState = 0;
  double EarthLost = 0;
  bool SuitActive = false;
  bool SupplyManagerOn = false;
  bool AuxCoolingOn = false;
  bool OxygenWarned = false;
  int16_t ClockTicks = 0;
  int16_t DeflectorCharging = 0;
  uint8_t ComputerDamage = 0;
  double HeatEvents = 0;
  double SolarLevel = 0;
  uint8_t DeflectorCharge = 0;
  double CollisionCourse = 0;
  double MeteorX = 0;
  int32_t MeteorY = 0;
  int16_t AlertAcknowledged = 0;
  int16_t EnergySample = 0;
  double ClockMinutes = 0;
  double ClockSeconds = 0;
  double OrbitalPlane = 0;
  int32_t ApproachAngle = 0;
  int16_t HoldLeft = 0, HoldRight = 0, HoldUp = 0, HoldDown = 0;

  std::string StatusDigital;
  std::string StatusHydraulic;
  std::string StatusPropellant;
  std::string StatusRadioNav;
  std::string StatusCooling;
  std::string StatusTrajectory;
  std::string StatusTelemetry;
  std::string StatusParachute;
  std::string StatusEnvironment;

  std::array<Star, kStarCount> Stars{};
};

}  // namespace velorim

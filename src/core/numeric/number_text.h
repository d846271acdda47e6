#pragma once
// The texts the readouts give numbers.
#include <string>
#include <string_view>

namespace velorim {

// How many significant digits a value carries: single-precision reals show at
// most 7, doubles (and whole numbers) at most 15.
enum class Precision { Single, Double };

// Decimal point, no grouping, one leading blank for 0 and positive values,
// no zero before the point (" .5", "-3", " 2.403434").
std::string numberText(double value, Precision precision = Precision::Double);

// The same digits without the leading blank, with the regional separator.
std::string plainNumberText(double value, char decimalSeparator,
                            Precision precision = Precision::Double);

// Pattern format: '0' is a digit always written, '#' a digit written only when
// needed, '.' the regional decimal separator, anything else copied ("00",
// "#0.00", "000)"). Halves round away from zero, as the pattern formatter does.
std::string formatPattern(double value, std::string_view pattern, char decimalSeparator);

}  // namespace velorim

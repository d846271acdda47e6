/*
 * Turns numbers into text in two ways. numberText and plainNumberText share digitsText, which lays
 * out the significant digits that decompose extracts and ignores the sign, so each caller adds its
 * own. formatPattern works separately: it splits the pattern into prefix, placeholders and suffix,
 * rounds the value to a whole number of its last decimal place, and cuts that digit string into
 * integer and fraction parts.
 */
#include "core/numeric/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace velorim {

namespace {

// Digits and decimal exponent of |value| rounded to `digits` significant digits,
// trailing zeros removed. value = 0.d1d2d3... x 10^(exponent+1).
struct Decimal {
  std::string digits;
  int exponent = 0;  // of the first digit
};

// Lets snprintf round, then reads the digits and exponent back from its text, so a carry into a
// new digit is already in the exponent. With 15 digits, 1234.5 prints as 1.23450000000000e+03 and
// gives digits "12345" and exponent 3.
Decimal decompose(double value, int digits) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", digits - 1, std::fabs(value));
  Decimal d;
  for (const char* p = buf; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') d.digits += *p;
  const char* e = std::strchr(buf, 'e');
  d.exponent = e ? std::atoi(e + 1) : 0;
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

std::string digitsText(double value, Precision precision, char sep) {
  // Infinities and NaN have no digits to lay out and come out as 0.
  if (value == 0 || !std::isfinite(value)) return "0";
  const int maxDigits = precision == Precision::Single ? 7 : 15;
  if (precision == Precision::Single) value = static_cast<float>(value);
  Decimal d = decompose(value, maxDigits);
  std::string out;
  // At double precision 1E+15 is the first power of ten in scientific form, since its 16 digits
  // exceed 15; at the small end .00001 is still written out.
  if (d.exponent >= maxDigits || d.exponent < -5) {
    // Scientific form for values that the digits cannot hold: 1.5E+16, 1E-06.
    out += d.digits[0];
    if (d.digits.size() > 1) {
      out += sep;
      out.append(d.digits, 1);
    }
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    out += exp;
    return out;
  }
  if (d.exponent < 0) {
    out += sep;
    // For 0.05 the exponent is -2, so one zero goes between the separator and the 5.
    out.append(static_cast<size_t>(-d.exponent - 1), '0');
    out += d.digits;
    return out;
  }
  const size_t intDigits = static_cast<size_t>(d.exponent) + 1;
  if (d.digits.size() <= intDigits) {
    out = d.digits;
    // Puts back the zeros that decompose removed: 1200 arrives as "12" with exponent 3 and needs
    // two.
    out.append(intDigits - d.digits.size(), '0');
  } else {
    out.assign(d.digits, 0, intDigits);
    out += sep;
    out.append(d.digits, intDigits);
  }
  return out;
}

}  // namespace

std::string numberText(double value, Precision precision) {
  std::string body = digitsText(value, precision, '.');
  return (value < 0 ? "-" : " ") + body;
}

std::string plainNumberText(double value, char decimalSeparator, Precision precision) {
  std::string body = digitsText(value, precision, decimalSeparator);
  return value < 0 ? "-" + body : body;
}

std::string formatPattern(double value, std::string_view pattern, char decimalSeparator) {
  // The placeholder run is the span from the first to the last of 0 # .
  size_t first = pattern.find_first_of("0#.");
  // Without a placeholder there is nowhere to put the number, so the pattern comes back unchanged.
  if (first == std::string_view::npos) return std::string(pattern);
  size_t last = pattern.find_last_of("0#.");
  std::string_view prefix = pattern.substr(0, first);
  std::string_view body = pattern.substr(first, last - first + 1);
  std::string_view suffix = pattern.substr(last + 1);

  size_t point = body.find('.');
  std::string_view intPart = body.substr(0, point);
  std::string_view fracPart = point == std::string_view::npos ? "" : body.substr(point + 1);
  int minInt = 0;
  for (char c : intPart) minInt += c == '0';
  int minFrac = 0, maxFrac = 0;
  for (char c : fracPart) {
    if (c == '0') ++minFrac;
    if (c == '0' || c == '#') ++maxFrac;
  }

  // Round half away from zero at maxFrac decimals on the shortest decimal text
  // of the value, so 0.125 gives 0.13 as the formatter does.
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.17g", std::fabs(value));
  double scaled = std::round(std::strtod(buf, nullptr) * std::pow(10.0, maxFrac));
  std::snprintf(buf, sizeof buf, "%.0f", scaled);
  std::string digits = buf;
  // Pads so that at least one integer digit remains before the cut: 0.05 with two decimals is
  // scaled to 5, becomes "005" and splits into "0" and "05".
  if (static_cast<int>(digits.size()) <= maxFrac)
    digits.insert(0, static_cast<size_t>(maxFrac) - digits.size() + 1, '0');
  std::string intDigits = digits.substr(0, digits.size() - static_cast<size_t>(maxFrac));
  std::string fracDigits = digits.substr(digits.size() - static_cast<size_t>(maxFrac));
  // Drops only the zeros that a '#' allowed, so 1.5 under "0.0#" ends as 1.5 and under "0.00" as
  // 1.50.
  while (static_cast<int>(fracDigits.size()) > minFrac && fracDigits.back() == '0')
    fracDigits.pop_back();
  // Leading zeros only as the pattern's 0s ask for them.
  size_t nz = intDigits.find_first_not_of('0');
  intDigits = nz == std::string::npos ? "" : intDigits.substr(nz);
  // minInt is a minimum width, not a limit: 7 under "00" gives 07, and 1234 keeps all its digits.
  if (static_cast<int>(intDigits.size()) < minInt)
    intDigits.insert(0, static_cast<size_t>(minInt) - intDigits.size(), '0');

  // A negative value that rounds to zero loses its sign: -0.001 under "0.00" gives 0.00.
  const bool negative = value < 0 && (scaled != 0);
  std::string out = negative ? "-" : "";
  // The sign is already in place, so it stands before the prefix: -5 under "(0)" gives -(5).
  out += prefix;
  out += intDigits;
  if (!fracDigits.empty() || (point != std::string_view::npos && minFrac > 0)) {
    out += decimalSeparator;
    out += fracDigits;
  }
  out += suffix;
  return out;
}

}  // namespace velorim

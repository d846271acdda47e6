/*
 * Turns outside text into text a terminal shows without acting on it. escapeText walks the input
 * one sequence at a time: utf8Sequence says how many bytes form the next character, and hexByte
 * writes out those that must not pass as they are. A byte that starts no valid sequence is escaped
 * alone and the walk resumes at the next byte.
 */
#include "record/printable.h"

#include <cstdint>
#include <cstdio>

namespace velorim::record {

namespace {

// Characters a terminal acts on or that reorder or break what it shows.
bool printable(char32_t cp) {
  if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return false;
  if (cp == 0x200E || cp == 0x200F || cp == 0x2028 || cp == 0x2029) return false;
  if (cp >= 0x202A && cp <= 0x202E) return false;
  if (cp >= 0x2066 && cp <= 0x2069) return false;
  return true;
}

void hexByte(std::string& out, unsigned char ch) {
  char buf[5];
  std::snprintf(buf, sizeof buf, "\\x%02X", ch);
  out += buf;
}

}  // namespace

size_t utf8Sequence(std::string_view s, char32_t& cp) {
  if (s.empty()) return 0;
  const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = b(0);
  size_t n = 0;
  char32_t min = 0;
  if (lead < 0x80) {
    cp = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    n = 2, cp = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    n = 3, cp = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    n = 4, cp = lead & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (s.size() < n) return 0;
  // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
  for (size_t i = 1; i < n; ++i) {
    if ((b(i) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i) & 0x3F);
  }
  // The minimum catches overlong forms: C0 80 decodes to 0, below 0x80. cp is already overwritten
  // here, so callers may use it only when the result is not 0.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

std::string escapeText(std::string_view text, bool literal) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    char32_t cp = 0;
    const size_t n = utf8Sequence(text.substr(i), cp);
    if (n == 0) {
      hexByte(out, static_cast<unsigned char>(text[i++]));
      continue;
    }
    if (cp == '\n') {
      out += "\\n";
    } else if (cp == '\r') {
      out += "\\r";
    } else if (cp == '\t') {
      out += "\\t";
    } else if (literal && (cp == '"' || cp == '\\')) {
      out += '\\';
      out += static_cast<char>(cp);
    } else if (!printable(cp)) {
      // Escapes the bytes, not the code point: U+202E becomes \xE2\x80\xAE.
      for (size_t k = 0; k < n; ++k) hexByte(out, static_cast<unsigned char>(text[i + k]));
    } else {
      out.append(text.substr(i, n));
    }
    i += n;
  }
  return out;
}

}  // namespace velorim::record

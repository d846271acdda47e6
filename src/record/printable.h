#pragma once
// Texts a terminal can show safely. Messages about recordings name files, and
// a file's name is outside input: it may hold escape sequences, control
// characters or bytes that are not UTF-8. Both programs print names this way.
#include <cstddef>
#include <string>
#include <string_view>

namespace velorim::record {

// Length of the valid UTF-8 sequence at the start of `s` and its code point;
// 0 when it is not one (overlong forms and surrogates included).
size_t utf8Sequence(std::string_view s, char32_t& cp);

// Every byte of a character that is not printable UTF-8 (control
// characters, C1 controls, line and paragraph separators, direction
// overrides, invalid sequences) as \xNN, \t \r \n by name. With `literal`,
// double quotes and backslashes are escaped too, so the result reads back as
// the inside of a string literal.
std::string escapeText(std::string_view text, bool literal = false);

}  // namespace velorim::record

#pragma once
// Texts a terminal can show safely: the runner's messages quote words of the
// script and texts of the game, which may hold escape sequences, control
// characters or bytes that are not UTF-8.
#include <cstddef>
#include <string>
#include <string_view>

namespace velorim::sim {

// Every byte of a character that is not printable UTF-8 (control
// characters, C1 controls, line and paragraph separators, direction
// overrides, invalid sequences) as \xNN, \t \r \n by name. With `literal`,
// double quotes and backslashes are escaped too, so the result reads back as
// the inside of a string literal.
std::string escapeText(std::string_view text, bool literal = false);

// The first `maxChars` characters of a UTF-8 text, with "…" when it was longer.
std::string cutText(std::string_view text, size_t maxChars);

// A word of the script for a message: cut to 64 characters, escaped, in
// single quotes.
std::string quoteWord(std::string_view word);

}  // namespace velorim::sim

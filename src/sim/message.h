#pragma once
// Texts a terminal can show safely: the runner's messages quote words of the
// script and texts of the game, which may hold escape sequences, control
// characters or bytes that are not UTF-8.
#include <cstddef>
#include <string>
#include <string_view>

#include "record/printable.h"

namespace velorim::sim {

// The same escaping as the recordings' messages use (printable.h).
using record::escapeText;

// The first `maxChars` characters of a UTF-8 text, with "…" when it was longer.
std::string cutText(std::string_view text, size_t maxChars);

// A word of the script for a message: cut to 64 characters, escaped, in
// single quotes.
std::string quoteWord(std::string_view word);

}  // namespace velorim::sim

#include "sim/message.h"

namespace velorim::sim {

std::string cutText(std::string_view text, size_t maxChars) {
  size_t chars = 0;
  size_t i = 0;
  while (i < text.size()) {
    if (chars++ == maxChars) return std::string(text.substr(0, i)) + "…";
    // A character is never split; a byte that starts none counts as one.
    char32_t cp = 0;
    const size_t n = record::utf8Sequence(text.substr(i), cp);
    i += n ? n : 1;
  }
  return std::string(text);
}

std::string quoteWord(std::string_view word) {
  // Appended piece by piece: `"'" + string` trips a false -Wrestrict in g++ 12 at -O3.
  std::string quoted(1, '\'');
  quoted += escapeText(cutText(word, 64));
  quoted += '\'';
  return quoted;
}

}  // namespace velorim::sim

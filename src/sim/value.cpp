/*
 * Handles the language's smallest pieces: splitting a line into words, reading a word as a literal
 * value, splitting a dotted name into parts, and printing a value back. A word keeps both its
 * decoded text and its spelling in the line, and a mark saying whether it was quoted, which
 * parseLiteral relies on to keep "5" a text and 5 a number. Malformed quotes, names and types
 * throw ScriptError, whereas parseLiteral returns false and leaves the error to its caller.
 */
#include "sim/value.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "core/panel/colors.h"
#include "sim/message.h"

namespace velorim::sim {

Value Value::of(const NamedValue& v) {
  if (const std::string* t = std::get_if<std::string>(&v)) return str(*t);
  return num(std::get<double>(v));
}

NamedValue Value::named() const {
  if (isText) return text;
  return number;
}

std::string Value::show() const {
  if (isText) {  // appended, not `"\"" + ...`: a false -Wrestrict in g++ 12 at -O3
    std::string quoted(1, '"');
    quoted += escapeText(text, true);
    quoted += '"';
    return quoted;
  }
  char buf[64];
  // Without a format or precision, to_chars writes the shortest form that reads back as the same
  // double, independent of locale: 0.1 shows as 0.1.
  auto res = std::to_chars(buf, buf + sizeof buf, number);
  return std::string(buf, res.ptr);
}

namespace {

bool blank(char ch) {
  // The carriage return counts as a blank because line sources strip only the newline; a line
  // ending in CR LF would otherwise carry it into its last word.
  return ch == ' ' || ch == '\t' || ch == '\r';
}

int hexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

// The inside of a string from `i` (after the opening quote) to its closing
// quote, escapes applied; `i` ends after the closing quote.
std::string readString(std::string_view line, size_t& i) {
  std::string text;
  while (i < line.size()) {
    char c = line[i++];
    if (c == '"') return text;
    if (c != '\\') {
      text += c;
      continue;
    }
    if (i >= line.size()) throw ScriptError("unfinished escape in string");
    char e = line[i++];
    switch (e) {
      case '"':
      case '\\':
        text += e;
        break;
      case 'r':
        text += '\r';
        break;
      case 'n':
        text += '\n';
        break;
      case 't':
        text += '\t';
        break;
      case 'x': {
        // Each digit is fetched only if it lies inside the line, so an escape cut short gives -1
        // and the error below. \x41 becomes 4 * 16 + 1 = 65, the letter A.
        const int hi = i < line.size() ? hexDigit(line[i]) : -1;
        const int lo = i + 1 < line.size() ? hexDigit(line[i + 1]) : -1;
        if (hi < 0 || lo < 0) throw ScriptError("\\x needs two hexadecimal digits");
        text += static_cast<char>(hi * 16 + lo);
        i += 2;
        break;
      }
      default:
        throw ScriptError("unknown escape " + quoteWord(std::string("\\") + e));
    }
  }
  throw ScriptError("string without closing quote");
}

// "text"*N: the text N times, within the longest text a literal may build.
std::string repeated(const std::string& text, std::string_view count) {
  uint64_t n = 0;
  auto res = std::from_chars(count.data(), count.data() + count.size(), n);
  // The whole count must be consumed: "*3x", a bare "*" and "*-1" all fail, and so does a number
  // too big for 64 bits.
  if (count.empty() || res.ec != std::errc() || res.ptr != count.data() + count.size())
    throw ScriptError("a string's repetition is *N with N a whole number, not " +
                      quoteWord(std::string("*") + std::string(count)));
  // Dividing avoids the overflow that multiplying could cause. With a limit of 10 bytes and a text
  // of 3, 10 / 3 is 3, so *3 passes and *4 is refused.
  if (!text.empty() && n > kMaxTextLength / text.size())
    throw ScriptError("a repeated string longer than " + std::to_string(kMaxTextLength) + " bytes");
  std::string out;
  // An empty text skips the size test, so it must return before the loop, which could otherwise
  // run for a count near 2^64.
  if (text.empty()) return out;
  out.reserve(text.size() * n);
  for (uint64_t k = 0; k < n; ++k) out += text;
  return out;
}

}  // namespace

std::vector<Token> tokenize(std::string_view line) {
  std::vector<Token> tokens;
  size_t i = 0;
  while (i < line.size()) {
    if (blank(line[i])) {
      ++i;
      continue;
    }
    // Tested when a further word begins, so blanks after the last permitted word do no harm.
    if (tokens.size() == kMaxWords)
      throw ScriptError("more than " + std::to_string(kMaxWords) + " words on a line");
    const size_t start = i;
    Token t;
    if (line[i] == '"') {
      // Pieces written without blanks between them make one text.
      t.quoted = true;
      // "ab"*3"c" is one token: the first piece becomes ababab, the count ends at the next quote,
      // and c is added to give abababc.
      while (i < line.size() && line[i] == '"') {
        ++i;
        std::string piece = readString(line, i);
        if (i < line.size() && line[i] == '*') {
          const size_t from = ++i;
          while (i < line.size() && !blank(line[i]) && line[i] != '"') ++i;
          piece = repeated(piece, line.substr(from, i - from));
        }
        // repeated limits one piece only; this limits the sum of all pieces in the token.
        if (t.text.size() + piece.size() > kMaxTextLength)
          throw ScriptError("a text longer than " + std::to_string(kMaxTextLength) + " bytes");
        t.text += piece;
      }
    } else {
      while (i < line.size() && !blank(line[i])) ++i;
      // A quote inside an unquoted word has no special meaning; the word runs to the next blank.
      t.text = std::string(line.substr(start, i - start));
    }
    t.source = std::string(line.substr(start, i - start));
    tokens.push_back(std::move(t));
  }
  return tokens;
}

namespace {

bool parseHex(std::string_view digits, double& out) {
  // Eight digits fill 32 bits exactly, so the conversion cannot overflow. The value is unsigned:
  // FFFFFFFF is 4294967295, not -1.
  if (digits.empty() || digits.size() > 8) return false;
  uint32_t v = 0;
  auto res = std::from_chars(digits.data(), digits.data() + digits.size(), v, 16);
  if (res.ec != std::errc() || res.ptr != digits.data() + digits.size()) return false;
  out = v;
  return true;
}

struct NamedColor {
  const char* name;
  Color value;
};
constexpr NamedColor kColors[] = {
    {"LampOk", colors::LampOk},
    {"LampOff", colors::LampOff},
    {"LampDamaged", colors::LampDamaged},
    {"LampDestroyed", colors::LampDestroyed},
    {"LampIdle", colors::LampIdle},
    {"LampDark", colors::LampDark},
    {"AlertDark", colors::AlertDark},
    {"EjectBlink", colors::EjectBlink},
    {"AngleLost", colors::AngleLost},
    {"Red", colors::Red},
    {"Yellow", colors::Yellow},
    {"Green", colors::Green},
    {"White", colors::White},
    {"Black", colors::Black},
};

}  // namespace

bool parseLiteral(const Token& token, Value& out) {
  if (token.quoted) {
    out = Value::str(token.text);
    return true;
  }
  std::string_view t = token.text;
  if (t == "True") {
    out = Value::boolean(true);
    return true;
  }
  if (t == "False") {
    out = Value::boolean(false);
    return true;
  }
  // Constant names match in exact case and are tried before any number form.
  for (const NamedColor& c : kColors) {
    if (t == c.name) {
      out = Value::num(c.value);
      return true;
    }
  }
  double n = 0;
  if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
    if (!parseHex(t.substr(2), n)) return false;
    out = Value::num(n);
    return true;
  }
  if (t.size() > 2 && t[0] == '&' && (t[1] == 'H' || t[1] == 'h')) {
    std::string_view digits = t.substr(2);
    // The closing ampersand is optional: &HFF& and &HFF are both 255.
    if (!digits.empty() && digits.back() == '&') digits.remove_suffix(1);
    if (!parseHex(digits, n)) return false;
    out = Value::num(n);
    return true;
  }
  if (t.empty()) return false;
  // Keeps out words such as "inf" and "nan", which from_chars would read as numbers.
  if (!(std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '-' || t[0] == '+' ||
        t[0] == '.'))
    return false;
  const char* begin = t.data();
  // One sign at most: "+5" is 5, "+-5" is not a number.
  if (*begin == '+') ++begin;
  if (t[0] == '+' && (t.size() == 1 || t[1] == '-' || t[1] == '+')) return false;
  auto res = std::from_chars(begin, t.data() + t.size(), n);
  // "-inf" passes the first-character test and parses, so only the finite check refuses it.
  // Trailing characters, as in "5x", fail on the end pointer.
  if (res.ec != std::errc() || res.ptr != t.data() + t.size() || !std::isfinite(n)) return false;
  out = Value::num(n);
  return true;
}

std::vector<NamePart> parseName(std::string_view text) {
  std::vector<NamePart> parts;
  size_t i = 0;
  while (true) {
    NamePart part;
    while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_'))
      part.name += text[i++];
    // Also catches an empty name, a leading dot, two dots in a row and a trailing dot, since after
    // each dot the loop expects another part.
    if (part.name.empty()) throw ScriptError("bad name " + quoteWord(text));
    if (i < text.size() && text[i] == '(') {
      size_t close = text.find(')', i);
      if (close == std::string_view::npos) throw ScriptError("missing ) in " + quoteWord(text));
      std::string_view idx = text.substr(i + 1, close - i - 1);
      int v = 0;
      auto res = std::from_chars(idx.data(), idx.data() + idx.size(), v);
      // "A(2).B" gives part A with index 2 and part B without one. Empty parentheses, a sign of
      // minus before a nonzero number, blanks and values too big for an int are refused.
      if (idx.empty() || res.ec != std::errc() || res.ptr != idx.data() + idx.size() || v < 0)
        throw ScriptError("bad index in " + quoteWord(text));
      part.index = v;
      i = close + 1;
    }
    parts.push_back(std::move(part));
    if (i == text.size()) break;
    if (text[i] != '.') throw ScriptError("bad name " + quoteWord(text));
    ++i;
  }
  return parts;
}

// Does no conversion: a text of digits is still refused. The second argument only names the target
// in the message.
double toNumber(const Value& v, std::string_view what) {
  if (v.isText) throw ScriptError(std::string(what) + " needs a number, not a text");
  return v.number;
}

std::string toText(const Value& v, std::string_view what) {
  if (!v.isText) throw ScriptError(std::string(what) + " needs a text in double quotes");
  return v.text;
}

}  // namespace velorim::sim

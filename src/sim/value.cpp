#include "value.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "panel/colors.h"

namespace velorim::sim {

std::string Value::show() const {
  if (isText) {
    std::string out = "\"";
    for (char ch : text) {
      switch (ch) {
        case '"':
          out += "\\\"";
          break;
        case '\\':
          out += "\\\\";
          break;
        case '\r':
          out += "\\r";
          break;
        case '\n':
          out += "\\n";
          break;
        case '\t':
          out += "\\t";
          break;
        default:
          out += ch;
      }
    }
    return out + "\"";
  }
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, number);
  return std::string(buf, res.ptr);
}

std::vector<Token> tokenize(std::string_view line) {
  std::vector<Token> tokens;
  size_t i = 0;
  while (i < line.size()) {
    char ch = line[i];
    if (ch == ' ' || ch == '\t' || ch == '\r') {
      ++i;
      continue;
    }
    Token t;
    if (ch == '"') {
      t.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\') {
          if (i >= line.size()) throw ScriptError("unfinished escape in string");
          char e = line[i++];
          switch (e) {
            case '"':
              t.text += '"';
              break;
            case '\\':
              t.text += '\\';
              break;
            case 'r':
              t.text += '\r';
              break;
            case 'n':
              t.text += '\n';
              break;
            case 't':
              t.text += '\t';
              break;
            default:
              throw ScriptError(std::string("unknown escape \\") + e);
          }
        } else {
          t.text += c;
        }
      }
      if (!closed) throw ScriptError("string without closing quote");
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
        t.text += line[i++];
    }
    tokens.push_back(std::move(t));
  }
  return tokens;
}

namespace {

bool parseHex(std::string_view digits, double& out) {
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
    if (!digits.empty() && digits.back() == '&') digits.remove_suffix(1);
    if (!parseHex(digits, n)) return false;
    out = Value::num(n);
    return true;
  }
  if (t.empty()) return false;
  if (!(std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '-' || t[0] == '+' ||
        t[0] == '.'))
    return false;
  const char* begin = t.data();
  if (*begin == '+') ++begin;
  auto res = std::from_chars(begin, t.data() + t.size(), n);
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
    if (part.name.empty()) throw ScriptError("bad name '" + std::string(text) + "'");
    if (i < text.size() && text[i] == '(') {
      size_t close = text.find(')', i);
      if (close == std::string_view::npos)
        throw ScriptError("missing ) in '" + std::string(text) + "'");
      std::string_view idx = text.substr(i + 1, close - i - 1);
      int v = 0;
      auto res = std::from_chars(idx.data(), idx.data() + idx.size(), v);
      if (idx.empty() || res.ec != std::errc() || res.ptr != idx.data() + idx.size() || v < 0)
        throw ScriptError("bad index in '" + std::string(text) + "'");
      part.index = v;
      i = close + 1;
    }
    parts.push_back(std::move(part));
    if (i == text.size()) break;
    if (text[i] != '.') throw ScriptError("bad name '" + std::string(text) + "'");
    ++i;
  }
  return parts;
}

double toNumber(const Value& v, std::string_view what) {
  if (v.isText) throw ScriptError(std::string(what) + " needs a number, not a text");
  return v.number;
}

std::string toText(const Value& v, std::string_view what) {
  if (!v.isText) throw ScriptError(std::string(what) + " needs a text in double quotes");
  return v.text;
}

}  // namespace velorim::sim

#pragma once
// Values, literals and names of the scenario language.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/numeric/named_value.h"

namespace velorim::sim {

// A script that cannot run: exit 2 with this reason.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The longest text a literal may build, and the most words a line may hold.
inline constexpr size_t kMaxTextLength = size_t{1} << 20;
inline constexpr size_t kMaxWords = 4096;

struct Value {
  bool isText = false;
  double number = 0;
  std::string text;

  static Value num(double n) { return Value{false, n, {}}; }
  static Value str(std::string s) { return Value{true, 0, std::move(s)}; }
  static Value boolean(bool b) { return num(b ? -1 : 0); }
  static Value of(const NamedValue& v);
  NamedValue named() const;
  // Numbers shortest ("inf", "-inf", "nan" when not finite); texts as a
  // literal the script language reads back, every byte that is not
  // printable UTF-8 written as \xNN.
  std::string show() const;
};

struct Token {
  std::string text;    // the word, or the string's value (escapes and repetition applied)
  std::string source;  // as written in the line
  bool quoted = false;
};

// Splits a line into blank-separated words and quoted strings. A string may
// be followed by *N to repeat it N times ("ab"*3 is "ababab"), and strings
// written one after another without blanks make one text ("a"*2"b" is
// "aab"); a text holds at most kMaxTextLength bytes.
std::vector<Token> tokenize(std::string_view line);

// Parses a literal (number, hex, string, True/False, colour name); false if
// the token is not one.
bool parseLiteral(const Token& token, Value& out);

// A dotted name such as Form2.Check1.Value or Label12(5).Visible.
struct NamePart {
  std::string name;
  int index = -1;
};
std::vector<NamePart> parseName(std::string_view text);

double toNumber(const Value& v, std::string_view what);
std::string toText(const Value& v, std::string_view what);

}  // namespace velorim::sim

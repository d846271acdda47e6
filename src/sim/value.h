#pragma once
// Values, literals and names of the scenario language.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velorim::sim {

// A script that cannot run: exit 2 with this reason.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Value {
  bool isText = false;
  double number = 0;
  std::string text;

  static Value num(double n) { return Value{false, n, {}}; }
  static Value str(std::string s) { return Value{true, 0, std::move(s)}; }
  static Value boolean(bool b) { return num(b ? -1 : 0); }
  bool truthy() const { return isText ? !text.empty() : number != 0; }
  std::string show() const;  // numbers shortest, texts quoted
};

struct Token {
  std::string text;
  bool quoted = false;
};

// Splits a line into blank-separated words and quoted strings.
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

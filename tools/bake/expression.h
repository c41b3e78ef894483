// Compiles the expressions of one line of a recipe, reading from left to right. Throws on a syntax error.
#pragma once

#include <string_view>

#include "bake/scope.h"

namespace bake {

class ExpressionParser {
 public:
  explicit ExpressionParser(std::string_view text) : rest_(text) {}

  Expression Parse();
  // Text with {expressions} in it, up to `closing` or the end of the line.
  Expression ParseText(char closing = '\0');
  std::string ParseName();
  std::vector<std::string> ParseNames();  // a, b, c
  std::vector<Named> ParseParameters();   // (a, b = 1), or nothing
  std::vector<Named> ParseArguments();    // (1, b = 2), or nothing

  bool Accept(std::string_view token);
  void Expect(std::string_view token);
  bool AtEnd();
  [[noreturn]] void Fail(std::string_view expected) const;

 private:
  Expression ParseBinary(int min_precedence);
  Expression ParseUnary();
  Expression ParsePrimary();
  Expression ParseNumber();
  Expression ParseList();
  Expression ParseComprehension(Expression item);
  Expression ParseCall(const std::string& name);
  std::string_view TakeWord();
  void SkipSpace();

  std::string_view rest_;
};

}  // namespace bake

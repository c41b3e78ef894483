/*
 * A recursive descent parser that turns text into closures, which are run later against a Scope.
 * Parse handles the conditional and hands down to ParseBinary, ParseUnary and ParsePrimary, which
 * comes back to Parse for whatever stands in brackets. They share rest_, the text not yet read,
 * and each takes its part off the front. The closures own their names and constants, so they may
 * outlive the text. Syntax errors are thrown while parsing, but names of variables and recipe
 * functions are looked up at evaluation.
 */
#include "bake/expression.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "bake/builtins.h"

namespace bake {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// std::isalnum is undefined for a negative char, hence the cast.
bool IsWordLetter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

Expression Constant(Value value) {
  return [value = std::move(value)](const Scope&) { return value; };
}

// A fraction is rounded down, so index 1.7 takes item 1. The condition is written as a negation so
// that NaN fails it too.
Value ItemAt(const Value& list, const Value& index) {
  const double at = std::floor(index.Number());
  if (!(at >= 0 && at < list.Items().size())) {
    throw std::runtime_error(fmt::format("no item {} in a list of {}", at, list.Items().size()));
  }
  return list.Items()[static_cast<size_t>(at)];
}

}  // namespace

// Both branches are parsed by Parse, so a ? b : c ? d : e groups to the right. Only the chosen
// branch is evaluated; the other may hold something that would throw.
Expression ExpressionParser::Parse() {
  Expression condition = ParseBinary(0);
  if (!Accept("?")) return condition;
  const Expression yes = Parse();
  Expect(":");
  const Expression no = Parse();
  return [=](const Scope& scope) { return condition(scope).IsTrue() ? yes(scope) : no(scope); };
}

// Precedence climbing: reads operators that bind at least as tightly as `min_precedence`. In 1 + 2
// * 3 the right side of + is read with minimum 6 and takes 2 * 3 whole.
Expression ExpressionParser::ParseBinary(int min_precedence) {
  Expression left = ParseUnary();
  // AtEnd also skips the spaces, which FindOperator needs.
  while (!AtEnd()) {
    const Operator* op = FindOperator(rest_);
    if (!op || op->precedence < min_precedence) break;
    rest_.remove_prefix(op->symbol.size());
    // The + 1 groups equal operators to the left: 10 - 4 - 3 is (10 - 4) - 3 = 3. Both sides are
    // evaluated before `apply`, for && and || as well.
    left = [op, a = std::move(left), b = ParseBinary(op->precedence + 1)](const Scope& scope) {
      return op->apply(a(scope), b(scope));
    };
  }
  return left;
}

// A sign binds tighter than any binary operator but looser than an index: -2 % 5 is (-2) % 5 = 3,
// while -a[0] negates the item.
Expression ExpressionParser::ParseUnary() {
  if (Accept("-")) return [of = ParseUnary()](const Scope& scope) -> Value { return -of(scope).Number(); };
  if (Accept("!")) return [of = ParseUnary()](const Scope& scope) -> Value { return !of(scope).IsTrue(); };
  Expression value = ParsePrimary();
  // No spaces are skipped here: a bracket is an index only if it touches the value before it. The
  // loop allows a[1][2].
  while (rest_.starts_with('[')) {
    Expect("[");
    value = [list = std::move(value), at = Parse()](const Scope& scope) { return ItemAt(list(scope), at(scope)); };
    Expect("]");
  }
  return value;
}

Expression ExpressionParser::ParsePrimary() {
  if (AtEnd()) Fail("a value");
  // Numbers are tested before names, because IsWordLetter accepts digits as well.
  if (IsDigit(rest_[0]) || rest_[0] == '.') return ParseNumber();
  if (Accept("\"")) return ParseText('"');
  if (Accept("'")) return ParseText('\'');
  // A colour needs no quotes. Its digits are not checked until a function parses it.
  if (Accept("#")) return Constant("#" + std::string(TakeWord()));
  if (Accept("[")) return ParseList();
  if (Accept("(")) {
    Expression inner = Parse();
    Expect(")");
    return inner;
  }
  if (!IsWordLetter(rest_[0])) Fail("a value");
  const std::string name = ParseName();
  if (rest_.starts_with('(')) return ParseCall(name);
  return [name](const Scope& scope) { return scope.Get(name); };
}

Expression ExpressionParser::ParseNumber() {
  // Stops before a range operator: in 1..5, from_chars would otherwise read "1." as the number and
  // leave ".5".
  const std::string_view digits = rest_.substr(0, rest_.find(".."));
  double number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc()) Fail("a number");
  rest_.remove_prefix(end - digits.data());
  return Constant(number);
}

Expression ExpressionParser::ParseList() {
  std::vector<Expression> items;
  while (!Accept("]")) {
    items.push_back(Parse());
    // The item was compiled before its variables were named. That works because names are looked
    // up at evaluation.
    if (items.size() == 1 && Accept("for")) return ParseComprehension(items[0]);
    // A comma may follow the last item. The failed Accept has already skipped the spaces, so the
    // bracket can be tested directly.
    if (!Accept(",") && !rest_.starts_with(']')) Fail("',' or ']'");
  }
  return [items = std::move(items)](const Scope& scope) -> Value {
    List values;
    for (const Expression& item : items) values.push_back(item(scope));
    return values;
  };
}

// For [n * n for n in 1..4 if n > 2] the result is [9, 16]. The source is evaluated in the outer
// scope, the condition and the item in the inner one.
Expression ExpressionParser::ParseComprehension(Expression item) {
  const auto names = ParseNames();
  Expect("in");
  const Expression source = Parse();
  // Without a condition a constant 1 stands in, so that every element is kept.
  const Expression wanted = Accept("if") ? Parse() : Constant(1);
  Expect("]");
  return [=](const Scope& scope) -> Value {
    // Held by name so that the items live as long as the loop that walks them.
    const Value elements = source(scope);
    Scope inner(&scope);
    List values;
    for (const Value& element : elements.Items()) {
      inner.Unpack(names, element);
      if (wanted(inner).IsTrue()) values.push_back(item(inner));
    }
    return values;
  };
}

// A builtin takes precedence over a recipe function of the same name, and its argument count is
// checked while parsing. A recipe function is sought at evaluation, so it may be defined later; it
// receives its arguments unevaluated, along with the caller's scope.
Expression ExpressionParser::ParseCall(const std::string& name) {
  auto arguments = ParseArguments();
  const Builtin* builtin = FindBuiltin(name);
  if (!builtin) {
    return [name, arguments = std::move(arguments)](const Scope& scope) {
      const Callable* function = scope.FindCallable(name);
      if (!function) throw std::runtime_error("unknown function '" + name + "'");
      return (*function)(arguments, scope);
    };
  }
  if (arguments.size() < builtin->min_arguments || arguments.size() > builtin->max_arguments) {
    throw std::runtime_error("wrong number of arguments to '" + name + "'");
  }
  return [builtin, arguments = std::move(arguments)](const Scope& scope) {
    List values;
    values.reserve(arguments.size());
    for (const Named& argument : arguments) values.push_back(argument.value(scope));
    return builtin->call(values);
  };
}

// "hp {n + 1}!" becomes the piece "hp " with n + 1, and the tail "!". Quotes within braces are
// read by the inner Parse, so they do not end the text.
Expression ExpressionParser::ParseText(char closing) {
  std::vector<std::pair<std::string, Expression>> pieces;  // Each is literal text and the expression after it.
  std::string literal;
  while (!rest_.empty() && rest_[0] != closing) {
    const char c = rest_[0];
    rest_.remove_prefix(1);
    // The character after a backslash is taken as it is, which lets a text contain a brace or its
    // own quote.
    if (c == '\\' && !rest_.empty()) {
      literal += rest_[0];
      rest_.remove_prefix(1);
    } else if (c == '{') {
      pieces.emplace_back(std::move(literal), Parse());
      literal.clear();
      Expect("}");
    } else {
      literal += c;
    }
  }
  if (closing) Expect({&closing, 1});
  return [pieces = std::move(pieces), tail = std::move(literal)](const Scope& scope) -> Value {
    std::string text;
    for (const auto& [before, value] : pieces) text.append(before).append(value(scope).Text());
    return std::move(text.append(tail));
  };
}

std::string ExpressionParser::ParseName() {
  if (AtEnd() || !IsWordLetter(rest_[0]) || IsDigit(rest_[0])) Fail("a name");
  return std::string(TakeWord());
}

std::vector<std::string> ExpressionParser::ParseNames() {
  std::vector<std::string> names = {ParseName()};
  while (Accept(",")) names.push_back(ParseName());
  return names;
}

std::vector<Named> ExpressionParser::ParseParameters() {
  std::vector<Named> parameters;
  // No parentheses and an empty pair both give an empty list.
  if (!Accept("(") || Accept(")")) return parameters;
  do {
    parameters.push_back({.name = ParseName()});
    // Without a default, the value stays an empty Expression.
    if (Accept("=")) parameters.back().value = Parse();
  } while (Accept(","));
  Expect(")");
  return parameters;
}

std::vector<Named> ExpressionParser::ParseArguments() {
  std::vector<Named> arguments;
  if (!Accept("(") || Accept(")")) return arguments;
  do {
    SkipSpace();
    // Looks ahead on a copy, which is cheap since a parser is just a view. It is adopted only if a
    // name and = were found; otherwise the argument is parsed from its start.
    ExpressionParser ahead = *this;
    const std::string name(ahead.TakeWord());
    // Tests == first, so that f(a == 1) passes a comparison and f(a = 1) a named argument.
    const bool is_named = !ahead.Accept("==") && ahead.Accept("=");
    if (is_named) *this = ahead;
    arguments.push_back({is_named ? name : "", Parse()});
  } while (Accept(","));
  Expect(")");
  return arguments;
}

// A word must end where the token does: "in" is not accepted at "inner". The spaces are skipped
// even when the answer is false.
bool ExpressionParser::Accept(std::string_view token) {
  SkipSpace();
  if (!rest_.starts_with(token)) return false;
  if (IsWordLetter(token.back()) && rest_.size() > token.size() && IsWordLetter(rest_[token.size()])) return false;
  rest_.remove_prefix(token.size());
  return true;
}

void ExpressionParser::Expect(std::string_view token) {
  if (!Accept(token)) Fail(fmt::format("'{}'", token));
}

bool ExpressionParser::AtEnd() {
  SkipSpace();
  return rest_.empty();
}

void ExpressionParser::Fail(std::string_view expected) const {
  throw std::runtime_error(rest_.empty() ? fmt::format("expected {} at the end of the line", expected)
                                         : fmt::format("expected {} at '{:.30}'", expected, rest_));
}

// May return an empty word. The view points into the parsed text, so it stays valid when rest_
// moves on.
std::string_view ExpressionParser::TakeWord() {
  size_t length = 0;
  while (length < rest_.size() && IsWordLetter(rest_[length])) ++length;
  const std::string_view word = rest_.substr(0, length);
  rest_.remove_prefix(length);
  return word;
}

void ExpressionParser::SkipSpace() {
  while (rest_.starts_with(' ') || rest_.starts_with('\t')) rest_.remove_prefix(1);
}

}  // namespace bake

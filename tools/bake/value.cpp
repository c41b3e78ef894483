/*
 * Implements the checked access to a recipe value and its conversion to text. Number and Items
 * quote the value through Text when the kind is wrong, which cannot loop because Text asks for the
 * kind first.
 */
#include "bake/value.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace bake {
namespace {

std::string NumberText(double number) {
  // Written as a negation so that NaN fails too. The bound also keeps the digits well within the
  // buffer.
  if (!(std::abs(number) < 1e15)) throw std::runtime_error("the result is not a finite number");
  char digits[32];
  // 0.123456 becomes 1235 / 10000, written as "0.1235".
  const double rounded = std::round(number * 1e4) / 1e4 + 0.0;  // Adding zero turns -0 into 0.
  return {digits, std::to_chars(digits, std::end(digits), rounded, std::chars_format::fixed).ptr};
}

}  // namespace

bool Value::IsTrue() const {
  if (IsNumber()) return Number() != 0;
  return IsList() ? !Items().empty() : !std::get<std::string>(data_).empty();
}

double Value::Number() const {
  if (!IsNumber()) throw std::runtime_error("expected a number, not '" + Text() + "'");
  return std::get<double>(data_);
}

const List& Value::Items() const {
  if (!IsList()) throw std::runtime_error("expected a list, not '" + Text() + "'");
  return *std::get<SharedList>(data_);
}

std::string Value::Text() const {
  if (IsNumber()) return NumberText(Number());
  if (!IsList()) return std::get<std::string>(data_);
  std::string text;
  for (const Value& item : Items()) {
    if (!text.empty()) text += ' ';
    text += item.Text();
  }
  return text;
}

}  // namespace bake

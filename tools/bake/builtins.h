// The operators and the pure functions of the recipe language: arithmetic, randomness, colours, texts and lists.
#pragma once

#include <string_view>

#include "bake/value.h"

namespace bake {

struct Builtin {
  std::string_view name;
  size_t min_arguments;
  size_t max_arguments;
  Value (*call)(const List& arguments);
};

struct Operator {
  std::string_view symbol;
  int precedence;  // Higher binds tighter.
  Value (*apply)(const Value& left, const Value& right);
};

const Builtin* FindBuiltin(std::string_view name);

// The binary operator that `text` begins with, if any.
const Operator* FindOperator(std::string_view text);

}  // namespace bake

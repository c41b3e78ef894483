// A recipe file read into a tree of statements. docs/art.md describes the language.
#pragma once

#include "bake/scope.h"
#include "bake/support.h"

namespace bake {

struct Statement;
using Block = std::vector<Statement>;

struct Statement {
  enum class Kind { kText, kLet, kFunction, kMacro, kCall, kFor, kIf, kInclude, kSprite };

  Kind kind = Kind::kText;
  std::string origin;              // "file:line"
  std::vector<std::string> names;  // What is bound, defined or called.
  Expression value;                // The text, value, list, condition or path.
  std::vector<Named> list;         // Parameters, arguments, or a sprite's size and options.
  Block body;
  Block otherwise;
};

// An error whose message already says where it happened.
struct RecipeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

Block ParseRecipe(const fs::path& file);

}  // namespace bake

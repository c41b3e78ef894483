/*
 * Keeps names and callables in small lists, one pair for each scope, and looks them up from the
 * innermost scope outwards. Writing touches just the scope it is called on, so an inner name hides
 * an outer one and never changes it. Bind fills a new scope from a call by way of Set.
 */
#include "bake/scope.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {

void Scope::Set(const std::string& name, Value value) {
  for (auto& [known, held] : values_) {
    if (known != name) continue;
    held = std::move(value);
    return;
  }
  values_.emplace_back(name, std::move(value));
}

void Scope::Unpack(const std::vector<std::string>& names, const Value& value) {
  // A single name takes a list whole, even a list of one item.
  if (names.size() == 1) return Set(names[0], value);
  const List& items = value.Items();
  if (items.size() != names.size()) {
    throw std::runtime_error(fmt::format("{} names for the {} values '{}'", names.size(), items.size(), value.Text()));
  }
  for (size_t i = 0; i < names.size(); ++i) Set(names[i], items[i]);
}

void Scope::Define(const std::string& name, Callable callable) {
  std::erase_if(callables_, [&](const auto& known) { return known.first == name; });
  callables_.emplace_back(name, std::move(callable));
}

void Scope::Bind(const std::vector<Named>& parameters, const std::vector<Named>& arguments, const Scope& caller) {
  if (arguments.size() > parameters.size()) throw std::runtime_error("too many arguments");
  std::vector<const Expression*> given(parameters.size());
  for (size_t i = 0; i < arguments.size(); ++i) {
    const auto& [name, value] = arguments[i];
    // An unnamed argument goes by its position in the call, counting named ones before it. A name
    // that is not found gives parameters.size(), which the next line refuses.
    const size_t slot = name.empty() ? i : std::ranges::find(parameters, name, &Named::name) - parameters.begin();
    if (slot == parameters.size()) throw std::runtime_error("no parameter named '" + name + "'");
    if (given[slot]) throw std::runtime_error("'" + parameters[slot].name + "' is given twice");
    given[slot] = &value;
  }
  for (size_t i = 0; i < parameters.size(); ++i) {
    const auto& [name, fallback] = parameters[i];
    if (!given[i] && !fallback) throw std::runtime_error("missing argument '" + name + "'");
    // Arguments are evaluated in the caller's scope, defaults in this one. Both go in the order of
    // the parameters, whatever order the call used.
    Set(name, given[i] ? (*given[i])(caller) : fallback(*this));
  }
}

// The reference points into the scope's list, so adding a name to that scope may invalidate it.
const Value& Scope::Get(const std::string& name) const {
  for (const Scope* scope = this; scope; scope = scope->parent_) {
    for (const auto& [known, value] : scope->values_) {
      if (known == name) return value;
    }
  }
  throw std::runtime_error("unknown name '" + name + "'");
}

const Callable* Scope::FindCallable(const std::string& name) const {
  for (const Scope* scope = this; scope; scope = scope->parent_) {
    for (const auto& [known, callable] : scope->callables_) {
      if (known == name) return &callable;
    }
  }
  // Null and not an error, so that the caller can word its own message.
  return nullptr;
}

}  // namespace bake

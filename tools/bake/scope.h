// The names that a recipe can see at one point, and the binding of a call's arguments to parameters.
#pragma once

#include <functional>

#include "bake/value.h"

namespace bake {

class Scope;

// An expression, compiled once and evaluated as often as its loops ask.
using Expression = std::function<Value(const Scope&)>;

// A parameter with its default, if it has one; or an argument with its name, if it is given one.
struct Named {
  std::string name;
  Expression value;
};

// A function or a macro. `caller` is the scope that the arguments are to be evaluated in.
using Callable = std::function<Value(const std::vector<Named>& arguments, const Scope& caller)>;

class Scope {
 public:
  explicit Scope(const Scope* parent = nullptr) : parent_(parent) {}
  Scope(const Scope&) = delete;

  void Set(const std::string& name, Value value);
  // One name takes the whole value; several take the items of a list.
  void Unpack(const std::vector<std::string>& names, const Value& value);
  void Define(const std::string& name, Callable callable);
  // Defaults are evaluated here, in order, so that one may use the parameters before it.
  void Bind(const std::vector<Named>& parameters, const std::vector<Named>& arguments, const Scope& caller);

  const Value& Get(const std::string& name) const;  // Throws if unknown.
  const Callable* FindCallable(const std::string& name) const;

 private:
  const Scope* parent_;
  std::vector<std::pair<std::string, Value>> values_;
  std::vector<std::pair<std::string, Callable>> callables_;
};

}  // namespace bake

// What a recipe's expression yields: a number, a text (colours are texts) or a list.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace bake {

class Value;
using List = std::vector<Value>;

class Value {
 public:
  Value(double number = 0) : data_(number) {}
  Value(std::string text) : data_(std::move(text)) {}
  Value(List items) : data_(std::make_shared<const List>(std::move(items))) {}

  bool IsNumber() const { return std::holds_alternative<double>(data_); }
  bool IsList() const { return std::holds_alternative<SharedList>(data_); }
  bool IsTrue() const;  // Anything but 0, "" and [].

  // Both throw if the value is of another kind.
  double Number() const;
  const List& Items() const;

  // As it is written into SVG: numbers to four decimals, lists separated by spaces.
  std::string Text() const;

 private:
  using SharedList = std::shared_ptr<const List>;
  std::variant<double, std::string, SharedList> data_;
};

}  // namespace bake

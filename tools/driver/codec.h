// How a field of each type is read, written and reset, behind one interface.
#pragma once

#include <charconv>
#include <functional>
#include <nlohmann/json.hpp>
#include <ranges>

#include "engine/pool.h"
#include "engine/text.h"
#include "engine/ui.h"

namespace spelltide {

struct Codec;

// The address has lost its type, so only the codec stored beside it may cast it back. A null codec
// means that no field was found, and callers test that before they touch the address.
struct FieldRef {
  void* address = nullptr;
  const Codec* codec = nullptr;
};

// An operation that makes no sense for the type is null.
struct Codec {
  nlohmann::json (*read)(const void* field) = nullptr;
  void (*write)(void* field, const nlohmann::json& value) = nullptr;
  FieldRef (*member)(void* family, int number) = nullptr;
  // Copies the value that the field holds at the time of the call, and returns a function that
  // puts it back. It must therefore be called before anything changes the field.
  std::function<void()> (*restorer)(void* field) = nullptr;
  bool is_object = false;
};

namespace codec {

using nlohmann::json;

// A string counts as a scalar so that List, which shuts scalars out, does not take it for a range
// of characters.
template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string>;
template <class T>
concept List = !Scalar<T> && std::ranges::random_access_range<T> && Scalar<std::ranges::range_value_t<T>>;

json Read(const Scalar auto& value) { return value; }
// By its shortest text, so that 0.1f reads 0.1.
inline json Read(const float& value) {
  char text[32];
  double widened = value;
  // Widened directly, 0.1f would read 0.10000000149011612. Printed as a float it is "0.1", and
  // parsing that text gives the double nearest to 0.1.
  std::from_chars(text, std::to_chars(text, text + sizeof text, value).ptr, widened);
  return widened;
}
json Read(const List auto& list) {
  json values = json::array();
  for (const std::ranges::range_value_t<decltype(list)> value : list) values.push_back(Read(value));
  return values;
}
inline json Read(const Vec2& v) { return json::array({Read(v.x), Read(v.y)}); }
inline json Read(const Pool& pool) { return pool.size(); }
// A pointer is not a Scalar, so a vector of them is not a List: it reads as its size and gets no
// write.
inline json Read(const std::vector<Object*>& objects) { return objects.size(); }
inline json Read(Object* const& object) { return object && object->live(); }
inline json Read(Text* const& text) { return text ? text->text : ""; }
inline json Read(Image* const& image) { return Read(image ? image->fill_amount : 0.0f); }

template <Scalar T>
void Write(T& field, const json& value) {
  if constexpr (std::is_integral_v<T> && !std::same_as<T, bool>) {
    // An int given 2.5 compares 2.5 with 2 and throws; given 3000000000 it compares that with a
    // wrapped negative number and throws too. Text and booleans already fail in get<double>().
    if (value.get<double>() != value.get<T>())
      throw std::invalid_argument(value.dump() + " is not an integer that fits");
  }
  field = value.get<T>();
}

// A fixed array takes a shorter list, and the rest of it is cleared.
template <List T>
void Write(T& field, const json& values) {
  // The new list is built aside and swapped in at the end, so a bad element throws with the field
  // still as it was. Writing [1, 2] to an array of four gives 1, 2, 0, 0.
  T list{};
  if constexpr (requires { list.resize(0); }) list.resize(values.size());
  if (!values.is_array() || std::ssize(values) > std::ranges::distance(list))
    throw std::invalid_argument("that list does not fit");
  for (std::size_t i = 0; i < values.size(); ++i) {
    std::ranges::range_value_t<T> value;
    Write(value, values[i]);
    // Goes through a value of the element type because a vector<bool> hands out proxies, to which
    // Write could not bind a reference.
    std::ranges::begin(list)[i] = value;
  }
  std::ranges::swap(field, list);
}

}  // namespace codec

// Each type has one codec, built on the first call and kept to the end of the process, so a
// FieldRef may hold the pointer. The checks at compile time fill in an operation only where the
// type supports it.
template <class T>
const Codec* CodecOf() {
  static const Codec kCodec = [] {
    Codec codec{.is_object = std::same_as<T, Object*>};
    if constexpr (requires(const T& field) { codec::Read(field); }) {
      codec.read = [](const void* field) { return codec::Read(*static_cast<const T*>(field)); };
    }
    if constexpr (codec::Scalar<T> || codec::List<T>) {
      codec.write = [](void* field, const nlohmann::json& value) { codec::Write(*static_cast<T*>(field), value); };
    }
    if constexpr (requires(T & family) { family.members[T::kLast - T::kFirst]; }) {
      codec.member = [](void* family, int number) -> FieldRef {
        // A number outside the family gives an empty FieldRef, which callers treat as a field that
        // does not exist.
        if (number < T::kFirst || number > T::kLast) return {};
        auto& member = (*static_cast<T*>(family))[number];
        return {&member, CodecOf<std::remove_reference_t<decltype(member)>>()};
      };
    }
    if constexpr (std::copyable<T>) {
      codec.restorer = [](void* address) -> std::function<void()> {
        return [field = static_cast<T*>(address), initial = *static_cast<T*>(address)] { *field = initial; };
      };
    }
    return codec;
  }();
  return &kCodec;
}

}  // namespace spelltide

/*
 * Converts slots to text and back, with the type held in each slot's variant choosing the overload
 * of Written or Read. The JSON writers are built on TextOf, while ReadStoredArray reduces stored
 * JSON to plain texts that Fill can then check and store.
 */
#include "database/save_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "database/aes_crypto.h"

namespace spelltide {
namespace {

std::string Written(std::string_view filler) { return std::string(filler); }
std::string Written(const bool* value) { return *value ? "True" : "False"; }
std::string Written(const int* value) { return std::to_string(*value); }
// Seven significant digits, so 0.1f gives "0.1" and a billion gives "1E+09".
std::string Written(const float* value) { return fmt::format("{:.7G}", *value); }
std::string Written(const double* value) {
  const std::string text = fmt::format("{:.15G}", *value);
  // A whole number keeps the look of a decimal: 3 becomes "3.0", while "0.5" and "1E+20" stay as
  // they are.
  return text.find_first_of(".E") == text.npos ? text + ".0" : text;
}

std::string Lowercase(std::string text) {
  for (char& c : text) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return text;
}

bool Read(std::string_view /*filler*/, const std::string&, Bounds) { return true; }

bool Read(bool* value, const std::string& text, Bounds) {
  const std::string word = Lowercase(text);
  *value = word == "true";
  return *value || word == "false";
}

// The whole text must be used up, so "12.0" is no int. NaN fails too, as it compares false with
// both bounds. The value is stored before its bounds are checked, so a refused number can remain
// in the slot.
template <class Number>
bool Read(Number* value, const std::string& text, Bounds bounds) {
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, *value);
  return error == std::errc{} && end == last && bounds.Holds(*value);
}

}  // namespace

std::string TextOf(const Slot& slot) {
  return std::visit([](auto value) { return Written(value); }, slot.value);
}

bool Fill(const Slots& slots, std::span<const std::string> texts) {
  // Surplus texts are ignored, and slots without a text keep their values.
  for (std::size_t i = 0; i < std::min(slots.size(), texts.size()); ++i) {
    if (!std::visit([&](auto value) { return Read(value, texts[i], slots[i].bounds); }, slots[i].value)) return false;
  }
  return true;
}

std::string JsonValues(const Slots& slots) {
  std::vector<std::string> values;
  for (const Slot& slot : slots) {
    // JSON knows only lowercase true and false.
    values.push_back(std::holds_alternative<bool*>(slot.value) ? Lowercase(TextOf(slot)) : TextOf(slot));
  }
  return fmt::format("[{}]", fmt::join(values, ","));
}

std::string JsonTexts(const Slots& slots) {
  nlohmann::json texts = nlohmann::json::array();
  for (const Slot& slot : slots) texts.push_back(TextOf(slot));
  return texts.dump();
}

std::optional<std::vector<std::string>> ReadStoredArray(std::string_view stored) {
  const std::optional<std::string> text =
      stored.find('[') == stored.npos ? Z_AESCrypto::AESDecrypt128(stored) : std::string(stored);
  if (!text) return {};
  // Malformed text yields a discarded value instead of an exception, and the array check below
  // turns that away.
  const nlohmann::json array = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!array.is_array()) return {};

  std::vector<std::string> texts;
  for (const nlohmann::json& element : array) {
    if (element.is_structured()) return {};
    // Numbers and booleans become their JSON spelling; a null becomes "null", which only a filler
    // slot accepts.
    texts.push_back(element.is_string() ? element.get<std::string>() : element.dump());
  }
  return texts;
}

}  // namespace spelltide

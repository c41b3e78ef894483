/*
 * Holds two tables, the functions and the binary operators that a recipe expression can use, with
 * the functions behind them. ExpressionParser finds an entry by FindBuiltin or FindOperator while
 * it parses, keeps the pointer in its closure and calls through it once the operands have values.
 * The code keeps no state, so the same arguments give the same result, Random included. Colours
 * travel as texts: ParseColour turns one into three numbers, and Colour or Alpha makes a text
 * again.
 */
#include "bake/builtins.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>

#include "bake/support.h"

namespace bake {
namespace {

// Recipes give angles in degrees: multiply by this for the standard library, divide to come back.
constexpr double kDegree = std::numbers::pi / 180;
// The most arguments that the functions of open length accept.
constexpr size_t kMany = 16;

using Rgb = std::array<double, 3>;

// Accepts #rgb and #rrggbb, and returns channels from 0 to 255. The digits are checked before
// std::stoi sees them, because it would accept a sign or stop early at a bad letter.
Rgb ParseColour(const Value& value) {
  std::string text = value.Text();
  // The short form doubles its digits: "#4af" becomes "#44aaff".
  if (text.size() == 4) text = {text[0], text[1], text[1], text[2], text[2], text[3], text[3]};
  if (text.size() != 7 || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) {
    throw std::runtime_error("expected a colour, not '" + value.Text() + "'");
  }
  const auto channel = [&](int i) -> double { return std::stoi(text.substr(1 + 2 * i, 2), nullptr, 16); };
  return {channel(0), channel(1), channel(2)};
}

Value Colour(const Rgb& rgb) {
  // Rounds and then clamps, since a channel outside 0 to 255 would not fit the two hex digits it
  // is given.
  const auto byte = [&](int i) { return std::clamp<long>(std::lround(rgb[i]), 0, 255); };
  return fmt::format("#{:02x}{:02x}{:02x}", byte(0), byte(1), byte(2));
}

// A share of 0 gives the first colour and 1 the second. Halfway from #000000 to #ffffff each
// channel is 127.5, which rounds to 128: #808080.
Value Mix(const List& a) {
  const Rgb from = ParseColour(a[0]), to = ParseColour(a[1]);
  const double t = std::clamp(a[2].Number(), 0.0, 1.0);
  return Colour({std::lerp(from[0], to[0], t), std::lerp(from[1], to[1], t), std::lerp(from[2], to[2], t)});
}

// Hue is in degrees, saturation and lightness run from 0 to 1. For hsl(0, 1, 0.5) chroma is 0.5;
// offset 0 gives k = 0 and 255, offsets 8 and 4 give 0, so the result is #ff0000.
Value Hsl(const List& a) {
  const double hue = a[0].Number(), lightness = a[2].Number();
  const double chroma = a[1].Number() * std::min(lightness, 1 - lightness);
  const auto channel = [&](int offset) {
    // Wraps into 0 to 12 for a negative hue too: -60 gives -2, then 10. A single fmod would keep
    // the minus sign.
    const double k = std::fmod(std::fmod(offset + hue / 30, 12) + 12, 12);
    return 255 * (lightness - chroma * std::clamp(std::min(k - 3, 9 - k), -1.0, 1.0));
  };
  return Colour({channel(0), channel(8), channel(4)});
}

// The result is an rgba() text, which ParseColour rejects, so alpha has to be the last step after
// mix or hsl.
Value Alpha(const List& a) {
  return fmt::format("rgba({},{:.3f})", fmt::join(ParseColour(a[0]), ","), std::clamp(a[1].Number(), 0.0, 1.0));
}

// A pure function of its seeds, so that editing one sprite never reshuffles another.
double Random(const List& seeds) {
  // Each seed is stirred into the state left by the one before, so the order of the seeds matters:
  // (1, 2) and (2, 1) are different draws.
  uint64_t state = 0;
  for (const Value& seed : seeds) {
    // Adding 0.0 turns -0.0 into 0.0. The two compare equal but differ in their bits, and would
    // otherwise give different numbers.
    state += 0x9e3779b97f4a7c15 + (seed.IsNumber() ? std::bit_cast<uint64_t>(seed.Number() + 0.0) : Hash(seed.Text()));
    state = (state ^ state >> 30) * 0xbf58476d1ce4e5b9;
    state = (state ^ state >> 27) * 0x94d049bb133111eb;
    state ^= state >> 31;
  }
  // Keeps the top 53 bits, as many as a double holds exactly, and scales them to at least 0 and
  // below 1.
  return (state >> 11) * 0x1p-53;
}

// Eases in and out, with no slope at either end: 0.25 gives 0.0625 * 2.5 = 0.15625, and 0.5 stays
// 0.5.
double Smooth(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Draws a random height at each whole number and eases between neighbours. At x = 2.5 the result
// is the mean of the heights at 2 and 3. Adjoining cells share the height between them, so the
// curve has no jumps.
Value Noise(const List& a) {
  const double x = a[0].Number(), cell = std::floor(x);
  const Value seed = a.size() > 1 ? a[1] : Value();
  return std::lerp(Random({cell, seed}), Random({cell + 1, seed}), Smooth(x - cell));
}

// The limits default to 0 and 1. If they are crossed, the lower one wins: clamp(5, 3, 1) is 3.
// std::clamp would be undefined there.
Value Clamp(const List& a) {
  const double low = a.size() > 1 ? a[1].Number() : 0, high = a.size() > 2 ? a[2].Number() : 1;
  return std::max(low, std::min(a[0].Number(), high));
}

Value Polar(const List& a) {
  const double radius = a[0].Number(), angle = a[1].Number() * kDegree;
  return List{radius * std::cos(angle), radius * std::sin(angle)};
}

Value Join(const List& a) {
  std::vector<std::string> texts;
  for (const Value& item : a[0].Items()) texts.push_back(item.Text());
  // fmt::join keeps views of the texts and the separator, so the result has to be formatted within
  // this statement.
  return fmt::to_string(fmt::join(texts, a.size() > 1 ? a[1].Text() : ""));
}

// Both ends are included: 1..4 has four items, 0.5..3 has 0.5, 1.5 and 2.5, and 3..1 is empty. The
// length is checked before the list starts to grow.
Value Range(const Value& first, const Value& last) {
  if (last.Number() - first.Number() > 1e6) throw std::runtime_error("the range is too long");
  List items;
  for (double n = first.Number(); n <= last.Number(); ++n) items.emplace_back(n);
  return items;
}

// Two numbers are summed and two lists are joined end to end. Any other pair, such as a list and a
// number, becomes one text.
Value Add(const Value& a, const Value& b) {
  if (a.IsNumber() && b.IsNumber()) return a.Number() + b.Number();
  if (!a.IsList() || !b.IsList()) return a.Text() + b.Text();
  List items = a.Items();
  items.insert(items.end(), b.Items().begin(), b.Items().end());
  return items;
}

// Takes the sign of the divisor, unlike std::fmod: -30 % 360 is 330, which suits angles and
// repeating patterns. A divisor of 0 gives NaN.
Value Modulo(const Value& a, const Value& b) { return a.Number() - b.Number() * std::floor(a.Number() / b.Number()); }

// Unless both are numbers the texts are compared, so a number equals a text that reads the same.
bool Equal(const Value& a, const Value& b) {
  return a.IsNumber() && b.IsNumber() ? a.Number() == b.Number() : a.Text() == b.Text();
}

// Makes a plain function, as the table needs, from a standard function object. Comparisons and
// arithmetic share it.
template <typename Operation>
Value Numeric(const Value& a, const Value& b) {
  return Operation()(a.Number(), b.Number());
}

// Name, fewest and most arguments, function. ParseCall checks the count against these limits, so
// the functions index their arguments without a check; an optional one is tested by a.size().
// Lower a minimum only together with such a test.
constexpr Builtin kBuiltins[] = {
    {"sin", 1, 1, [](const List& a) -> Value { return std::sin(a[0].Number() * kDegree); }},
    {"cos", 1, 1, [](const List& a) -> Value { return std::cos(a[0].Number() * kDegree); }},
    {"tan", 1, 1, [](const List& a) -> Value { return std::tan(a[0].Number() * kDegree); }},
    {"atan2", 2, 2, [](const List& a) -> Value { return std::atan2(a[0].Number(), a[1].Number()) / kDegree; }},
    {"sqrt", 1, 1, [](const List& a) -> Value { return std::sqrt(a[0].Number()); }},
    {"exp", 1, 1, [](const List& a) -> Value { return std::exp(a[0].Number()); }},
    {"abs", 1, 1, [](const List& a) -> Value { return std::abs(a[0].Number()); }},
    {"floor", 1, 1, [](const List& a) -> Value { return std::floor(a[0].Number()); }},
    {"ceil", 1, 1, [](const List& a) -> Value { return std::ceil(a[0].Number()); }},
    {"round", 1, 1, [](const List& a) -> Value { return std::round(a[0].Number()); }},
    {"pow", 2, 2, [](const List& a) -> Value { return std::pow(a[0].Number(), a[1].Number()); }},
    {"hypot", 2, 2, [](const List& a) -> Value { return std::hypot(a[0].Number(), a[1].Number()); }},
    {"min", 2, kMany, [](const List& a) { return std::ranges::min(a, {}, &Value::Number); }},
    {"max", 2, kMany, [](const List& a) { return std::ranges::max(a, {}, &Value::Number); }},
    {"lerp", 3, 3, [](const List& a) -> Value { return std::lerp(a[0].Number(), a[1].Number(), a[2].Number()); }},
    {"smooth", 1, 1, [](const List& a) -> Value { return Smooth(a[0].Number()); }},
    {"clamp", 1, 3, Clamp},
    {"polar", 2, 2, Polar},
    {"rand", 1, kMany, [](const List& a) -> Value { return Random(a); }},
    {"noise", 1, 2, Noise},
    {"mix", 3, 3, Mix},
    {"hsl", 3, 3, Hsl},
    {"alpha", 2, 2, Alpha},
    {"pad", 2, 2, [](const List& a) -> Value { return fmt::format("{:0>{}}", a[0].Text(), int(a[1].Number())); }},
    {"len", 1, 1, [](const List& a) -> Value { return a[0].Items().size(); }},
    {"is_list", 1, 1, [](const List& a) -> Value { return a[0].IsList(); }},
    {"join", 1, 2, Join},
};

// A symbol comes before any shorter one that it begins with.
constexpr Operator kOperators[] = {
    {"||", 1, [](const Value& a, const Value& b) { return a.IsTrue() ? a : b; }},
    {"&&", 2, [](const Value& a, const Value& b) { return a.IsTrue() ? b : a; }},
    {"==", 3, [](const Value& a, const Value& b) -> Value { return Equal(a, b); }},
    {"!=", 3, [](const Value& a, const Value& b) -> Value { return !Equal(a, b); }},
    {"<=", 3, Numeric<std::less_equal<>>},
    {">=", 3, Numeric<std::greater_equal<>>},
    {"<", 3, Numeric<std::less<>>},
    {">", 3, Numeric<std::greater<>>},
    {"..", 4, Range},
    {"+", 5, Add},
    {"-", 5, Numeric<std::minus<>>},
    {"*", 6, Numeric<std::multiplies<>>},
    {"/", 6, Numeric<std::divides<>>},
    {"%", 6, Modulo},
};

}  // namespace

// The pointer leads into a constant table, so a compiled expression may keep it for good.
const Builtin* FindBuiltin(std::string_view name) {
  const auto found = std::ranges::find(kBuiltins, name, &Builtin::name);
  return found == std::end(kBuiltins) ? nullptr : found;
}

// The first match in table order wins: "<= 3" begins with both "<=" and "<". Leading spaces are
// not skipped here, so the caller must have done it.
const Operator* FindOperator(std::string_view text) {
  const auto found = std::ranges::find_if(kOperators, [&](const Operator& op) { return text.starts_with(op.symbol); });
  return found == std::end(kOperators) ? nullptr : found;
}

}  // namespace bake

// Vectors, colours and plane transforms. The world is a plane; z is only a depth that orders drawing and filters
// contacts. Angles are degrees, counter-clockwise, with 0 along +x.
#pragma once

#include <cmath>

namespace spelltide {

inline constexpr float kDegreesPerRadian = 57.29578f;

struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  constexpr bool operator==(const Vec2&) const = default;
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }

// A vector too short to have a direction gives the zero vector.
inline Vec2 Normalized(Vec2 v) {
  const float length = Length(v);
  return length > 0.00001f ? Vec2{v.x / length, v.y / length} : Vec2{};
}

inline float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * kDegreesPerRadian; }
inline Vec2 Direction(float degrees) {
  return {std::cos(degrees / kDegreesPerRadian), std::sin(degrees / kDegreesPerRadian)};
}

struct Vec3 {
  float x = 0, y = 0, z = 0;

  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr bool operator==(const Vec3&) const = default;
};

constexpr Vec3 AtDepth(Vec2 v, float z) { return {v.x, v.y, z}; }

struct Rect {
  Vec2 min, max;

  constexpr Vec2 size() const { return max - min; }
  constexpr Vec2 centre() const { return (min + max) * 0.5f; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// Components may leave 0..1; they are clamped when drawn.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Bytes(float r, float g, float b, float alpha = 1) {
    return {r / 255, g / 255, b / 255, alpha};
  }
  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255, alpha);
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

constexpr Color White(float alpha = 1) { return {1, 1, 1, alpha}; }
constexpr Color Black(float alpha = 1) { return {0, 0, 0, alpha}; }
constexpr Color Grey(float level, float alpha = 1) { return {level, level, level, alpha}; }

// Where an object's own axes lie in its parent's space, or in the world.
struct Pose {
  Vec2 right{1, 0}, up{0, 1}, origin;
  float depth = 0, depth_scale = 1;

  constexpr Vec2 Along(Vec2 v) const { return right * v.x + up * v.y; }
  constexpr Vec2 At(Vec2 p) const { return origin + Along(p); }

  // The point that At() takes to `p`; the origin for a pose squashed flat.
  constexpr Vec2 Inverse(Vec2 p) const {
    const float area = Cross(right, up);
    return area == 0 ? Vec2{} : Vec2{Cross(p - origin, up) / area, Cross(right, p - origin) / area};
  }

  constexpr Pose operator*(const Pose& child) const {
    return {Along(child.right), Along(child.up), At(child.origin), depth + child.depth * depth_scale,
            depth_scale * child.depth_scale};
  }
};

}  // namespace spelltide

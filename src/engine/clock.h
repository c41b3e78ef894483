// Game time. A frame is always 1/60 s of real time, whatever the display does; scaled time runs at the time scale.
#pragma once

namespace spelltide::Time {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrame = 1.0f / kFramesPerSecond;
inline constexpr float kPhysicsStep = 0.02f;

// 0 stops physics and every scaled wait. It outlives scene changes.
inline float scale = 1;

// The scaled length of a frame.
inline float Delta() { return kFrame * scale; }

}  // namespace spelltide::Time

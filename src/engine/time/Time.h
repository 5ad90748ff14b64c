// Game time (scaled), real time (unscaled) and the wall clock. All come from the engine, so tests can drive them.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

namespace Time {

float Delta();      // Game seconds of this frame; the fixed step inside `FixedUpdate`.
float RealDelta();  // Real seconds of this frame.
float Now();        // Game seconds since the start.
float RealNow();
float SinceSceneLoad();  // Game seconds.
int FrameCount();

float Scale();
void SetScale(float scale);  // Takes hold from the next frame; at 0 no fixed step runs.
float FixedStep();           // 0.02 s until changed.
void SetFixedStep(float seconds);

}  // namespace Time

namespace WallClock {

using Instant = std::chrono::system_clock::time_point;

Instant Now();
double SecondsSince(Instant then);
// The local date and time in strftime's notation, such as "%H".
std::string FormatLocal(Instant instant, const char* format);
// ISO 8601 in UTC with milliseconds; unaffected by changes of time zone.
std::string ToText(Instant instant);
std::optional<Instant> FromText(std::string_view text);

}  // namespace WallClock

}  // namespace zv

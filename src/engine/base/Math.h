// Vectors, colours, rectangles and the game's arithmetic: 32-bit floats, clamped Lerp, rounding half to even.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string_view>

namespace zv {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180;
inline constexpr float kRad2Deg = 180 / kPi;

// Straight (not premultiplied) red, green, blue and opacity, 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;

    // "#rgb", "#rrggbb", "#rrggbbaa" or a name: the palette's (ink, panel, amber, ...) and white, black, clear, ...
    static std::optional<Color> Parse(std::string_view text);

    static const Color white, black, clear, red, green, blue, yellow, grey;
};
inline constexpr Color Color::white{1, 1, 1, 1}, Color::black{0, 0, 0, 1}, Color::clear{0, 0, 0, 0};
inline constexpr Color Color::red{1, 0, 0, 1}, Color::green{0, 1, 0, 1}, Color::blue{0, 0, 1, 1};
inline constexpr Color Color::yellow{1, 0.92f, 0.016f, 1}, Color::grey{0.5f, 0.5f, 0.5f, 1};

// Gives `Color::Parse` another name; the theme defines the palette this way.
void DefineColor(std::string_view name, Color color);
Color FromHsv(float hue, float saturation, float value);  // All 0..1.
Vec3 ToHsv(Color color);

// One texel, straight alpha.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;
};

// Axis-aligned, from its bottom-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool Overlaps(const Rect& o) const {
        return x <= o.x + o.width && o.x <= x + width && y <= o.y + o.height && o.y <= y + height;
    }
    bool operator==(const Rect&) const = default;
};

// A 2D affine transform: two axes and an origin.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0, 0};

    static Affine From(Vec2 position, float degrees, Vec2 scale);
    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return origin + Vector(p); }
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
    Affine Inverse() const;                // Collapses to a point when the transform has no area.
    Rect Bounds(const Rect& local) const;  // The box around a transformed rectangle.
};

// The lower bound wins when the bounds cross.
constexpr float Clamp(float v, float low, float high) {
    return v < low ? low : v > high ? high : v;
}
constexpr int ClampInt(int v, int low, int high) {
    return v < low ? low : v > high ? high : v;
}
constexpr float Clamp01(float v) {
    return Clamp(v, 0, 1);
}
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
constexpr float InverseLerp(float a, float b, float v) {
    return a == b ? 0 : Clamp01((v - a) / (b - a));
}
constexpr float SmoothStep(float a, float b, float t) {
    t = Clamp01(t);
    return Lerp(a, b, t * t * (3 - 2 * t));
}
float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
float Repeat(float t, float length);
float PingPong(float t, float length);
float DeltaAngle(float fromDegrees, float toDegrees);  // The short way round, -180..180.
float LerpAngle(float fromDegrees, float toDegrees, float t);
bool Approximately(float a, float b);

// Float to int. All saturate, and give 0 for a NaN.
int TruncToInt(float v);  // The whole part.
int RoundToInt(float v);  // Half to even.
int FloorToInt(float v);
int CeilToInt(float v);
inline float Round(float v) {
    return std::nearbyint(v);
}

// Smooth two-dimensional noise in about 0..1.
float PerlinNoise(float x, float y);

}  // namespace zv

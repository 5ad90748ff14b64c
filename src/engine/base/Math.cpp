/*
 * Parses and converts colours, builds and inverts 2D transforms, and does the stepping, wrapping,
 * angle and noise arithmetic. `Color::Parse` and `DefineColor` share one mutable name table, the
 * only state kept here. The rest works from its arguments, and `SmoothDamp` hands its velocity
 * back to the caller. The helpers build on each other: angles and hues wrap through `Repeat`, and
 * the rounding functions convert through `TruncToInt`.
 */
#include "engine/base/Math.h"

#include <charconv>
#include <limits>
#include <map>
#include <string>

namespace zv {
namespace {

// Built on first use, so a call during static initialisation finds it ready. `std::less<>` lets
// `find` take a `string_view` without making a string.
std::map<std::string, Color, std::less<>>& NamedColors() {
    static std::map<std::string, Color, std::less<>> colors{
        {"white", Color::white}, {"black", Color::black}, {"clear", Color::clear},   {"red", Color::red},
        {"green", Color::green}, {"blue", Color::blue},   {"yellow", Color::yellow}, {"grey", Color::grey}};
    return colors;
}

// The slope of the noise at a lattice point, along the way to the sample.
float Gradient(int x, int y, Vec2 toSample) {
    // Unsigned arithmetic wraps, so negative lattice points hash without overflow. The top 16 bits
    // then pick an angle within one full turn.
    std::uint32_t hash = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u;
    hash = (hash ^ (hash >> 13)) * 1274126177u;
    const float angle = float(hash >> 16) / 65536 * 2 * kPi;
    return glm::dot(Vec2(std::cos(angle), std::sin(angle)), toSample);
}

}  // namespace

// Text without a `#` is looked up as a name, case-sensitively. The short forms grow to eight
// digits first: "#f80" becomes "ff8800", then "ff8800ff".
std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) {
        const auto named = NamedColors().find(text);
        return named == NamedColors().end() ? std::nullopt : std::optional(named->second);
    }
    std::string digits(text.substr(1));
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Eight hex digits exactly fill 32 bits, so they cannot overflow; stopping before `end` means
    // a character was not hex.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    const auto channel = [rgba](int shift) { return float((rgba >> shift) & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

void DefineColor(std::string_view name, Color color) {
    NamedColors()[std::string(name)] = color;
}

// Each channel is the same trapezoid over the six hue sectors, shifted by its offset. Hue 0.5 at
// full saturation and value gives k = 2, 0 and 4 for red, green and blue, hence 0, 1, 1.
Color FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        const float k = std::fmod(offset + hue * 6, 6.0f);
        return value - value * saturation * Clamp01(std::min(k, 4 - k));
    };
    return {channel(5), channel(3), channel(1), 1};
}

Vec3 ToHsv(Color c) {
    const float value = std::max({c.r, c.g, c.b});
    const float range = value - std::min({c.r, c.g, c.b});
    // Greys have no hue, and stopping here also avoids dividing by zero.
    if (range <= 0) return {0, 0, value};
    const float sector = value == c.r   ? (c.g - c.b) / range
                         : value == c.g ? 2 + (c.b - c.r) / range
                                        : 4 + (c.r - c.g) / range;
    // The sector is negative when red leads and blue exceeds green: (1, 0, 0.5) gives -0.5, which
    // wraps to a hue of about 0.917.
    return {Repeat(sector / 6, 1), range / value, value};
}

// Scales first, then turns, then moves. With no rotation the axes stay exact and skip the
// trigonometry.
Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sin = std::sin(degrees * kDeg2Rad), cos = std::cos(degrees * kDeg2Rad);
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Affine Affine::Inverse() const {
    const float area = x.x * y.y - x.y * y.x;
    if (area == 0) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2(y.y, -x.y) / area, Vec2(-y.x, x.x) / area, {0, 0}};
    // Needs the inverted axes already in place, because `Vector` uses them to carry the old origin
    // back to zero.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& local) const {
    const Vec2 centre = Point(local.Center());
    // Absolute axes add up the furthest reach of the corners: a 4 by 2 box turned by 90 degrees
    // becomes 2 by 4. Negative sizes work too.
    const Vec2 size = glm::abs(x) * std::abs(local.width) + glm::abs(y) * std::abs(local.height);
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) return target;
    return current + (target > current ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = glm::distance(current, target);
    // Landing on the target itself prevents overshoot; the zero test matters for a negative step,
    // which would otherwise divide by zero.
    if (distance <= maxStep || distance == 0) return target;
    return current + (target - current) * (maxStep / distance);
}

// The caller keeps `velocity` between calls, one for each smoothed value. Because the solution is
// exact, two half steps match one whole step apart from rounding.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // A critically damped spring, solved exactly.
    const float stiffness = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-stiffness * dt);
    const float offset = current - target;
    const float drift = (velocity + stiffness * offset) * dt;
    velocity = (velocity - stiffness * drift) * decay;
    return target + (offset + drift) * decay;
}

// `floor` wraps negatives upwards: -30 over 360 gives 330. The clamp absorbs rounding, so the
// result can equal `length`, which must be positive.
float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0, length);
}

float PingPong(float t, float length) {
    // With length 3, t = 4 lies 1 past the peak and gives 2.
    return length - std::abs(Repeat(t, length * 2) - length);
}

float DeltaAngle(float fromDegrees, float toDegrees) {
    // From 350 to 10 the wrapped turn is 20; from 10 to 350 it is 340, so -20. Exactly half a turn
    // stays +180.
    const float turn = Repeat(toDegrees - fromDegrees, 360);
    return turn > 180 ? turn - 360 : turn;
}

// The result is not wrapped: 350 to 10 ends at 370.
float LerpAngle(float fromDegrees, float toDegrees, float t) {
    return fromDegrees + DeltaAngle(fromDegrees, toDegrees) * Clamp01(t);
}

bool Approximately(float a, float b) {
    // The margin is relative, about 0.001 at 1000, so only zero itself is close to zero.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

int TruncToInt(float v) {
    using Limits = std::numeric_limits<int>;
    // Clamps as a double because a float cannot hold the largest int, and before the cast because
    // an out-of-range cast is undefined.
    return std::isnan(v) ? 0 : int(std::clamp<double>(v, Limits::min(), Limits::max()));
}

int RoundToInt(float v) {
    return TruncToInt(Round(v));
}

int FloorToInt(float v) {
    return TruncToInt(std::floor(v));
}

int CeilToInt(float v) {
    return TruncToInt(std::ceil(v));
}

// Blends the gradients of the cell's four corners, first along x in two rows, then along y. On a
// lattice point the offset is zero, so the result is 0.5.
float PerlinNoise(float x, float y) {
    const int cellX = FloorToInt(x), cellY = FloorToInt(y);
    const Vec2 within(x - std::floor(x), y - std::floor(y));
    const auto row = [&](int up) {
        return SmoothStep(Gradient(cellX, cellY + up, within - Vec2(0, up)),
                          Gradient(cellX + 1, cellY + up, within - Vec2(1, up)), within.x);
    };
    constexpr float kToUnitRange = 0.7071f;
    return 0.5f + SmoothStep(row(0), row(1), within.y) * kToUnitRange;
}

}  // namespace zv

/*
 * Evaluates curves through keys that AddKey keeps sorted and unique in time, and looks up easing
 * functions by name. Both Evaluate and Slope divide by the time between neighbouring keys, so they
 * rely on that order. The readers for JSON and scene text build their curves through AddKey as
 * well.
 */
#include "engine/animation/Curve.h"

#include "engine/base/Json.h"
#include "engine/scene/Binder.h"

namespace zv {
namespace {

float BackIn(float t) {
    constexpr float kOvershoot = 1.70158f;  // Gives a tenth of the way.
    // Dips below 0 before it rises to 1: t = 0.5 gives 0.25 * (1.35 - 1.70), about -0.09.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Bounce(float t) {
    constexpr float kHops = 3.5f;
    // Reaches 1 wherever the cosine crosses zero, first at t * t * 3.5 = 0.5, and abs turns it
    // back there instead of letting it overshoot. The factors in 1 - t make the hops fade out.
    return 1 - std::abs(std::cos(t * t * kHops * kPi)) * (1 - t) * (1 - t * t);
}

float Elastic(float t) {
    constexpr float kSwings = 3;
    // Swings past 1 and settles: at t = 1/6 the cosine is -1, which gives 1 + (5/6)^4, about 1.48.
    return 1 - std::cos(t * kSwings * 2 * kPi) * std::pow(1 - t, 4.0f);
}

}  // namespace

Curve::Curve(std::initializer_list<Key> initial) {
    for (const Key key : initial) AddKey(key.time, key.value);
}

Curve Curve::FromJson(const Json& keys) {
    if (!keys.IsArray()) keys.Fail("expected [[time, value], ...]");
    Curve curve;
    for (const Json& key : keys) curve.AddKey(key.AsVec2().x, key.AsVec2().y);
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const float start = keys.front().time, length = keys.back().time - start;
    if (loop && length > 0) time = start + Repeat(time - start, length);

    // The first key later than `time`, so a time exactly on a key starts the segment after it.
    const std::size_t next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
    if (next == 0) return keys.front().value;
    if (next == keys.size()) return keys.back().value;

    const Key a = keys[next - 1], b = keys[next];
    const float span = b.time - a.time, t = (time - a.time) / span;
    if (!smooth) return Lerp(a.value, b.value, t);
    // A cubic through both keys that leaves with one slope and arrives with the other; with both
    // slopes 0 only the SmoothStep remains.
    return SmoothStep(a.value, b.value, t) + span * t * (1 - t) * (Slope(next - 1) * (1 - t) - Slope(next) * t);
}

// Level at the ends and at every peak, so the curve turns at its keys and not beyond them.
float Curve::Slope(std::size_t index) const {
    if (index == 0 || index + 1 == keys.size()) return 0;
    const Key before = keys[index - 1], at = keys[index], after = keys[index + 1];
    const float in = (at.value - before.value) / (at.time - before.time);
    const float out = (after.value - at.value) / (after.time - at.time);
    // The harmonic mean stays near the flatter side: slopes 1 and 3 give 6 / 4 = 1.5. Where the
    // direction turns or one side is level, the product is not positive, and the slope is 0
    // without dividing by a zero sum.
    return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

void Curve::AddKey(float time, float value) {
    const auto place = std::ranges::lower_bound(keys, time, {}, &Key::time);
    if (place != keys.end() && place->time == time) {
        place->value = value;
    } else {
        keys.insert(place, {time, value});
    }
}

void ReadValue(const Value& value, Curve& curve) {
    curve = {};
    for (const std::string& entry : Split(value.text, ";")) {
        if (entry == "smooth" || entry == "loop") {
            (entry == "smooth" ? curve.smooth : curve.loop) = true;
            continue;
        }
        std::array<float, 2> key{};
        // Turning the colon into a space lets "0: 15" and "0 15" read alike.
        ReadValue(value.WithText(Replace(entry, ":", " ")), key);
        curve.AddKey(key[0], key[1]);
    }
}

std::optional<Easing> FindEasing(std::string_view name) {
    static constexpr std::pair<std::string_view, Easing> kEasings[] = {
        {"linear", [](float t) { return t; }},
        {"step", [](float t) { return t < 1 ? 0.0f : 1.0f; }},
        {"in", [](float t) { return t * t * t; }},
        {"out", [](float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }},
        {"in-out", [](float t) { return SmoothStep(0, 1, t); }},
        {"back-in", BackIn},
        {"back-out", [](float t) { return 1 - BackIn(1 - t); }},
        {"bounce", Bounce},
        {"elastic", Elastic}};
    for (const auto& [known, easing] : kEasings) {
        if (known == name) return easing;
    }
    return std::nullopt;
}

}  // namespace zv

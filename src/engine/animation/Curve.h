// A function of one value through a few keys, and the easing functions.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace zv {

class Json;
class Value;

class Curve {
public:
    struct Key {
        float time = 0, value = 0;
        bool operator==(const Key&) const = default;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> initial);
    static Curve FromJson(const Json& keys);  // [[time, value], ...]

    // Holds the end values outside the keys, unless it loops. A curve without keys gives 0.
    float Evaluate(float time) const;
    void AddKey(float time, float value);  // Replaces a key at the same time.
    const std::vector<Key>& Keys() const { return keys; }
    bool operator==(const Curve&) const = default;

    bool smooth = false;  // Rounded through the keys instead of straight between them.
    bool loop = false;

private:
    float Slope(std::size_t index) const;

    std::vector<Key> keys;
};

// In a scene file: "0 15; 1 45", with "smooth" or "loop" as further entries.
void ReadValue(const Value& value, Curve& curve);

// Maps progress 0..1 to eased progress.
using Easing = float (*)(float);
// linear, step, in, out, in-out, back-in, back-out, bounce, elastic.
std::optional<Easing> FindEasing(std::string_view name);

}  // namespace zv

// A fragment program and the properties it takes, as described by a file in assets/shaders.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Texture.h"

namespace zv {

struct Shader {
    enum class Type { Float, Vector, Texture };
    struct Property {
        std::string name;
        Type type;
        Vec4 initial;
    };

    // When the shader comes down to a tint. The numbers are indices into `properties`.
    struct PlainRule {
        std::vector<size_t> whenBlank;  // It does when all these textures are blank,
        size_t orWhen = 0;              // or when this float
        float isAtMost = 0;             // is no greater than this.
        size_t tint = 0, brightness = 0;
    };

    static const Shader& Load(std::string_view name);  // Kept for good. Throws for a missing or broken file.
    static bool Exists(std::string_view name);

    std::optional<size_t> Find(std::string_view property) const;
    size_t IndexOf(std::string_view property) const;  // Throws for an unknown one.

    std::string name;
    std::string fragmentSource;
    std::vector<Property> properties;
    std::optional<PlainRule> plain;
};

}  // namespace zv

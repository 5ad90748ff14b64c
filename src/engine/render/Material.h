// A shader with values for its named properties.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Shader.h"

namespace zv {

class Material;
class Value;
using MaterialPtr = std::shared_ptr<Material>;

// Copyable. Naming a property that the shader does not declare throws.
class Material {
public:
    explicit Material(const Shader& shader);
    static MaterialPtr Create(std::string_view shaderName);  // "decal" is assets/shaders/decal.json.

    const Shader& GetShader() const { return *shader; }
    bool HasProperty(std::string_view name) const { return shader->Find(name).has_value(); }

    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetVector(std::string_view name, Vec4 value);
    void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
    void SetTexture(std::string_view name, TexturePtr value);  // Null is transparent.

    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    const TexturePtr& GetTexture(std::string_view name) const;

    // Set while the shader would only tint the sprite, which can then be batched with ordinary ones.
    std::optional<Color> PlainTint() const;

    struct Value {
        Vec4 numbers;
        TexturePtr texture;
        bool operator==(const Value&) const = default;
    };
    const std::vector<Value>& Values() const { return values; }  // In the order of the shader's properties.
    bool operator==(const Material&) const = default;

private:
    const Shader* shader;
    std::vector<Value> values;
};

void ReadValue(const Value& value, MaterialPtr& out);  // A new material of the named shader.

}  // namespace zv

/*
 * Holds one value for each property of a shader, in the same order, so that the shader's `IndexOf`
 * finds a name's place in `values`. The shader is kept by plain pointer and must outlive the
 * material and its copies. Texture properties start out transparent and `SetTexture` replaces
 * null, so their textures can be used without a null check.
 */
#include "engine/render/Material.h"

#include "engine/scene/Element.h"

namespace zv {

Material::Material(const Shader& shader) : shader(&shader) {
    for (const Shader::Property& property : shader.properties) {
        values.push_back({property.initial, property.type == Shader::Type::Texture ? Texture::Transparent() : nullptr});
    }
}

MaterialPtr Material::Create(std::string_view shaderName) {
    return std::make_shared<Material>(Shader::Load(shaderName));
}

void Material::SetVector(std::string_view name, Vec4 value) {
    values[shader->IndexOf(name)].numbers = value;
}

void Material::SetTexture(std::string_view name, TexturePtr value) {
    values[shader->IndexOf(name)].texture = value ? std::move(value) : Texture::Transparent();
}

Vec4 Material::GetVector(std::string_view name) const {
    return values[shader->IndexOf(name)].numbers;
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

const TexturePtr& Material::GetTexture(std::string_view name) const {
    return values[shader->IndexOf(name)].texture;
}

std::optional<Color> Material::PlainTint() const {
    if (!shader->plain) return std::nullopt;
    const Shader::PlainRule& rule = *shader->plain;
    const auto isBlank = [&](size_t property) { return values[property].texture->IsBlank(); };
    // Plain if the number is at most the limit or all the listed textures are blank; the textures
    // are looked at only when the number is above it.
    if (values[rule.orWhen].numbers.x > rule.isAtMost && !std::ranges::all_of(rule.whenBlank, isBlank)) {
        return std::nullopt;
    }
    const Vec4 tint = values[rule.tint].numbers * values[rule.brightness].numbers.x;
    // The tint's own opacity is dropped: (0.5, 1, 1, 0.3) at brightness 2 gives (1, 2, 2, 1).
    return Color{tint.r, tint.g, tint.b, 1};
}

void ReadValue(const Value& value, MaterialPtr& out) {
    if (!Shader::Exists(value.text)) value.Fail("there is no shader named '" + value.text + "'");
    out = Material::Create(value.text);
}

}  // namespace zv

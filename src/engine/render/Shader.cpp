/*
 * Loads shaders by name from a fragment source and an optional JSON description, and caches them
 * for the life of the program. Properties are read first, then the plain rule, which refers to
 * them by index.
 */
#include "engine/render/Shader.h"

#include <map>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace zv {
namespace {

Path ShaderFile(std::string_view name, std::string_view extension) {
    return AssetPath(fmt::format("shaders/{}.{}", name, extension));
}

// The initial value gives the type: a number, a list of four, or "texture".
Shader::Property ReadProperty(const std::string& name, const Json& initial) {
    // A single number sits in the first component, with the other three at 0.
    if (initial.IsNumber()) return {name, Shader::Type::Float, {initial.Float(), 0, 0, 0}};
    if (initial == Json("texture")) return {name, Shader::Type::Texture};
    if (!initial.IsArray() || initial.Size() != 4) initial.Fail("must be a number, four numbers or \"texture\"");
    const auto item = initial.begin();
    return {name, Shader::Type::Vector, {item[0].Float(), item[1].Float(), item[2].Float(), item[3].Float()}};
}

// Turns the rule's property names into indices, so the shader's `properties` must be filled
// already. Each name must also have the type its role needs: a texture under `whenBlank`, for
// instance, or a vector for `tint`.
Shader::PlainRule ReadPlainRule(const Shader& shader, const Json& rule) {
    const auto indexOf = [&](const Json& name, Shader::Type type) {
        const std::optional<size_t> index = shader.Find(name.String());
        if (!index || shader.properties[*index].type != type) name.Fail("there is no such property of the right type");
        return *index;
    };
    Shader::PlainRule plain{.orWhen = indexOf(rule["orWhen"], Shader::Type::Float),
                            .isAtMost = rule["isAtMost"].Float(),
                            .tint = indexOf(rule["tint"], Shader::Type::Vector),
                            .brightness = indexOf(rule["brightness"], Shader::Type::Float)};
    for (const Json& name : rule["whenBlank"]) plain.whenBlank.push_back(indexOf(name, Shader::Type::Texture));
    return plain;
}

Shader Read(std::string_view name) {
    Shader shader{std::string(name), ReadAsset(ShaderFile(name, "frag"))};
    // The description may be left out: such a shader has no properties and no plain rule.
    if (!std::filesystem::exists(ShaderFile(name, "json"))) return shader;

    const Json description = Json::LoadAsset(ShaderFile(name, "json"));
    const Json& properties = description["properties"];
    for (const std::string& key : properties.Keys()) shader.properties.push_back(ReadProperty(key, properties[key]));
    if (const Json* rule = description.Find("plain")) shader.plain = ReadPlainRule(shader, *rule);
    return shader;
}

}  // namespace

const Shader& Shader::Load(std::string_view name) {
    // A map's entries never move, so references handed out earlier stay valid as more shaders
    // load. `std::less<>` lets a `string_view` be looked up without making a string.
    static std::map<std::string, Shader, std::less<>> shaders;
    const auto found = shaders.find(name);
    // `Read` runs before anything is inserted, so a shader that fails to load leaves no entry and
    // the next call tries again.
    return found != shaders.end() ? found->second : shaders.emplace(name, Read(name)).first->second;
}

bool Shader::Exists(std::string_view name) {
    return std::filesystem::exists(ShaderFile(name, "frag"));
}

// Gives the position in `properties`, the same numbering that `PlainRule` uses: the second
// property listed is 1. An unknown name gives an empty result, for callers that can do without it.
std::optional<size_t> Shader::Find(std::string_view property) const {
    const auto found = std::ranges::find(properties, property, &Property::name);
    if (found == properties.end()) return std::nullopt;
    return found - properties.begin();
}

// For callers that cannot go on without the property; the message names both shader and property.
size_t Shader::IndexOf(std::string_view property) const {
    if (const std::optional<size_t> index = Find(property)) return *index;
    throw std::invalid_argument(fmt::format("The shader '{}' has no property '{}'", name, property));
}

}  // namespace zv

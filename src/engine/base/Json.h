// A JSON value that keeps its keys in document order. A value read from an asset knows its file and line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/base/Math.h"

namespace zv {

// Bad syntax, a missing key or a wrong type. Values read from an asset throw `AssetError` instead.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Json {
public:
    // Making values. JSON has no non-finite numbers: they travel as "NaN", "Infinity" and "-Infinity".
    Json() = default;
    Json(bool flag) : scalar(flag) {}
    Json(int number) : scalar(std::int64_t(number)) {}
    Json(std::int64_t number) : scalar(number) {}
    Json(float number);
    Json(double number) : scalar(number) {}
    Json(std::string text) : scalar(std::move(text)) {}
    Json(const char* text) : scalar(std::string(text)) {}
    template <class Enum>
        requires std::is_enum_v<Enum>
    Json(Enum value) : Json(int(value)) {}
    static Json Array();
    static Json Object();
    Json& Set(std::string key, Json value);  // Adds or replaces; turns null into an object. Returns this.
    Json& Push(Json value);                  // Turns null into an array. Returns this.
    void Erase(std::string_view key);

    // Text. `Dump` writes ASCII only (\uXXXX for the rest) and floats in their shortest form.
    static Json Parse(std::string_view text);
    static Json LoadAsset(const std::filesystem::path& file);  // Allows comments.
    // The top level alone: the arrays and objects in it are read through, for their syntax, and left out.
    static Json LoadAssetTop(const std::filesystem::path& file);
    std::string Dump() const;

    // Kinds.
    bool IsNull() const { return Holds<std::monostate>(); }
    bool IsBool() const { return Holds<bool>(); }
    bool IsNumber() const { return Holds<std::int64_t>() || Holds<double>(); }
    bool IsString() const { return Holds<std::string>(); }
    bool IsArray() const { return Holds<ArrayTag>(); }
    bool IsObject() const { return Holds<ObjectTag>(); }

    // Strict reads: a wrong type or a number out of range throws.
    bool Bool() const;
    int Int() const;
    std::int64_t Int64() const;
    float Float() const;
    double Double() const;
    const std::string& String() const;
    Vec2 AsVec2() const;    // [x, y]
    Color AsColor() const;  // "#rrggbb[aa]" or a palette name

    // Members and items. The subscripts throw when there is no such entry.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    // The member, or the fallback when it is absent or null.
    bool Get(std::string_view key, bool fallback) const;
    int Get(std::string_view key, int fallback) const;
    float Get(std::string_view key, float fallback) const;
    std::string Get(std::string_view key, const char* fallback) const;
    std::string Get(std::string_view key, const std::string& fallback) const;
    const std::vector<std::string>& Keys() const { return keys; }
    std::size_t Size() const { return items.size(); }
    auto begin() const { return items.begin(); }  // An array's items, or an object's values in the order of `Keys`.
    auto end() const { return items.end(); }

    // Throws an error that says where this value came from.
    [[noreturn]] void Fail(const std::string& problem) const;
    bool operator==(const Json& other) const;

private:
    friend class JsonReader;
    struct ArrayTag {
        bool operator==(const ArrayTag&) const = default;
    };
    struct ObjectTag {
        bool operator==(const ObjectTag&) const = default;
    };

    template <class T>
    bool Holds() const {
        return std::holds_alternative<T>(scalar);
    }
    void DumpTo(std::string& out) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, ArrayTag, ObjectTag> scalar;
    std::vector<std::string> keys;
    std::vector<Json> items;
    // Where a value of an asset was read: its file and line, and the container it is in. The field's name is only
    // spelled out for an error, as most values of an asset never need it.
    struct Origin {
        std::shared_ptr<const std::string> file;
        std::shared_ptr<const Origin> container;  // Null for the file's top value.
        std::string key;                          // In an object; in an array it is the index that counts.
        std::size_t index = 0;
        bool inArray = false;
        int line = 0;

        std::string Field() const;  // Such as "cars[3].name".
    };
    std::shared_ptr<const Origin> origin;
};

}  // namespace zv

// Reads one authored record, and refuses the fields that nobody asked for, so that a typo cannot pass for a default.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/scene/Prefab.h"

namespace zv {

// A file of assets/data.
Json LoadDataFile(std::string_view name);

// The enumerator of that name, among the first `count`; `where` takes the blame when there is none.
template <class Enum>
Enum EnumNamed(std::string_view name, int count, const Json& where) {
    for (int value = 0; value < count; ++value) {
        if (ToString(static_cast<Enum>(value)) == name) return static_cast<Enum>(value);
    }
    where.Fail("unknown name \"" + std::string(name) + "\"");
}
template <class Enum>
Enum ReadEnum(const Json& name, int count) {
    return EnumNamed<Enum>(name.String(), count, name);
}

// The position of a word among the choices.
int ReadChoice(const Json& word, std::initializer_list<std::string_view> choices);
// The entry of a table that a field names.
const Json& EntryNamed(const Json& table, const Json& name);

class Fields {
public:
    // A record may be spread over several objects; the first that has a field gives it. Null layers are skipped.
    explicit Fields(std::vector<const Json*> objects);
    explicit Fields(const Json& object) : Fields(std::vector{&object}) {}

    // Keys must outlive the reader. Every failure is an `AssetError` with file, line and field.
    const Json& operator[](std::string_view key);
    const Json* Find(std::string_view key);
    float Positive(std::string_view key);
    float Number(std::string_view key);  // 0 when absent.
    bool Flag(std::string_view key, bool fallback = false);
    std::string Text(std::string_view key);       // Empty when absent.
    PrefabPtr PrefabNamed(std::string_view key);  // None when absent or empty.

    void RefuseOthers() const;

private:
    std::vector<const Json*> layers;
    std::vector<std::string_view> asked;
};

}  // namespace zv

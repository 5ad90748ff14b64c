/*
 * Looks up fields across stacked JSON objects and remembers each key asked for. The typed readers
 * all go through `Find`, which records the key and returns the value of the first layer that has
 * it. `RefuseOthers` compares the layers with that list, so it must be called after the last
 * lookup.
 */
#include "core/content/Fields.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "engine/storage/Files.h"

namespace zv {

Json LoadDataFile(std::string_view name) {
    return Json::LoadAsset(AssetPath(Path("data") / name));
}

int ReadChoice(const Json& word, std::initializer_list<std::string_view> choices) {
    const auto* found = std::ranges::find(choices, word.String());
    if (found == choices.end()) word.Fail(fmt::format("must be one of {}", fmt::join(choices, ", ")));
    return static_cast<int>(found - choices.begin());
}

const Json& EntryNamed(const Json& table, const Json& name) {
    const Json* entry = table.Find(name.String());
    if (!entry) name.Fail(fmt::format("must be one of {}", fmt::join(table.Keys(), ", ")));
    return *entry;
}

Fields::Fields(std::vector<const Json*> objects) : layers(std::move(objects)) {
    // Later code dereferences each layer unchecked. At least one must remain, as a missing field
    // is reported on the first.
    std::erase(layers, nullptr);
}

const Json& Fields::operator[](std::string_view key) {
    const Json* value = Find(key);
    if (!value) layers.front()->Fail(fmt::format("\"{}\" is missing", key));
    return *value;
}

const Json* Fields::Find(std::string_view key) {
    // Recorded even when nothing is found.
    asked.push_back(key);
    for (const Json* layer : layers) {
        if (const Json* value = layer->Find(key)) return value;
    }
    return nullptr;
}

float Fields::Positive(std::string_view key) {
    const Json& value = (*this)[key];
    // Written as a negation so that NaN fails as well.
    if (!(value.Float() > 0)) value.Fail("must be above 0");
    return value.Float();
}

float Fields::Number(std::string_view key) {
    const Json* value = Find(key);
    return value ? value->Float() : 0;
}

bool Fields::Flag(std::string_view key, bool fallback) {
    const Json* value = Find(key);
    return value ? value->Bool() : fallback;
}

std::string Fields::Text(std::string_view key) {
    const Json* value = Find(key);
    return value ? value->String() : "";
}

PrefabPtr Fields::PrefabNamed(std::string_view key) {
    const std::string name = Text(key);
    return name.empty() ? nullptr : LoadPrefab(name);
}

void Fields::RefuseOthers() const {
    for (const Json* layer : layers) {
        for (const std::string& key : layer->Keys()) {
            // A key hidden by an earlier layer passes too, since only its name is compared.
            if (std::ranges::count(asked, key) == 0) (*layer)[key].Fail("unknown field");
        }
    }
}

}  // namespace zv

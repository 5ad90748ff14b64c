/*
 * Turns sorting layer names into ranks counted from "default", and back again. The list is read
 * once, at first use, and stays unchanged, so a stored rank keeps its meaning and the reference
 * from `SortingLayer` stays valid.
 */
#include "engine/render/Drawable.h"

#include "engine/base/Json.h"
#include "engine/scene/Binder.h"
#include "engine/storage/Files.h"

namespace zv {
namespace {

struct SortingLayers {
    SortingLayers() {
        const Json list = Json::LoadAsset(AssetPath("data/sorting-layers.json"));
        for (const Json& name : list) names.push_back(name.String());
        // `defaultIndex` is still 0 here, so this rank is the plain index. With the names back,
        // default, front it becomes 1, and later ranks are -1, 0 and 1.
        const std::optional<int> found = RankOf("default");
        if (!found) list.Fail("needs a layer named \"default\"");
        defaultIndex = *found;
    }

    std::optional<int> RankOf(std::string_view name) const {
        const auto found = std::ranges::find(names, name);
        if (found == names.end()) return std::nullopt;
        return static_cast<int>(found - names.begin()) - defaultIndex;
    }

    std::vector<std::string> names;
    int defaultIndex = 0;
};

const SortingLayers& Layers() {
    static const SortingLayers layers;
    return layers;
}

std::string NoSuchLayer(std::string_view name) {
    return fmt::format("there is no sorting layer named '{}'", name);
}

}  // namespace

void Drawable::Bind(Binder& bind) {
    bind.Custom("layer", [this](const Value& value) {
        // Checked first so that a bad name is reported through the value it came from, not by the
        // exception of `SetSortingLayer`.
        if (!Layers().RankOf(value.text)) value.Fail(NoSuchLayer(value.text));
        SetSortingLayer(value.text);
    });
    bind.Field("order", sortingOrder);
}

void Drawable::SetSortingLayer(std::string_view name) {
    const std::optional<int> rank = Layers().RankOf(name);
    if (!rank) throw std::invalid_argument(NoSuchLayer(name));
    layerRank = *rank;
}

const std::string& Drawable::SortingLayer() const {
    return Layers().names[Layers().defaultIndex + layerRank];
}

}  // namespace zv

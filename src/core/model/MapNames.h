// The race maps.
#pragma once

#include <string_view>

namespace zv {

enum class MapNames {
    NightCity,
    NightCityFourLine,
    DuskMap,
    ShipYard,
    DesertMap,
    DuskMapDay,
    DuskMapNight,
    JapanMap,
    OnlineDragMap,
};

inline constexpr int kMapCount = static_cast<int>(MapNames::OnlineDragMap) + 1;

// The enumerator's own name; "?" for a value that is none.
std::string_view ToString(MapNames map);

}  // namespace zv

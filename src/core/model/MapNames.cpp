/*
 * Uses the map's value as an index into a table of names, so the names must keep the enumerators'
 * order; the assertion checks only their number.
 */
#include "core/model/MapNames.h"

#include <array>

namespace zv {

std::string_view ToString(MapNames map) {
    static constexpr auto kNames =
        std::to_array<std::string_view>({"NightCity", "NightCityFourLine", "DuskMap", "ShipYard", "DesertMap",
                                         "DuskMapDay", "DuskMapNight", "JapanMap", "OnlineDragMap"});
    static_assert(kNames.size() == kMapCount);
    // A negative value turns into a huge index, so one comparison rejects both ends.
    const auto index = static_cast<std::size_t>(map);
    return index < kNames.size() ? kNames[index] : "?";
}

}  // namespace zv

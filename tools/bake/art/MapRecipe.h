// Cuts each assets/art/maps/NAME.svg into scenery strips, "maps/NAME/STRIP", and a picture, "map-buttons/NAME".
//
// A map is drawn at 50 pixels to the world unit with y = 0 on the far edge of the road, whose height in the world the
// root states as data-road-edge. Each top-level group is a strip, back to front:
//
//     <g id="hills" data-period="1600" data-span="-240 4" data-density="1.2">
//
// It repeats every data-period pixels, centred on x = 0, and is cut to data-span, its top and bottom. What hangs over
// one end comes back in at the other, and a <rect> with no width runs the whole length. Neighbouring strips overlap a
// little in the game, so keep glows that have nothing solid behind them away from the ends. A group with
// data-once="true" stands alone and does not wrap. Keep data-density a multiple of 0.2, so the overlap is whole texels.
// A strip's ends are left out where the repeating strips in front of it are opaque along their whole length.
#pragma once

#include "bake/Job.h"

namespace zv::bake {

std::vector<Job> MapJobs(const fs::path& root);

// Draws maps.png: every map as the race camera frames it.
void MapContactSheets(const fs::path& root, const fs::path& into);

}  // namespace zv::bake

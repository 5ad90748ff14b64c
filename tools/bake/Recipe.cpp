/*
 * Keeps the recipes in a static vector, so the returned span stays valid; audio has no
 * contactSheets, which is left null.
 */
#include "bake/Recipe.h"

#include "bake/art/FolderRecipe.h"
#include "bake/art/MapRecipe.h"
#include "bake/audio/AudioRecipe.h"
#include "bake/cars/CarRecipe.h"

namespace zv::bake {

std::span<const Recipe> AllRecipes() {
    static const std::vector<Recipe> kRecipes = {
        {AudioJobs},
        {FolderJobs, FolderContactSheets},
        {cars::CarJobs, cars::CarContactSheets},
        {MapJobs, MapContactSheets},
    };
    return kRecipes;
}

}  // namespace zv::bake

#include "bake/Recipe.h"

#include "bake/art/FolderRecipe.h"
#include "bake/audio/AudioRecipe.h"

namespace zv::bake {

std::span<const Recipe> AllRecipes() {
    static const std::vector<Recipe> kRecipes = {
        {AudioJobs},
        {FolderJobs, FolderContactSheets},
    };
    return kRecipes;
}

}  // namespace zv::bake

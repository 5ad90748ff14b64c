#include "bake/Recipe.h"

#include "bake/art/FolderRecipe.h"

namespace zv::bake {

std::span<const Recipe> AllRecipes() {
    static const std::vector<Recipe> kRecipes = {
        {FolderJobs, FolderContactSheets},
    };
    return kRecipes;
}

}  // namespace zv::bake

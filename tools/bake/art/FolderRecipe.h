// The recipe for plain art: each folder of SVG files under assets/art becomes one sheet.
#pragma once

#include "bake/Job.h"

namespace zv::bake {

std::vector<Job> FolderJobs(const fs::path& root);
void FolderContactSheets(const fs::path& root, const fs::path& into);

}  // namespace zv::bake

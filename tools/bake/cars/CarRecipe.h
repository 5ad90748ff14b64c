// The recipe for cars: each profile under assets/art/cars/models becomes a sheet and a layout, and each .sprites file
// a sheet that all models share.
#pragma once

#include "bake/Job.h"

namespace zv::bake::cars {

std::vector<Job> CarJobs(const fs::path& root);
void CarContactSheets(const fs::path& root, const fs::path& into);

}  // namespace zv::bake::cars

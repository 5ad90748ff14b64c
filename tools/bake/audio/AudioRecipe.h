#pragma once

#include "bake/Job.h"

namespace zv::bake {

// Below assets/audio, each .score becomes an Ogg file and each .sound a WAV file of the same name.
std::vector<Job> AudioJobs(const fs::path& root);

}  // namespace zv::bake

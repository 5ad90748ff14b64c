#pragma once

#include <cstddef>
#include <functional>

namespace zv::bake {

// Calls `work` for each index below `count`, on all cores. All are tried; their errors are then thrown as one.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace zv::bake

/*
 * Runs a loop body on the calling thread and on a helper for each spare core it can claim. They
 * draw indices from one atomic counter, and errors gather in one string until the helpers have
 * joined.
 */
#include "bake/Parallel.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace zv::bake {
namespace {

// Shared by nested loops, so that together they never run more threads than there are cores.
std::atomic<int> spareCores = static_cast<int>(std::thread::hardware_concurrency()) - 1;

bool ClaimCore() {
    // Decrements before testing, so two threads cannot both claim the last core; a failed claim is
    // then undone.
    if (spareCores-- > 0) return true;
    ++spareCores;
    return false;
}

}  // namespace

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::mutex errorsMutex;
    std::string errors;
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& error) {
                const std::scoped_lock lock(errorsMutex);
                errors += errors.empty() ? "" : "\n";
                errors += error.what();
            }
        }
    };

    std::vector<std::jthread> threads;
    while (threads.size() + 1 < count && ClaimCore()) {
        threads.emplace_back([&] {
            drain();
            ++spareCores;
        });
    }
    drain();
    // Joins the helpers, so that `errors` can be read below without the lock.
    threads.clear();
    if (!errors.empty()) throw std::runtime_error(errors);
}

}  // namespace zv::bake

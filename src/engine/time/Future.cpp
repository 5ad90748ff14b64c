/*
 * Runs posted jobs on each queue's own threads and lets callers block until one queue or all
 * queues are done. `Post` adds a job and wakes a thread, and `Serve` lowers the counters only
 * after the job has returned, so draining also covers running jobs. The shared mutex guards the
 * job lists, counters and `closing`.
 */
#include "engine/time/Future.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Runtime.h"

namespace zv {
namespace {

// One lock for all queues: jobs are few and long, and it lets `DrainAll` see jobs that start other jobs.
std::mutex mutex;
std::condition_variable jobFinished;
int unfinishedEverywhere = 0;

struct Pool : System {
    // `hardware_concurrency` may give 0, which still makes one thread.
    WorkQueue queue{std::clamp(int(std::thread::hardware_concurrency()) - 1, 1, 4)};
};

}  // namespace

struct WorkQueue::State {
    void Serve() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return closing || !jobs.empty(); });
            // Jobs left at closing are served before the thread ends.
            if (jobs.empty()) return;
            std::function<void()> job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            // The job and its captures are destroyed here, outside the lock and before it counts
            // as finished.
            std::exchange(job, nullptr)();
            lock.lock();
            --unfinished;
            --unfinishedEverywhere;
            jobFinished.notify_all();
        }
    }

    std::deque<std::function<void()>> jobs;
    std::condition_variable wake;
    int unfinished = 0;
    bool closing = false;
    // Declared last so that it is destroyed, and its threads joined, while the other members still
    // exist.
    std::vector<std::jthread> threads;
};

WorkQueue::WorkQueue(int threads) : state(std::make_unique<State>()) {
    for (int i = 0; i < threads; ++i) state->threads.emplace_back(&State::Serve, state.get());
}

WorkQueue::~WorkQueue() {
    Drain();
    const std::scoped_lock lock(mutex);
    state->closing = true;
    state->wake.notify_all();
}

void WorkQueue::Post(std::function<void()> job) {
    const std::scoped_lock lock(mutex);
    state->jobs.push_back(std::move(job));
    ++state->unfinished;
    ++unfinishedEverywhere;
    state->wake.notify_one();
}

void WorkQueue::Drain() {
    std::unique_lock lock(mutex);
    jobFinished.wait(lock, [this] { return state->unfinished == 0; });
}

void WorkQueue::DrainAll() {
    std::unique_lock lock(mutex);
    jobFinished.wait(lock, [] { return unfinishedEverywhere == 0; });
}

WorkQueue& Workers() {
    return Runtime::Get<Pool>().queue;
}

}  // namespace zv

/*
 * Collects the benchmarks as they are constructed and gives them their tools: a steady timer, a
 * percentile, and a forked child that sends one double back through a pipe.
 */
#include "Bench.h"

#include <sys/wait.h>
#include <unistd.h>

namespace zv::bench {

Benchmark::Benchmark(std::vector<std::string> figures, std::function<void()> run)
    : figures(std::move(figures)), run(std::move(run)) {
    All().push_back(this);
}

std::vector<const Benchmark*>& Benchmark::All() {
    // Made on first use, so benchmarks in other files can register in whatever order their statics
    // are initialised.
    static std::vector<const Benchmark*> all;
    return all;
}

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // Takes the nearest sample, without interpolating: 300 samples at 0.99 give lround(296.01),
    // index 296.
    return samples.at(static_cast<size_t>(std::lround(share * static_cast<double>(samples.size() - 1))));
}

double InNewProcess(const std::function<double()>& measure) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("No pipe could be made");
    // Text still buffered would be copied into the child and printed twice.
    std::fflush(stdout);
    double result = 0;
    const pid_t child = fork();
    if (child == 0) {
        try {
            result = measure();
            std::fflush(stdout);
            _exit(write(ends[1], &result, sizeof result) == sizeof result ? EXIT_SUCCESS : EXIT_FAILURE);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            _exit(EXIT_FAILURE);
        }
    }
    // While the parent held this end, read would never see the end of the pipe if the child died
    // without answering.
    close(ends[1]);
    const bool answered = read(ends[0], &result, sizeof result) == sizeof result;
    close(ends[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    if (!answered) throw std::runtime_error("A measurement failed");
    return result;
}

}  // namespace zv::bench

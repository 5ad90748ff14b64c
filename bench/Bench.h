// The list of benchmarks, and what they share. A new figure needs only a file of its own:
//
//     const Benchmark kSaving{{"save_ms"}, [] { Report("save_ms", ...); }};
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/TemporaryFolder.h"

namespace zv::bench {

// Each runs in a process of its own, so none inherits another's memory, caches or static state.
struct Benchmark {
    // A figure's name that ends in "." stands for all that begin with it, such as "drag.".
    Benchmark(std::vector<std::string> figures, std::function<void()> run);
    static std::vector<const Benchmark*>& All();

    std::vector<std::string> figures;
    std::function<void()> run;
};

void Report(std::string_view figure, double value);  // Prints it, if it was asked for.
bool ShowingStages();  // With --stages, a benchmark may say on the error stream what each of its stages took.

double Milliseconds(const std::function<void()>& work);
double Percentile(std::vector<double> samples, double share);  // 0.5 is the median.
// Runs the measurement in a child process. Call it before starting threads or opening a window.
double InNewProcess(const std::function<double()>& measure);

}  // namespace zv::bench

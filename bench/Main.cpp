// zorvane-bench [--here] [--stages] [NAME...]: prints one "name value" line for each figure named, or for all. With
// --here the measurements run in this process instead of a child each, for a profiler that follows no fork; with
// --stages a benchmark also says on the error stream what each of its stages took.
#include <fmt/ranges.h>

#include "Bench.h"
#include "engine/base/Log.h"

namespace zv::bench {
namespace {

std::vector<std::string> wanted;
bool here = false, stages = false;

// Either may be a family, such as "drag."; "drag" names that family too.
bool Matches(std::string_view figure, const std::string& name) {
    const auto isWithin = [](std::string_view member, std::string_view family) {
        return family.ends_with('.') && member.starts_with(family);
    };
    return figure == name || isWithin(figure, name) || isWithin(figure, name + ".") || isWithin(name, figure);
}

bool IsWanted(std::string_view figure) {
    return wanted.empty() ||
           std::ranges::any_of(wanted, [&](const std::string& name) { return Matches(figure, name); });
}

std::vector<std::string> KnownNames() {
    std::vector<std::string> known;
    for (const Benchmark* benchmark : Benchmark::All())
        std::ranges::copy(benchmark->figures, std::back_inserter(known));
    return known;
}

std::string Usage() {
    return fmt::format("Usage: zorvane-bench [--here] [--stages] [NAME...]\nNames: {}", fmt::join(KnownNames(), " "));
}

void RequireKnownNames() {
    for (const std::string& name : wanted) {
        if (std::ranges::any_of(KnownNames(), [&](const std::string& figure) { return Matches(figure, name); }))
            continue;
        throw std::invalid_argument(fmt::format("There is no figure named '{}'.\n{}", name, Usage()));
    }
}

void RunWanted() {
    for (const Benchmark* benchmark : Benchmark::All()) {
        if (std::ranges::none_of(benchmark->figures, IsWanted)) continue;
        const auto measure = [benchmark] {
            benchmark->run();
            if (!Log::TakeUnhandled().empty()) throw std::runtime_error("An exception was logged while measuring");
            return 0;
        };
        if (here) {
            measure();
        } else {
            InNewProcess(measure);
        }
    }
}

}  // namespace

void Report(std::string_view figure, double value) {
    if (IsWanted(figure)) fmt::print("{} {:.3f}\n", figure, value);
}

bool ShowingStages() {
    return stages;
}

}  // namespace zv::bench

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        fmt::print("{}\n", zv::bench::Usage());
        return EXIT_SUCCESS;
    }
    try {
        zv::Log::SetConsoleLevel(zv::Log::Level::Error);
        int first = 1;
        for (; first < argc && std::string_view(argv[first]).starts_with("--"); ++first) {
            const std::string_view option = argv[first];
            if (option == "--here") {
                zv::bench::here = true;
            } else if (option == "--stages") {
                zv::bench::stages = true;
            } else {
                throw std::invalid_argument(fmt::format("There is no option '{}'.\n{}", option, zv::bench::Usage()));
            }
        }
        zv::bench::wanted.assign(argv + first, argv + argc);
        zv::bench::RequireKnownNames();
        zv::bench::RunWanted();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

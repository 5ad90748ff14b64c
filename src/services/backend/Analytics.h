// Named events about what players do.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zv {

class Analytics {
public:
    using Parameters = std::vector<std::pair<std::string, int>>;

    // Hands the event to the backend in use. It never fails and never waits.
    static void LogEvent(const std::string& name, const Parameters& parameters = {});

    virtual ~Analytics() = default;
    virtual void Record(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace zv

#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zv::bake {

// One line of a score or a sound recipe: plain words, and settings written as name=value.
struct Statement {
    const std::string& Word(size_t index) const;  // Throws when the line is shorter.

    // Each takes its setting away, so that any left over can be reported as unknown.
    std::optional<std::string> Take(const std::string& name);
    float Take(const std::string& name, float fallback);

    std::vector<std::string> words;
    std::map<std::string, std::string> settings;
};

float ParseNumber(std::string_view text);

// Hands each line to `handle`, and blames file and line for any error. A word starting with # opens a comment.
void ReadStatements(const std::filesystem::path& file, const std::function<void(Statement&)>& handle);

}  // namespace zv::bake

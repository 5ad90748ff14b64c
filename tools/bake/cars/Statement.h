#pragma once

#include <filesystem>
#include <string>

#include "bake/cars/Canvas.h"

namespace zv::bake::cars {

// One line of a car source: a keyword, then names, numbers, a colour and points. docs/car-art.md has the syntax.
// Asking for something the line lacks throws an error that names the file and the line.
struct Statement {
    static std::vector<Statement> ReadAll(const std::filesystem::path& file);

    bool Has(std::string_view name) const;
    const std::string& Name(std::size_t index = 0) const;
    double Number(std::size_t index = 0) const;
    Curve Shape() const;
    Curve Line() const;
    [[noreturn]] void Fail(const std::string& problem) const;

    std::string place;
    std::string keyword;
    std::vector<std::string> names;
    std::vector<double> numbers;
    std::optional<Colour> colour;
    std::vector<Corner> corners;
    std::optional<double> radius;  // Makes the shape a circle about its one point.
};

}  // namespace zv::bake::cars

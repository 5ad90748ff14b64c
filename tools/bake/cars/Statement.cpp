/*
 * Splits a car source into statements, one for each line that is neither blank nor a comment. The
 * look of each word decides whether it is a colour, a point, a name or a number. What a keyword
 * needs is checked later, when a caller asks for it, and the error then quotes the place stored
 * here.
 */
#include "bake/cars/Statement.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "bake/Files.h"

namespace zv::bake::cars {
namespace {

constexpr double kPlainReach = 1.5;  // Pressed metal has no truly sharp corner.
constexpr double kFullReach = 1000;

double ParseNumber(const Statement& statement, std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole word must be read, so "12px" fails, and so does "+5", as from_chars takes no plus
    // sign.
    if (error != std::errc{} || end != text.end()) statement.Fail(fmt::format("\"{}\" is not a number", text));
    return value;
}

Colour ParseColour(const Statement& statement, std::string_view digits) {
    unsigned value = 0;
    const char* end = std::from_chars(digits.begin(), digits.end(), value, 16).ptr;
    if (end != digits.end() || (digits.size() != 6 && digits.size() != 8)) {
        statement.Fail("a colour is #rrggbb or #rrggbbaa");
    }
    // With eight digits the last two are the opacity: ff000080 is the colour ff0000 at 128 / 255,
    // about half.
    return digits.size() == 6 ? Rgb(value) : Rgb(value >> 8, (value & 0xff) / 255.0);
}

// "x,y", "x,y~", "x,y~reach" or "x,y@radius".
void AddPoint(Statement& statement, std::string_view word) {
    // `AddWord` passes on just words with a comma. In "10,20~5" the comma is at 2 and the mark at
    // 5, which gives x 10, y 20 and reach 5; without a mark, y runs to the end of the word.
    const std::size_t comma = word.find(',');
    const std::size_t mark = word.find_first_of("~@", comma);
    Corner corner{
        {ParseNumber(statement, word.substr(0, comma)), ParseNumber(statement, word.substr(0, mark).substr(comma + 1))},
        kPlainReach};
    if (mark != std::string_view::npos) {
        const std::string_view amount = word.substr(mark + 1);
        if (word[mark] == '@') {
            // The radius belongs to the whole statement, so a later "@" replaces an earlier one.
            statement.radius = ParseNumber(statement, amount);
        } else {
            corner.reach = amount.empty() ? kFullReach : ParseNumber(statement, amount);
        }
    }
    statement.corners.push_back(corner);
}

void AddWord(Statement& statement, const std::string& word) {
    // The order of these tests matters: a word with a comma is a point even if it starts with a
    // letter, and "inf" or "nan" becomes a name before it could be read as a number.
    if (word.starts_with('#')) {
        statement.colour = ParseColour(statement, std::string_view(word).substr(1));
    } else if (word.find(',') != std::string::npos) {
        AddPoint(statement, word);
    } else if (std::isalpha(static_cast<unsigned char>(word.front()))) {
        statement.names.push_back(word);
    } else {
        statement.numbers.push_back(ParseNumber(statement, word));
    }
}

}  // namespace

std::vector<Statement> Statement::ReadAll(const fs::path& file) {
    std::vector<Statement> statements;
    std::istringstream lines(ReadFile(file));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Skipped lines are counted too, so the number matches what an editor shows.
        Statement statement{fmt::format("{}:{}", file.filename().string(), ++number)};
        std::istringstream words(line);
        // A "#" starts a comment just at the head of a line; further on it starts a colour.
        if (!(words >> statement.keyword) || statement.keyword.starts_with('#')) continue;
        for (std::string word; words >> word;) AddWord(statement, word);
        statements.push_back(std::move(statement));
    }
    return statements;
}

bool Statement::Has(std::string_view name) const {
    return std::ranges::find(names, name) != names.end();
}

const std::string& Statement::Name(std::size_t index) const {
    if (index >= names.size()) Fail(fmt::format("needs {} name(s)", index + 1));
    return names[index];
}

double Statement::Number(std::size_t index) const {
    if (index >= numbers.size()) Fail(fmt::format("needs {} number(s)", index + 1));
    return numbers[index];
}

Curve Statement::Shape() const {
    if (radius) return Curve::Circle(corners.front().at, *radius);
    // The first corner's reach rounds the whole box; the second's is ignored.
    if (corners.size() == 2) return Curve::Box(corners[0].at, corners[1].at, corners[0].reach);
    if (corners.size() < 2) Fail("needs a circle, the two corners of a box, or more points");
    return Curve::Through(corners, true);
}

Curve Statement::Line() const {
    if (radius) return Shape();
    if (corners.size() < 2) Fail("needs at least two points");
    return Curve::Through(corners, false);
}

void Statement::Fail(const std::string& problem) const {
    throw std::runtime_error(fmt::format("{}: {}: {}", place, keyword, problem));
}

}  // namespace zv::bake::cars

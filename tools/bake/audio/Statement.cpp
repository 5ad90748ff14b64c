/*
 * Splits text lines into words and name=value settings and hands them to a callback. The callback
 * removes the settings it knows with Take, and whatever remains afterwards is an error, so a
 * misspelt name cannot pass unnoticed.
 */
#include "bake/audio/Statement.h"

#include <charconv>
#include <sstream>

#include "bake/Files.h"

namespace zv::bake {
namespace {

Statement Split(const std::string& line) {
    Statement statement;
    std::istringstream words(line);
    // Only a # at the start of a word opens a comment, so "f#4" survives.
    for (std::string word; words >> word && word.front() != '#';) {
        const size_t equals = word.find('=');
        if (equals == std::string::npos) {
            statement.words.push_back(word);
        } else {
            statement.settings[word.substr(0, equals)] = word.substr(equals + 1);
        }
    }
    return statement;
}

}  // namespace

const std::string& Statement::Word(size_t index) const {
    if (index >= words.size()) throw std::runtime_error("the line is too short");
    return words[index];
}

std::optional<std::string> Statement::Take(const std::string& name) {
    auto setting = settings.extract(name);
    return setting ? std::optional(setting.mapped()) : std::nullopt;
}

float Statement::Take(const std::string& name, float fallback) {
    const auto text = Take(name);
    return text ? ParseNumber(*text) : fallback;
}

float ParseNumber(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be a number: "3x", "+3" and an empty text all throw.
    if (error != std::errc() || end != text.end()) throw std::runtime_error(fmt::format("\"{}\" is no number", text));
    return number;
}

void ReadStatements(const fs::path& file, const std::function<void(Statement&)>& handle) {
    std::istringstream lines(ReadFile(file));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        Blaming(fmt::format("{}:{}", file.string(), ++number), [&] {
            Statement statement = Split(line);
            // A blank line passes silently, but settings without any word reach the throw below,
            // as no handler took them.
            if (!statement.words.empty()) handle(statement);
            if (statement.settings.empty()) return;
            throw std::runtime_error(fmt::format("unknown setting \"{}\"", statement.settings.begin()->first));
        });
    }
}

}  // namespace zv::bake

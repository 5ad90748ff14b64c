/*
 * Flattens a script and the scripts it includes into one list of lines, and hands out a line's
 * words in order. ReadScript starts Append, which calls itself at an include, so the included
 * lines land where the include stood. Words keeps a position that only moves forward, and its
 * readers take each word through Text or Skip.
 */
#include "Script.h"

#include <fmt/format.h>

#include <iomanip>
#include <iostream>
#include <sstream>

#include "engine/base/Text.h"
#include "engine/storage/Files.h"

namespace zv::play {
namespace {

constexpr int kDeepestInclude = 16;

// A # starts a comment only where a word could start: `tap "Next Line" # go` gives two words,
// while a#b stays one.
std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    while (in >> std::ws && !in.eof() && in.peek() != '#') in >> std::quoted(words.emplace_back());
    return words;
}

void Append(const std::string& file, int depth, std::vector<Line>& lines) {
    // The script itself is depth 0, so 16 nested includes pass and the 17th throws, which ends a
    // cycle.
    if (depth > kDeepestInclude) throw std::runtime_error(file + " includes itself");
    std::istringstream content(file == "-" ? std::string(std::istreambuf_iterator(std::cin), {}) : ReadAsset(file));
    int number = 0;
    for (std::string text; std::getline(content, text);) {
        Line line{fmt::format("{}:{}", file, ++number), text, SplitWords(text)};
        if (line.words.size() == 2 && line.words[0] == "include") {
            Append(Path(file).parent_path() / line.words[1], depth + 1, lines);
        } else if (!line.words.empty()) {
            lines.push_back(std::move(line));
        }
    }
}

template <class Number>
Number Require(std::optional<Number> number) {
    if (!number) throw std::runtime_error("expected a number");
    return *number;
}

}  // namespace

std::string Words::Text() {
    if (AtEnd()) throw std::runtime_error("the line ends too early");
    return words[next++];
}

int Words::Int() {
    return Require(ParseInt(Text()));
}

float Words::Number() {
    return Require(ParseFloat(Text()));
}

bool Words::OnOrOff() {
    if (Skip("on")) return true;
    if (Skip("off")) return false;
    throw std::runtime_error("expected on or off");
}

// A word that differs stays unread, so OnOrOff can try one after another.
bool Words::Skip(std::string_view word) {
    if (AtEnd() || words[next] != word) return false;
    ++next;
    return true;
}

void Words::ExpectEnd() const {
    if (!AtEnd()) throw std::runtime_error("unexpected '" + words[next] + "'");
}

std::vector<Line> ReadScript(const std::string& file) {
    std::vector<Line> lines;
    Append(file, 0, lines);
    return lines;
}

}  // namespace zv::play

// A play script as lines of words.
#pragma once

#include <string>
#include <vector>

namespace zv::play {

// The words of a line after its command. Reading a missing or malformed one throws.
class Words {
public:
    explicit Words(std::vector<std::string> all) : words(std::move(all)) {}

    bool AtEnd() const { return next == words.size(); }
    std::string Text();
    int Int();
    float Number();
    float NumberOr(float fallback) { return AtEnd() ? fallback : Number(); }
    bool OnOrOff();
    bool Skip(std::string_view word);  // Takes the next word only if it is this one.
    void ExpectEnd() const;

private:
    std::vector<std::string> words;
    std::size_t next = 0;
};

struct Line {
    std::string place;  // "file:line"
    std::string text;
    std::vector<std::string> words;
};

// Without comments and empty lines, and with every `include` replaced by its lines. "-" is the standard input.
std::vector<Line> ReadScript(const std::string& file);

}  // namespace zv::play

// A text that is either literal or an entry of the string table, which then follows the selected language.
#pragma once

#include <string>

namespace zv {

class Value;

class Caption {
public:
    Caption() = default;
    explicit Caption(std::string literal) : text(std::move(literal)) {}
    static Caption FromKey(std::string key);

    const std::string& Text() const;

private:
    std::string key;
    mutable std::string text, language;
};

// "#ok" names an entry, which must exist. "#1" is literal, and "##" stands for a leading "#".
void ReadValue(const Value& value, Caption& out);

}  // namespace zv

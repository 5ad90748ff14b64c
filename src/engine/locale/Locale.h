// The selected language and its string table: every file in assets/strings/<code>/.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"

namespace zv::Locale {

struct Language {
    std::string code;        // "de"
    std::string nativeName;  // "Deutsch"
};

const std::vector<Language>& Available();  // From assets/strings/locales.json; the first is the fallback.
// Starts reading the fallback language's strings on a thread of their own, for the next runtime to take when it
// first needs a string; a scene that shows text needs them before its first frame.
void ReadAhead();
const Language& Selected();
void Select(std::string_view code);  // Throws for an unknown code.
Event<>& Changed();

bool Has(std::string_view key);
// The key's text in the selected language, else in the fallback language, else the key itself with a warning.
std::string Text(std::string_view key);
// The same with the values in place of its "{0}", "{1}", ...
template <class... Values>
std::string Format(std::string_view key, const Values&... values) {
    return fmt::format(fmt::runtime(Text(key)), values...);
}

}  // namespace zv::Locale

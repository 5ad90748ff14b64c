/*
 * Resolves a caption to text, looking up keyed ones again only when the selected language has
 * changed.
 */
#include "engine/ui/Caption.h"

#include <cctype>

#include "engine/locale/Locale.h"
#include "engine/scene/Element.h"

namespace zv {

Caption Caption::FromKey(std::string key) {
    Caption caption;
    caption.key = std::move(key);
    return caption;
}

const std::string& Caption::Text() const {
    if (!key.empty() && language != Locale::Selected().code) {
        language = Locale::Selected().code;
        text = Locale::Text(key);
    }
    // The reference is to the cache, which a later call may overwrite after a change of language.
    return text;
}

void ReadValue(const Value& value, Caption& out) {
    const std::string& text = value.text;
    // A lone "#" is literal. The cast keeps bytes above 127 within the range that `isalpha`
    // accepts.
    if (text.size() > 1 && text[0] == '#' && std::isalpha(static_cast<unsigned char>(text[1]))) {
        if (!Locale::Has(text.substr(1))) value.Fail("there is no string '" + text.substr(1) + "'");
        out = Caption::FromKey(text.substr(1));
    } else {
        out = Caption(text.starts_with("##") ? text.substr(1) : text);
    }
}

}  // namespace zv

/*
 * Looks up a keyword after trimming and lower-casing it, so " Hood " matches the key "hood".
 */
#include "garage/shop/EngineData.h"

#include "engine/base/Text.h"

namespace zv {

PartList EngineData::Find(const Index& index, std::string_view keyword) {
    const auto found = index.find(ToLower(Trim(keyword)));
    return found == index.end() ? PartList() : found->second;
}

}  // namespace zv

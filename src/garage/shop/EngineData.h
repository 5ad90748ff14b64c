// The shop's search engine: an index from whole, lower-case keywords to the parts that carry them.
#pragma once

#include <string>
#include <unordered_map>

#include "core/model/CustPart.h"

namespace zv {

class EngineData {
public:
    static constexpr char kEverything[] = "all";

    void AddAllPartsData(const std::string& keyword, const PartPtr& part) { allParts[keyword].push_back(part); }
    void AddPurchasedPartsData(const std::string& keyword, const PartPtr& part) {
        purchasedParts[keyword].push_back(part);
    }

    // The keyword may be in any case. An unknown one finds nothing.
    PartList GetAllPartsData(std::string_view keyword) const { return Find(allParts, keyword); }
    PartList GetPurchasedPartsData(std::string_view keyword) const { return Find(purchasedParts, keyword); }

private:
    using Index = std::unordered_map<std::string, PartList>;

    static PartList Find(const Index& index, std::string_view keyword);

    Index allParts, purchasedParts;
};

}  // namespace zv

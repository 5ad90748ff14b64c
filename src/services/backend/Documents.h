// The backend's collections of documents, which can be sorted and paged by a numeric field.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/time/Future.h"
#include "services/backend/Database.h"

namespace zv {

struct Document {
    std::string id;
    Json fields;
};

struct DocumentQuery {
    Database::Path collection;           // {"leaderboard", "F", "entries"}
    std::string orderBy;                 // Ascending, then by id. Documents without this field are left out.
    std::optional<double> below;         // Only those whose field is lower.
    std::optional<Document> startAfter;  // The last one of the page before.
    std::optional<int> limit;
};

class Documents {
public:
    virtual ~Documents() = default;

    virtual Future<std::optional<Document>> Get(Database::Path collection, std::string id) = 0;
    // Sets these fields and keeps the others; makes the document when there is none.
    virtual Future<> Merge(Database::Path collection, std::string id, Json fields) = 0;
    virtual Future<std::vector<Document>> Query(DocumentQuery query) = 0;
    virtual Future<int> Count(DocumentQuery query) = 0;
};

}  // namespace zv

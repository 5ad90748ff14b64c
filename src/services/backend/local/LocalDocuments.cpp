/*
 * Stores each document as one JSON row under its collection and id, and lets SQLite's json_each
 * look inside for queries. Requests copy their arguments, run on the server's thread and parse the
 * rows there. Query and Count share one SELECT, so they agree on which documents match.
 */
#include "services/backend/local/LocalDocuments.h"

#include <limits>

#include "services/backend/local/LocalServer.h"

namespace zv {
namespace {

// Every finite number is below it, so the `below` condition can stay in the statement when the
// query sets none.
constexpr double kEndless = std::numeric_limits<double>::infinity();
// SQLite takes a negative LIMIT as none.
constexpr int kNoLimit = -1;

std::optional<Document> Find(Sql& sql, const Database::Path& collection, const std::string& id) {
    // JoinPath on the id alone checks that it is a single valid key and throws otherwise.
    const auto rows = sql.Run("SELECT json FROM documents WHERE collection = ? AND id = ?", {JoinPath(collection), JoinPath({id})});
    if (rows.empty()) return std::nullopt;
    return Document{id, Json::Parse(rows[0][0])};
}

// Rows of id and JSON. A page resumes from the value as SQLite reads it, so that both sides round alike.
std::vector<Sql::Row> Select(Sql& sql, const DocumentQuery& query) {
    const Document after = query.startAfter.value_or(Document{"", Json::Object()});
    // json_each gives a row per top-level field, and the key test keeps the one to order by;
    // documents without it, or with a value that is not a number, drop out. Comparing value and id
    // as a pair handles ties: after (10, "a") comes (10, "b"), which comparing values alone would
    // skip.
    return sql.Run(
        "SELECT d.id, d.json FROM documents d, json_each(d.json) field"
        " WHERE d.collection = ?1 AND field.key = ?2 AND field.type IN ('integer', 'real') AND field.value < ?3"
        " AND (?5 = '' OR (field.value, d.id) > ((SELECT value FROM json_each(?4) WHERE key = ?2), ?5))"
        " ORDER BY field.value, d.id LIMIT ?6",
        {JoinPath(query.collection), query.orderBy, query.below.value_or(kEndless), after.fields.Dump(), after.id,
         std::int64_t{query.limit.value_or(kNoLimit)}});
}

}  // namespace

Future<std::optional<Document>> LocalDocuments::Get(Database::Path collection, std::string id) {
    return server.Request([=](Sql& sql) { return Find(sql, collection, id); });
}

Future<> LocalDocuments::Merge(Database::Path collection, std::string id, Json fields) {
    return server.Request([=](Sql& sql) {
        // Reading and writing in one transaction keeps another copy of the game from changing the
        // document in between and losing its fields.
        sql.Transact([&] {
            Json merged = Find(sql, collection, id).value_or(Document{id, Json::Object()}).fields;
            // Only top-level keys are merged: {"a":1,"b":2} with {"b":3} gives {"a":1,"b":3}, but
            // a nested object is replaced whole. A missing document starts empty and is created.
            for (const std::string& key : fields.Keys()) merged.Set(key, fields[key]);
            sql.Run("INSERT OR REPLACE INTO documents VALUES (?, ?, ?)", {JoinPath(collection), id, merged.Dump()});
        });
    });
}

Future<std::vector<Document>> LocalDocuments::Query(DocumentQuery query) {
    return server.Request([query = std::move(query)](Sql& sql) {
        std::vector<Document> found;
        for (const Sql::Row& row : Select(sql, query)) found.push_back({row[0], Json::Parse(row[1])});
        return found;
    });
}

Future<int> LocalDocuments::Count(DocumentQuery query) {
    // Uses the query's limit and start as well, so with a limit of 10 the count is never above 10.
    return server.Request([query = std::move(query)](Sql& sql) { return static_cast<int>(Select(sql, query).size()); });
}

}  // namespace zv

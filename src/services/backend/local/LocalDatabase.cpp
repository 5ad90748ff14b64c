/*
 * Keeps a JSON tree in rows of path and text, where a value may be stored whole in one row or
 * spread over several rows below its path. Reads look for a row at or above the path first and
 * otherwise assemble the rows below. Writes change the row above if there is one, or else replace
 * everything at and below the path, so that no row ever lies below another. Requests check access
 * on the server's thread, and the changing ones run in a transaction.
 */
#include "services/backend/local/LocalDatabase.h"

#include <span>

#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/time/Time.h"
#include "services/backend/local/LocalServer.h"

namespace zv {
namespace {

using Keys = std::span<const std::string>;

// `path` is where the row lies, which may be shorter than the path that was asked for.
struct StoredValue {
    Database::Path path;
    std::string json;
};

// JoinPath is called only for its check: it throws on an empty path, which makes front() valid
// below. Under kUsers the second key must be the asker's own id, so kUsers alone is refused too.
void CheckAccess(const Database::Path& path, const std::optional<Account>& asker) {
    JoinPath(path);
    if (path.front() != Database::kUsers) return;
    if (!asker || path.size() < 2 || path[1] != asker->userId) throw std::runtime_error("permission denied");
}

// The row at the path or above it.
std::optional<StoredValue> RowHolding(Sql& sql, Database::Path path) {
    // Tries the longest path first: for a/b/c it looks up a/b/c, a/b and a. The first hit is the
    // only one possible, as no row lies below another.
    for (; !path.empty(); path.pop_back()) {
        auto rows = sql.Run("SELECT json FROM tree WHERE path = ?", {JoinPath(path)});
        if (!rows.empty()) return StoredValue{path, std::move(rows[0][0])};
    }
    return std::nullopt;
}

// Sets, or with null removes, the value that the keys lead to.
void Graft(Json& tree, Keys keys, Json value) {
    // Works down one key per call and tidies up on the way back. Removing a/b from {"a":{"b":1}}
    // empties the inner object, which turns to null, so "a" is erased and the whole tree becomes
    // null as well.
    if (keys.empty()) {
        tree = std::move(value);
        return;
    }
    // A plain value in the way gives place to an object, but only when something is being set;
    // removing below it changes nothing.
    if (!tree.IsObject()) {
        if (value.IsNull()) return;
        tree = Json::Object();
    }
    Json child = tree.Has(keys.front()) ? tree[keys.front()] : Json();
    Graft(child, keys.subspan(1), std::move(value));
    if (child.IsNull()) {
        tree.Erase(keys.front());
    } else {
        tree.Set(keys.front(), std::move(child));
    }
    if (tree.Size() == 0) tree = Json();
}

std::optional<std::string> ReadWithin(const std::string& json, Keys keys) {
    // The whole row is wanted, so its text goes back as stored, without parsing.
    if (keys.empty()) return json;
    const Json tree = Json::Parse(json);
    const Json* value = &tree;
    for (const std::string& key : keys) {
        // A key below a number or text finds nothing, just like a missing key.
        value = value->IsObject() ? value->Find(key) : nullptr;
        if (!value) return std::nullopt;
    }
    return value->Dump();
}

// '0' follows '/', so the two bounds enclose exactly the paths below.
std::optional<std::string> ReadBelow(Sql& sql, const Database::Path& path) {
    Json tree;
    // substr cuts off the path and its slash: for a/b, the row a/b/c/d starts at character 3 + 2 =
    // 5 and gives c/d, the keys to graft at.
    const char* rowsBelow = "SELECT substr(path, length(?1) + 2), json FROM tree WHERE path > ?1 || '/' AND path < ?1 || '0' ORDER BY path";
    for (const Sql::Row& row : sql.Run(rowsBelow, {JoinPath(path)})) {
        Graft(tree, Split(row[0], "/"), Json::Parse(row[1]));
    }
    return tree.IsNull() ? std::nullopt : std::optional(tree.Dump());
}

std::optional<std::string> ReadValue(Sql& sql, const Database::Path& path) {
    const std::optional<StoredValue> row = RowHolding(sql, path);
    return row ? ReadWithin(row->json, Keys(path).subspan(row->path.size())) : ReadBelow(sql, path);
}

// Call it inside a transaction, as it reads, deletes and inserts. With a row a = {"b":1}, writing
// 2 to a/c rewrites that row as {"b":1,"c":2}. With rows a/b and a/c instead, writing to a removes
// both and leaves one row.
void WriteValue(Sql& sql, Database::Path path, std::string json) {
    Json value = Json::Parse(json);
    const std::optional<StoredValue> row = RowHolding(sql, path);
    if (row && row->path != path) {
        Json tree = Json::Parse(row->json);
        Graft(tree, Keys(path).subspan(row->path.size()), std::move(value));
        value = std::move(tree);
        json = value.Dump();
        path = row->path;
    }
    // Clears the old row, whose path is the primary key, and the rows below it. A null value stops
    // here, which is how values are deleted.
    LocalDatabase::Erase(sql, path);
    if (!value.IsNull()) sql.Run("INSERT INTO tree VALUES (?, ?)", {JoinPath(path), std::move(json)});
}

}  // namespace

Future<std::optional<std::string>> LocalDatabase::Read(Path path) {
    // `signedIn` is copied here on the main thread, so the request is judged by who was signed in
    // when it was made, even if that changes before it runs.
    return server.Request([path = std::move(path), asker = server.signedIn](Sql& sql) {
        CheckAccess(path, asker);
        return ReadValue(sql, path);
    });
}

Future<> LocalDatabase::Write(Path path, std::string json) {
    // Taken at the call, so waiting in the queue does not shift the server timestamp.
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(WallClock::Now().time_since_epoch());
    return server.Request([path = std::move(path), json = std::move(json), now, asker = server.signedIn](Sql& sql) {
        CheckAccess(path, asker);
        // Its quotes keep the placeholder from ever matching inside a JSON string.
        sql.Transact([&] { WriteValue(sql, path, Replace(json, kServerTimestamp, std::to_string(now.count()))); });
    });
}

Future<std::vector<std::string>> LocalDatabase::ChildKeys(Path path) {
    return server.Request([path = std::move(path), asker = server.signedIn](Sql& sql) {
        CheckAccess(path, asker);
        const Json value = Json::Parse(ReadValue(sql, path).value_or("null"));
        return value.Keys();
    });
}

// One SQLite transaction on the server's thread: another copy of the game on the file waits until it is over.
Future<std::optional<std::string>> LocalDatabase::Update(Path path, Change change) {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(WallClock::Now().time_since_epoch());
    return server.Request([path = std::move(path), change = std::move(change), now, asker = server.signedIn](Sql& sql) {
        CheckAccess(path, asker);
        std::optional<std::string> result;
        // `change` runs on the server's thread while the file is locked for writing, so it should
        // be quick and touch no main-thread state. If it throws, the transaction is rolled back
        // and the future fails.
        sql.Transact([&] {
            result = ReadValue(sql, path);
            std::optional<std::string> changed = change(result);
            // No new value means leave it alone: the transaction ends without a write, and the
            // caller gets the current value.
            if (!changed) return;
            WriteValue(sql, path, Replace(*changed, kServerTimestamp, std::to_string(now.count())));
            // Read again because the stored value can differ from `changed`: timestamps are filled
            // in, and objects emptied by a removal vanish.
            result = ReadValue(sql, path);
        });
        return result;
    });
}

std::string LocalDatabase::NewKey() {
    return Random::NewGuid();
}

// Starts no transaction of its own, so it joins the one its caller has open.
void LocalDatabase::Erase(Sql& sql, const Path& path) {
    sql.Run("DELETE FROM tree WHERE path = ?1 OR (path > ?1 || '/' AND path < ?1 || '0')", {JoinPath(path)});
}

}  // namespace zv

// The backend's shared JSON tree.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/Future.h"

namespace zv {

class Database {
public:
    // Keys from the root down. None may be empty, begin or end with a space, or hold a control character or . $ # [ ] /
    using Path = std::vector<std::string>;

    static constexpr char kUsers[] = "User";  // Only its owner may read or write a child of this node.
    // Wherever this value is written, the server stores its clock: milliseconds since 1970, UTC.
    static constexpr char kServerTimestamp[] = R"({"$serverTime":true})";

    virtual ~Database() = default;

    virtual Future<std::optional<std::string>> Read(Path path) = 0;  // JSON text; nothing for an empty node.
    virtual Future<> Write(Path path, std::string json) = 0;         // Replaces the node; null removes it.
    virtual Future<std::vector<std::string>> ChildKeys(Path path) = 0;
    virtual std::string NewKey() = 0;  // Unique among all devices.
    // Reads the node, and replaces it with what `change` makes of it, as one step that no other writer comes between.
    // `change` gets the JSON text or nothing, and gives the new text, or nothing to leave the node as it is (which the
    // answer then holds). It may run more than once, on another thread: it must depend on its argument alone.
    using Change = std::function<std::optional<std::string>(const std::optional<std::string>& current)>;
    virtual Future<std::optional<std::string>> Update(Path path, Change change) = 0;
    Future<> Remove(Path path) { return Write(std::move(path), "null"); }
};

}  // namespace zv

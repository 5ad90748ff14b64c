// The backend's shared JSON tree.
#pragma once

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
    Future<> Remove(Path path) { return Write(std::move(path), "null"); }
};

}  // namespace zv

// The JSON tree in the local backend's file: a row for each value written, and no row below another.
#pragma once

#include "services/backend/Database.h"

namespace zv {

class LocalServer;
class Sql;

class LocalDatabase : public Database {
public:
    explicit LocalDatabase(LocalServer& home) : server(home) {}

    Future<std::optional<std::string>> Read(Path path) override;
    Future<> Write(Path path, std::string json) override;
    Future<std::vector<std::string>> ChildKeys(Path path) override;
    std::string NewKey() override;
    Future<std::optional<std::string>> Update(Path path, Change change) override;

    static void Erase(Sql& sql, const Path& path);  // The rows at and below the path.

private:
    LocalServer& server;
};

}  // namespace zv

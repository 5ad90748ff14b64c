// Documents in the local backend's file, a row each.
#pragma once

#include "services/backend/Documents.h"

namespace zv {

class LocalServer;

class LocalDocuments : public Documents {
public:
    explicit LocalDocuments(LocalServer& home) : server(home) {}

    Future<std::optional<Document>> Get(Database::Path collection, std::string id) override;
    Future<> Merge(Database::Path collection, std::string id, Json fields) override;
    Future<std::vector<Document>> Query(DocumentQuery query) override;
    Future<int> Count(DocumentQuery query) override;

private:
    LocalServer& server;
};

}  // namespace zv

// A backend that runs inside the game, on one SQLite file which several copies of the game may share.
#pragma once

#include <memory>

#include "engine/storage/Files.h"
#include "services/backend/Backend.h"

namespace zv {

class LocalBackend : public Backend {
public:
    // What a real network would do to the calls made from now on. Without a network they fail as well.
    struct Conditions {
        float delaySeconds = 0;
        bool failing = false;
    };

    // Analytics go to this file of the data folder, an event a line.
    static constexpr char kAnalyticsFile[] = "analytics.log";

    explicit LocalBackend(Path file);
    ~LocalBackend() override;  // Finishes the calls made so far.

    void SetConditions(Conditions conditions);
    Future<> PublishConfig(std::string key, Json value);  // What the server's operator would do.
    // A designer's JSON file, read at each fetch: its keys lie over the published ones.
    void ReadConfigFrom(Path file);

    Future<> Start() override;
    void DeliverResults() override;
    Accounts& GetAccounts() override;
    Database& GetDatabase() override;
    Documents& GetDocuments() override;
    RemoteConfig& GetRemoteConfig() override;
    Analytics& GetAnalytics() override;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace zv

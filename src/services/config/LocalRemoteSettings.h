// Remote settings from a JSON file that a designer edits, read again at each fetch: a section per environment id.
#pragma once

#include <deque>

#include "engine/storage/Files.h"
#include "services/config/RemoteSettings.h"

namespace zv {

class LocalRemoteSettings : public RemoteSettings {
public:
    // The backend's keys sit at the top; this service reads `kEnvironments` / its id. No file: nothing is published.
    static constexpr char kEnvironments[] = "environments";

    explicit LocalRemoteSettings(Path settingsFile = {}) : file(std::move(settingsFile)) {}

    bool IsInternetReachable() const override;
    Future<> Start() override;
    bool IsSignedIn() const override { return signedIn; }
    Future<> SignInAnonymously() override;
    void SetEnvironmentId(std::string id) override { environment = std::move(id); }
    void Fetch(Json userAttributes, Json appAttributes) override;
    void DeliverResults() override;

    // The file's values for one environment; nothing (logged with its line) when it cannot be read.
    static std::optional<Json> ReadSection(const Path& file, const std::string& environment);

private:
    Path file;
    std::string environment;
    bool started = false, signedIn = false, fetchedOnce = false;
    int pendingFetches = 0;
};

}  // namespace zv

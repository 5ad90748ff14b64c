// The second remote configuration: its own start-up and anonymous account, an environment, and typed reads.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/Json.h"
#include "engine/time/Future.h"

namespace zv {

class RemoteSettings {
public:
    enum class Origin { Defaults, Cache, Server };  // Where the values of a fetch came from.
    struct FetchResponse {
        Origin origin = Origin::Defaults;
    };

    // The one in use for this run of the engine: unless told otherwise, a local one without a file.
    static RemoteSettings& Current();
    static void Use(std::unique_ptr<RemoteSettings> settings);  // Before the first scene.

    virtual ~RemoteSettings() = default;

    virtual bool IsInternetReachable() const = 0;
    virtual Future<> Start() = 0;
    virtual bool IsSignedIn() const = 0;
    virtual Future<> SignInAnonymously() = 0;
    virtual void SetEnvironmentId(std::string id) = 0;
    // Answers with `FetchCompleted` in a later frame, on the main thread.
    virtual void Fetch(Json userAttributes, Json appAttributes) = 0;
    virtual void DeliverResults() = 0;  // Called at the start of every frame.

    // The fetched value, or the default when it is missing or of another type.
    std::string GetString(std::string_view key, std::string fallback = "") const;
    bool GetBool(std::string_view key, bool fallback = false) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0) const;
    std::string GetJson(std::string_view key, std::string fallback = "{}") const;  // An object or array as JSON text.

    Event<const FetchResponse&> FetchCompleted;

protected:
    Json values = Json::Object();
};

}  // namespace zv

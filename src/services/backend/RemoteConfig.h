// Settings that the server can change without a new version of the game.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/time/Future.h"

namespace zv {

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    void SetDefaults(Json values) { defaults = std::move(values); }
    virtual Future<> Fetch() = 0;  // Reads are unchanged until `Activate`.
    bool Activate();               // False when nothing new was fetched.

    // The activated value, else the default, else false, "" or 0. A value of another type counts as absent.
    bool GetBool(std::string_view key) const;
    std::string GetString(std::string_view key) const;
    double GetDouble(std::string_view key) const;

protected:
    std::optional<Json> fetched;

private:
    const Json* Find(std::string_view key, bool (Json::*hasType)() const) const;

    Json defaults = Json::Object(), active = Json::Object();
};

}  // namespace zv

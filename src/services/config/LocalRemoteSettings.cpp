/*
 * Imitates a remote settings service with a local file. Fetch only counts requests; DeliverResults
 * later reads the file for each one and reports where the current values came from. Start must
 * come before signing in, and until then fetches bring nothing new.
 */
#include "services/config/LocalRemoteSettings.h"

#include "engine/Runtime.h"
#include "engine/base/Log.h"

namespace zv {
namespace {

Future<> Done() {
    Future<> done;
    done.Resolve();
    return done;
}

}  // namespace

bool LocalRemoteSettings::IsInternetReachable() const {
    return Application::IsOnline();
}

Future<> LocalRemoteSettings::Start() {
    started = true;
    return Done();
}

Future<> LocalRemoteSettings::SignInAnonymously() {
    // Thrown straight at the caller, not passed through the future.
    if (!started) throw std::logic_error("the remote settings have not been started");
    signedIn = true;
    return Done();
}

void LocalRemoteSettings::Fetch(Json, Json) {
    // The attributes are not used. File and environment are looked up at delivery, so an
    // environment set after this call still counts.
    ++pendingFetches;
}

void LocalRemoteSettings::DeliverResults() {
    // The count drops after the callback, so a Fetch made inside it is answered in this same call.
    for (; pendingFetches > 0; --pendingFetches) {
        FetchResponse response;
        std::optional<Json> section;
        // With no file set, a fetch still succeeds and brings an empty set of values.
        if (IsInternetReachable() && started) section = file.empty() ? Json::Object() : ReadSection(file, environment);
        if (section) {
            values = std::move(*section);
            fetchedOnce = true;
            response.origin = Origin::Server;
        } else {
            // The values stay untouched; the origin tells whether an earlier fetch ever succeeded.
            response.origin = fetchedOnce ? Origin::Cache : Origin::Defaults;
        }
        FetchCompleted(response);
    }
}

std::optional<Json> LocalRemoteSettings::ReadSection(const Path& file, const std::string& environment) {
    try {
        const Json all = Json::LoadAsset(std::filesystem::absolute(file));
        const Json* environments = all.Find(kEnvironments);
        const Json* section = environments && environments->IsObject() ? environments->Find(environment) : nullptr;
        // A file without this environment gives an empty object, which clears the values, while an
        // unreadable file gives nullopt, which keeps them.
        return section && section->IsObject() ? *section : Json::Object();
    } catch (const std::exception& error) {
        Log::Error("The remote settings are kept as they were: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace zv

/*
 * Fetches the remote settings once per run, applies the price multiplier and offers an update when
 * a newer version is out. The settings and the scene's prompt arrive in either order, so
 * `CheckForUpdatePopup` is called after both: by `StartRemoteConfig` when the fetch is done, and
 * by `FindPromptSoon` after each scene load. It does nothing until both are there.
 */
#include "online/config/FirebaseRemoteConfigHandler.h"

#include <charconv>
#include <optional>
#include <vector>

#include "core/content/Links.h"
#include "core/model/GameEconomy.h"
#include "engine/Runtime.h"
#include "engine/base/Log.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "online/config/UpdatePopupUI.h"
#include "services/backend/Backend.h"

namespace zv {
namespace {

constexpr float kPromptDelay = 0.5f;  // Real seconds after a scene load.
constexpr std::size_t kFewestParts = 2, kMostParts = 4;

// Splits at the dots, so "3.4.23" gives {3, 4, 23}. The loop also runs when `start` equals the
// size, which is how "3.4." is caught: its last part is empty and the text is refused. Empty text
// fails in the same way, and "3" fails for having too few parts.
std::optional<std::vector<long long>> ParseVersion(std::string_view text) {
    std::vector<long long> parts;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t dot = std::min(text.find('.', start), text.size());
        const std::string_view part = text.substr(start, dot - start);
        start = dot + 1;
        long long value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Comparing `end` refuses a part with trailing characters, such as "23b", and `error`
        // covers a number too large for the type.
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 0) return std::nullopt;
        parts.push_back(value);
    }
    if (parts.size() < kFewestParts || parts.size() > kMostParts) return std::nullopt;
    return parts;
}

}  // namespace

void FirebaseRemoteConfigHandler::Awake() {
    // A later copy goes before it starts a second fetch; the first one stays with its settings.
    if (instance) {
        GetNode().Destroy();
        return;
    }
    instance = this;
    GetNode().MakePersistent();
    StartTask(StartRemoteConfig());
}

void FirebaseRemoteConfigHandler::OnEnable() {
    Scenes::Loaded().Add(this, &FirebaseRemoteConfigHandler::OnSceneLoaded);
}

void FirebaseRemoteConfigHandler::OnDisable() {
    Scenes::Loaded().Remove(this, &FirebaseRemoteConfigHandler::OnSceneLoaded);
}

void FirebaseRemoteConfigHandler::OnDestroy() {
    // A discarded copy is destroyed too, and must not clear the reference to the one in use.
    if (instance.Get() == this) instance = {};
}

Task FirebaseRemoteConfigHandler::StartRemoteConfig() {
    Backend& backend = Backend::Current();
    RemoteConfig& config = backend.GetRemoteConfig();
    try {
        const auto starting = backend.Start();
        co_await starting;
        Json defaults = Json::Object();
        // With this default no prompt appears unless the fetched settings turn it on.
        defaults.Set("force_update", false).Set("update_message", "A new version of the game is available!");
        defaults.Set("update_url", Links().store).Set("Version", "3.4.23").Set("mandatory_update", false);
        defaults.Set("price_multiplier", 1.0);
        config.SetDefaults(std::move(defaults));
        const auto fetching = config.Fetch();
        co_await fetching;
        // Fetched values reach the getters only once activated, so this comes before anything
        // reads them.
        config.Activate();
    } catch (const std::exception& error) {
        Log::Warn("The remote configuration is not available: {}", error.what());
        // The flag stays false, so no prompt is shown in this run, and the price multiplier is
        // left as it was.
        co_return;
    }
    // Must be set before `CheckForUpdatePopup`, which returns at once without it.
    remoteConfigInitialized = true;
    ApplyEconomyValues();
    CheckForUpdatePopup();
}

void FirebaseRemoteConfigHandler::ApplyEconomyValues() {
    GameEconomy::SetPriceMultiplier(float(Backend::Current().GetRemoteConfig().GetDouble("price_multiplier")));
}

void FirebaseRemoteConfigHandler::CheckForUpdatePopup() {
    if (!remoteConfigInitialized) return;
    const RemoteConfig& config = Backend::Current().GetRemoteConfig();
    const bool newer = IsNewerVersion(config.GetString("Version"), GetLocalVersion());
    if (!config.GetBool("force_update") || !updatePopupUI || !newer) return;
    updatePopupUI->ShowUpdate(config.GetString("update_message"), config.GetString("update_url"),
                              config.GetBool("mandatory_update"));
}

void FirebaseRemoteConfigHandler::TriggerCheck() {
    if (instance) {
        instance->CheckForUpdatePopup();
    } else {
        Log::Warn("RemoteConfig instance not found!");
    }
}

// Parts are compared as numbers: 3.4.23 is newer than 3.4.9, though as text it would sort lower.
bool FirebaseRemoteConfigHandler::IsNewerVersion(std::string_view remote, std::string_view local) {
    const auto remoteParts = ParseVersion(remote), localParts = ParseVersion(local);
    // When either text is not a version there is no order to go by, so any difference counts as
    // newer: "3.4.23b" against "3.4.23" gives true.
    if (!remoteParts || !localParts) return remote != local;
    return *remoteParts > *localParts;  // Part by part; the shorter one is lower when the rest is equal.
}

std::string FirebaseRemoteConfigHandler::GetLocalVersion() {
    return Application::Version();
}

void FirebaseRemoteConfigHandler::OnSceneLoaded(const std::string&, int) {
    // A scene that loads during the delay restarts it, so only the last one is searched.
    RestartTask(finding, FindPromptSoon());
}

Task FirebaseRemoteConfigHandler::FindPromptSoon() {
    // Real time, so the search still happens while the game's time scale is 0.
    co_await RealSeconds(kPromptDelay);
    // Overwritten even when nothing is found, so a prompt from the previous scene is not used
    // again.
    updatePopupUI = Scenes::Root().GetInChildren<UpdatePopupUI>();
    if (updatePopupUI) CheckForUpdatePopup();
}

}  // namespace zv

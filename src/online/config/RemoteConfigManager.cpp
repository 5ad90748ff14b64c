/*
 * Fetches the remote settings once and passes the results on through static events, which two
 * scene components turn into an update panel and a reward notice. After a fetch,
 * ApplyRemoteSettings raises the version texts and the reward flag, and each listener stores what
 * it gets and decides anew whether its panel shows. Listeners subscribe in OnEnable and leave in
 * OnDisable, so an announcement raised while one is disabled does not reach it. GetDatas is a
 * separate path, on which listeners look up keys of their own choice.
 */
#include "online/config/RemoteConfigManager.h"

#include "core/content/Links.h"
#include "core/state/GameData.h"
#include "engine/Runtime.h"
#include "engine/base/Log.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "online/config/FirebaseRemoteConfigHandler.h"

namespace zv {
namespace {

// Among every loaded node, active or not.
Node* FindTagged(Node& root, std::string_view tag) {
    // The walk goes on after a match, so the test on `found` is what makes the first tagged node
    // win over later ones.
    Node* found = nullptr;
    root.Walk([&](Node& node) {
        if (!found && node.tag == tag) found = &node;
    });
    return found;
}

void ShowFirstChild(Node& node) {
    if (!node.Children().empty()) node.Children().front()->SetActive(true);
}

}  // namespace

void RemoteConfigManager::Bind(Binder& bind) {
    bind.Optional("isTesting", isTesting);
    bind.Optional("testingEnvironment", testingEnvironment);
    bind.Optional("productionEnvironment", productionEnvironment);
}

void RemoteConfigManager::Start() {
    StartTask(StartRemoteSettings());
}

// Signing in needs the network, so it is skipped when there is none, yet the fetch is still asked
// for. The environment has to be set and the listener added before Fetch, or the answer could
// belong to another environment or arrive unheard. A failure on the way is logged and ends the
// task, and the panels then stay as they are.
Task RemoteConfigManager::StartRemoteSettings() {
    RemoteSettings& settings = RemoteSettings::Current();
    try {
        if (settings.IsInternetReachable()) {
            const auto starting = settings.Start();
            co_await starting;
            if (!settings.IsSignedIn()) {
                const auto signingIn = settings.SignInAnonymously();
                co_await signingIn;
            }
        }
        settings.SetEnvironmentId(isTesting ? testingEnvironment : productionEnvironment);
        settings.FetchCompleted.Add(this, &RemoteConfigManager::ApplyRemoteSettings);
        settings.Fetch(Json::Object(), Json::Object());
    } catch (const std::exception& error) {
        Log::Warn("The remote settings did not start: {}", error.what());
    }
}

void RemoteConfigManager::ApplyRemoteSettings(const RemoteSettings::FetchResponse& response) {
    // Cached or default values stop here, so a panel cannot appear because of an old announcement.
    if (response.origin != RemoteSettings::Origin::Server) return;
    const RemoteSettings& settings = RemoteSettings::Current();
    if (!versionStringUpdate.Empty()) {
        versionStringUpdate(settings.GetString("androidVersionString"), settings.GetString("iosVersionString"));
    }
    if (!boolUpdate.Empty()) boolUpdate(settings.GetBool("rewardBool"));
}

// Each lookup is a temporary made for this one raise: a listener that wants to read keys later has
// to copy it, not keep the reference. An event without listeners is skipped.
void RemoteConfigManager::GetDatas() const {
    const RemoteSettings& settings = RemoteSettings::Current();
    if (!StringCallback.Empty()) StringCallback([&settings](const std::string& key) { return settings.GetString(key); });
    if (!BoolCallback.Empty()) BoolCallback([&settings](const std::string& key) { return settings.GetBool(key); });
    if (!FloatCallback.Empty()) FloatCallback([&settings](const std::string& key) { return settings.GetFloat(key); });
    if (!IntCallback.Empty()) IntCallback([&settings](const std::string& key) { return settings.GetInt(key); });
    if (!LongCallback.Empty()) LongCallback([&settings](const std::string& key) { return settings.GetLong(key); });
    if (!JsonCallback.Empty()) JsonCallback([&settings](const std::string& key) { return settings.GetJson(key); });
}

void CheckForUpdatesManager::Bind(Binder& bind) {
    bind.Action("QuitGame", this, &CheckForUpdatesManager::QuitGame);
}

// The panel is found by its tag, not bound. In a scene without one `updateUI` stays null, and
// EnableUpdateUI then does nothing.
void CheckForUpdatesManager::Awake() {
    updateUI = FindTagged(Scenes::Root(), "updateUI");
    if (!updateUI) return;
    if (!updateUI->Children().empty()) updateUI->Children().front()->SetActive(false);
}

void CheckForUpdatesManager::OnEnable() {
    RemoteConfigManager::versionStringUpdate.Add(this, &CheckForUpdatesManager::SetVersionString);
}

// The event is static and outlives this component, so a subscription left behind would call into a
// destroyed object.
void CheckForUpdatesManager::OnDisable() {
    RemoteConfigManager::versionStringUpdate.Remove(this, &CheckForUpdatesManager::SetVersionString);
}

void CheckForUpdatesManager::SetVersionString(const std::string& android, const std::string& ios) {
    androidVersionString = android;
    iOSVersionString = ios;
    CheckIfUpdateisAvailable();
}

// By version, not by text: 3.10 is newer than 3.9. Nothing is announced by an empty text.
void CheckForUpdatesManager::CheckIfUpdateisAvailable() {
    const std::string& platform = Application::Platform();
    // On a platform other than these two the pointer is null, which hides the panel.
    const std::string* remote = platform == "android" ? &androidVersionString : platform == "ios" ? &iOSVersionString : nullptr;
    // The empty test has to come first: IsNewerVersion counts any difference as newer when a text
    // is not a version, so "" against 3.4 would announce an update.
    EnableUpdateUI(remote && !remote->empty() &&
                   FirebaseRemoteConfigHandler::IsNewerVersion(*remote, FirebaseRemoteConfigHandler::GetLocalVersion()));
}

void CheckForUpdatesManager::EnableUpdateUI(bool status) {
    if (!updateUI) return;
    // Awake turned this child off; without this the panel would open without it.
    ShowFirstChild(*updateUI);
    updateUI->SetActive(status);
    // A call with false returns before the exchange, so `wired` turns true at the first real
    // showing. Later showings stop here and do not add the button handlers a second time.
    if (!status || std::exchange(wired, true)) return;
    if (GameData::gameData) GameData::gameData->updateDisplayed = true;
    // The handler holds its own Ref and tests it at the click, since the panel may be gone by
    // then.
    const auto hide = [panel = updateUI] {
        if (panel) panel->SetActive(false);
    };
    if (Node* later = FindTagged(*updateUI, "laterButton"); later && later->Get<Button>()) later->Get<Button>()->Clicked.Add(this, hide);
    if (Node* update = FindTagged(*updateUI, "updateButton"); update && update->Get<Button>()) {
        update->Get<Button>()->Clicked.Add(this, [hide, link = Links().store] {
            hide();
            if (!Application::OpenLink(link)) Log::Warn("The store page '{}' could not be opened", link);
        });
    }
}

void CheckForUpdatesManager::QuitGame() {
    Application::Quit();
}

void CheckForRewardsManager::Bind(Binder& bind) {
    bind.Field("updateUI", updateUI);
    bind.Field("textOne", textOne);
    bind.Field("textTwo", textTwo);
}

void CheckForRewardsManager::Awake() {
    if (!updateUI->Children().empty()) updateUI->Children().front()->SetActive(false);
}

void CheckForRewardsManager::OnEnable() {
    RemoteConfigManager::boolUpdate.Add(this, &CheckForRewardsManager::SetBool);
    // With the limit at 10, an xp of 10 shows the first text and 11 the second. Without game data
    // the second shows.
    const bool early = GameData::gameData && GameData::gameData->progress.xp <= kHighestFirstTextLevel;
    textOne->SetActive(early);
    textTwo->SetActive(!early);
}

void CheckForRewardsManager::OnDisable() {
    RemoteConfigManager::boolUpdate.Remove(this, &CheckForRewardsManager::SetBool);
}

void CheckForRewardsManager::SetBool(bool flag) {
    rewardBool = flag;
    CheckIfUpdateisAvailable();
}

void CheckForRewardsManager::CheckIfUpdateisAvailable() {
    // Without game data it is unknown whether the reward was claimed, so the notice stays hidden.
    EnableUpdateUI(rewardBool && GameData::gameData && !GameData::gameData->christmasRewardRecieved);
}

void CheckForRewardsManager::EnableUpdateUI(bool status) {
    ShowFirstChild(*updateUI);
    updateUI->SetActive(status);
}

}  // namespace zv

/*
 * A link may come before the sign-in is over, so following it has two stages: HandleDeepLink
 * stores it, and ProcessDeepLinkNow acts once both the link and the sign-in are there. The first
 * keyword found picks an action, which loads a scene; the dealership and the race modes also wait
 * for the Loaded event to complete their work. One persistent instance handles this across scenes.
 */
#include "online/DeepLinkManager.h"

#include "core/shell/LoadingAndUnloading.h"
#include "core/shell/SceneLoader.h"
#include "core/state/GameData.h"
#include "engine/Runtime.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "frontend/menu/MainMenu.h"
#include "frontend/tutorial/Tutorial.h"

namespace zv {

void DeepLinkManager::Awake() {
    if (instance) {
        GetNode().Destroy();
        return;
    }
    instance = this;
    GetNode().MakePersistent();
    Application::LinkOpened().Add(this, &DeepLinkManager::HandleDeepLink);
    if (!Application::LaunchLink().empty()) HandleDeepLink(Application::LaunchLink());
}

void DeepLinkManager::OnDestroy() {
    // A duplicate destroyed in Awake also ends up here, and must not clear the instance or the
    // subscriptions of the one that stays.
    if (instance.Get() != this) return;
    instance = {};
    Application::LinkOpened().RemoveAll(this);
    Scenes::Loaded().RemoveAll(this);
}

// The launch link waits once more each time the game comes back.
void DeepLinkManager::OnApplicationFocus(bool focused) {
    if (focused && !Application::LaunchLink().empty()) HandleDeepLink(Application::LaunchLink());
}

// A newer link replaces one that is still waiting.
void DeepLinkManager::HandleDeepLink(const std::string& link) {
    deeplinkURL = link;
    hasDeepLink = true;
}

void DeepLinkManager::OnAuthenticationCompleted() {
    authCompleted = true;
    ProcessDeepLinkNow();
}

void DeepLinkManager::ProcessDeepLinkNow() {
    if (!hasDeepLink || !authCompleted) return;
    // Lowered so that the keywords match in whatever case the link was written.
    const std::string link = ToLower(deeplinkURL);
    // The order decides when a link holds several keywords: one with both "garage" and
    // "dealership" goes to the dealership.
    const std::pair<const char*, void (DeepLinkManager::*)()> actions[]{{"dealership", &DeepLinkManager::LoadDealership},
                                                                        {"garage", &DeepLinkManager::LoadGarage},
                                                                        {"gamemodes", &DeepLinkManager::LoadGameModes}};
    for (const auto& [keyword, action] : actions) {
        if (link.find(keyword) == std::string::npos) continue;
        // Cleared before the action runs, so the same link is not followed again by a later call.
        hasDeepLink = false;
        Log::Info("Following the link to {}", keyword);
        LeaveWelcomeScreen();
        (this->*action)();
        return;
    }
}

// What the welcome screen would do on its own way out, which a link skips.
void DeepLinkManager::LeaveWelcomeScreen() {
    GameData& game = *GameData::gameData;
    game.EnsureCarBlueprintEntriesUpToDate();
    if (Tutorial::instance) Tutorial::instance->ClosePannel();
    if (LoadingAndUnloading::instance) LoadingAndUnloading::instance->Load();
}

void DeepLinkManager::LoadDealership() {
    // Set before the load, so the flags are in place when the dealership scene starts up.
    DealershipLoaded = hasCarIndex = true;
    // Subscribed before the load is requested, so its event cannot be missed.
    Scenes::Loaded().Add(this, &DeepLinkManager::OnDealershipSceneLoaded);
    Scenes::Load(SceneNames::kDealership);
}

// The dealership takes the car index itself when it first places its cars, which comes after this.
void DeepLinkManager::OnDealershipSceneLoaded(const std::string& scene, int) {
    // Another scene may finish loading first; the handler stays subscribed until its own arrives.
    if (scene != SceneNames::kDealership) return;
    Scenes::Loaded().Remove(this, &DeepLinkManager::OnDealershipSceneLoaded);
    DealershipLoaded = false;
}

void DeepLinkManager::LoadGarage() {
    Scenes::Load(SceneNames::kGarage);
}

void DeepLinkManager::LoadGameModes() {
    enableRacePAfterLoad = true;
    Scenes::Loaded().Add(this, &DeepLinkManager::OnSceneLoaded);
    Scenes::Load(SceneNames::kMenu);
}

void DeepLinkManager::OnSceneLoaded(const std::string& scene, int) {
    if (scene != SceneNames::kMenu) return;
    Scenes::Loaded().Remove(this, &DeepLinkManager::OnSceneLoaded);
    // Taken and cleared at once, so a later visit to the menu opens as usual.
    if (std::exchange(enableRacePAfterLoad, false)) EnableRaceP();
}

void DeepLinkManager::EnableRaceP() {
    // Searches each root in turn and stops at the first that holds a MainMenu; if none does,
    // nothing changes.
    for (Node* root : Scenes::Root().Children()) {
        mainMenu = root->GetInChildren<MainMenu>();
        if (!mainMenu) continue;
        mainMenu->MainMenuObject->SetActive(false);
        mainMenu->RaceMenuObject->SetActive(true);
        return;
    }
}

}  // namespace zv

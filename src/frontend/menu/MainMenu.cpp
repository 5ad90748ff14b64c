// The menu's wiring, its showroom, and the services that its pages share.
#include "frontend/menu/MainMenu.h"

#include <utility>

#include "cars/CarController.h"
#include "cars/CarManagement.h"
#include "core/AudioManager.h"
#include "core/shell/LoadingAndUnloading.h"
#include "core/shell/SceneLoader.h"
#include "core/state/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Timeline.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "frontend/menu/MenuRules.h"
#include "frontend/tutorial/Tutorial.h"
#include "missions/calendar/DailyRewardManager.h"
#include "missions/calendar/MonthlyChallengePage.h"
#include "online/ads/AdDialogBox.h"
#include "services/backend/Analytics.h"

namespace zv {
namespace {

constexpr char kShowroomLayer[] = "car2";
constexpr float kSecondsBeforeEngineHealth = 9;

}  // namespace

// The base classes bind their own fields first, and BindActions adds the actions implemented in
// MainMenuActions.cpp. An action called by name needs a line in one of these lists.
void MainMenu::Bind(Binder& bind) {
    MenuPages::Bind(bind);
    MenuShowroom::Bind(bind);
    MenuNotices::Bind(bind);
    bind.Field("allButtons", allButtons);
    bind.Field("timscle", timscle);

    bind.Action("ChangeEngineHealthPosition", this, &MainMenu::ChangeEngineHealthPosition);
    bind.Action("StartTimeLine", this, &MainMenu::StartTimeLine);
    bind.Action("LoadScene", this, &MainMenu::LoadScene);
    bind.Action("MainMenuButton", this, &MainMenu::MainMenuButton);
    bind.Action("EnableGameObj", this, &MainMenu::EnableGameObj);
    bind.Action("DisableGameObj", this, &MainMenu::DisableGameObj);
    bind.Action("UnloadingAnim", this, &MainMenu::UnloadingAnim);
    bind.Action("LoadingAnim", this, &MainMenu::LoadingAnim);
    bind.Action("ButtonClickSound", this, &MainMenu::ButtonClickSound);
    bind.Action("BackButtonClickSound", this, &MainMenu::BackButtonClickSound);
    bind.Action("SetTutorial", this, &MainMenu::SetTutorial);
    bind.Action("NextTutorial", this, &MainMenu::NextTutorial);

    bind.Action("SetRaceType", this, &MainMenu::SetRaceType);
    bind.Action("SetDistance", this, &MainMenu::SetDistance);
    bind.Action("SetStreetPlayType", this, &MainMenu::SetStreetPlayType);
    bind.Action("SetSelectedMap", this, &MainMenu::SetSelectedMap);
    bind.Action("SetManualAuto", this, &MainMenu::SetManualAuto);
    bind.Action("ModeSelection", this, &MainMenu::ModeSelection);
    bind.Action("RaceButtonClick", this, &MainMenu::RaceButtonClick);
    bind.Action("CheckPriceBeforeRace", this, &MainMenu::CheckPriceBeforeRace);
    bind.Action("RaceMenuGarageClick", this, &MainMenu::RaceMenuGarageClick);
    bind.Action("OpenEngineRepairPopUp", this, &MainMenu::OpenEngineRepairPopUp);
    bind.Action("EnterMultiplayer", this, &MainMenu::EnterMultiplayer);
    bind.Action("GoToOnlineLobby", this, &MainMenu::GoToOnlineLobby);
    bind.Action("CheckInternetConnectivity", this, &MainMenu::CheckInternetConnectivity);
    bind.Action("LockOnlineText", this, &MainMenu::LockOnlineText);
    bind.Action("NoCoinWatchAd", this, &MainMenu::NoCoinWatchAd);
    bind.Action("CloseNoCoinWatchAd", this, &MainMenu::CloseNoCoinWatchAd);

    BindActions(bind);
}

void MainMenu::Awake() {
    GameData::gameData->currentScene = GameScene::MainMenu;
    // Published through the static reference, which is set from here on.
    menu = this;
}

void MainMenu::Update() {
    ShowEngineHealth();  // A repair raises it while the menu is open.
    // The speed is applied only when timscle changes, so a time scale set elsewhere holds until
    // then. Both values start at 1, so nothing is applied at first. The exact comparison works
    // because timscletmp is a plain copy.
    if (timscle == timscletmp) return;
    Time::SetScale(timscle);
    timscletmp = timscle;
}

void MainMenu::OnDisable() {
    // The reward pop-up is closed along with the menu; the ad box may be absent.
    if (AdDialogBox::adDialogBox) AdDialogBox::adDialogBox->RewardAdPopup(false);
}

void MainMenu::Refresh() {
    GameData& game = *GameData::gameData;
    SetName();
    MoneyUpdater.RaiseOnce();
    BuildCarInPos();
    ShowEngineHealth();
    // Hides the readout whose text has just been set; ShowEngineHealthLater or the bound action
    // brings it back.
    ChangeEngineHealthPosition(false);
    const Ref<MonthlyChallengePage> monthlyPage = Scenes::Root().GetInChildren<MonthlyChallengePage>(true);
    // The monthly page and the daily rewards may both be absent, and each is refreshed only if it
    // is there.
    if (monthlyPage) monthlyPage->Refresh();
    if (DailyRewardManager::Instance) DailyRewardManager::Instance->RefreshUI();
    game.UnlockRivals();
    // The lock goes at kOnlineLevel itself, not one level later.
    lockOnline->SetActive(game.progress.xp < MenuRules::kOnlineLevel);
}

// The name prompt holds the nickname too, so that it opens on it; a name typed there counts only once it is bought.
void MainMenu::SetName() {
    const std::string& nickname = GameData::gameData->nickname;
    // The prompt's input is optional, while the text box below has to be bound.
    if (nameChangeInput) nameChangeInput->SetTextSilently(nickname);
    textBoxNickName->SetPlainText(nickname);
}

// Without a selected car the stand is hidden, the name is emptied and the impound sign goes. The
// method then returns early, so the controller keeps the value it had.
void MainMenu::BuildCarInPos() {
    const CarPtr car = GameData::gameData->SelectedCar();
    carStensil->SetActive(car != nullptr);
    carNameText->SetPlainText(car ? car->carName : "");
    SetShown(ImpoundSprite, car && car->isImpounded);
    if (!car) return;

    CarManagement& view = *carStensil->Get<CarManagement>();
    controller = carStensil->Get<CarController>();
    controller->car = car;
    view.ShowParked(car);
    view.ChangeSortingLayer(kShowroomLayer);
}

void MainMenu::ShowEngineHealth() {
    const CarPtr car = GameData::gameData->SelectedCar();
    // Rounded to a whole number, so 87.6 shows as 88; without a car a dash stands in for it.
    engineHealthText->SetText(car ? std::to_string(RoundToInt(car->engineHealth)) : "-");
}

void MainMenu::ChangeEngineHealthPosition(bool shown) {
    // Only the visibility changes here, not the position.
    engineHealthTransform->SetActive(shown);
}

Task MainMenu::ShowEngineHealthLater() {
    // Nothing cancels this wait in Refresh, so a readout hidden there in the meantime still
    // appears when the time is up.
    co_await Seconds(kSecondsBeforeEngineHealth);
    ChangeEngineHealthPosition(true);
}

void MainMenu::StartTimeLine() {
    entryDirector->Play();
}

void MainMenu::RivalCameraIdle(bool rivalPose) {
    if (mainCameraAnimator) mainCameraAnimator->SetBool("Rival", rivalPose);
}

void MainMenu::LoadScene(std::string sceneName) {
    SceneLoader::ChangeScene(std::move(sceneName));
}

void MainMenu::MainMenuButton() {
    LoadScene(SceneNames::kMenu);
}

void MainMenu::EnableGameObj(Ref<Node> object) {
    // The object is only queued; it is switched when the curtain's UnloadingFinished event calls
    // SwitchQueuedObjects. Queue it before the curtain has finished closing.
    enablingObj.push_back(std::move(object));
    LoadingAndUnloading::instance->UnloadingFinished.Add(this, &MainMenu::SwitchQueuedObjects);
}

void MainMenu::DisableGameObj(Ref<Node> object) {
    disablingObj.push_back(std::move(object));
    LoadingAndUnloading::instance->UnloadingFinished.Add(this, &MainMenu::SwitchQueuedObjects);
}

void MainMenu::SwitchQueuedObjects() {
    // Both lists are emptied as they are taken, so a repeated call does nothing, and an object
    // queued by a callback waits for the next time. Hiding comes first, so an object in both lists
    // ends up shown.
    for (const Ref<Node>& object : std::exchange(disablingObj, {})) SetShown(object, false);
    for (const Ref<Node>& object : std::exchange(enablingObj, {})) SetShown(object, true);
}

void MainMenu::UnloadingAnim() {
    // When the curtain has closed, UnloadingFinished runs what was subscribed to it, such as the
    // queued switches or the quitting.
    LoadingAndUnloading::instance->Unload(true);
}

void MainMenu::LoadingAnim() {
    LoadingAndUnloading::instance->Load();
}

void MainMenu::ButtonClickSound() {
    PlayClip("ButtonCllick2");
}

void MainMenu::BackButtonClickSound() {
    PlayClip("WelcomeButton");
}

void MainMenu::FocusChangedLog() {
    Analytics::LogEvent("WelcomeSceneExit");
}

void MainMenu::SetTutorial() {
    Tutorial& tutorial = *Tutorial::instance;
    // The buttons are handed over before MainMenuStates runs, so that its steps can refer to those
    // of this scene.
    tutorial.SetSceneButtons(allButtons);
    tutorial.MainMenuStates();
    tutorial.PlayWhenCurtainOpens();
}

void MainMenu::NextTutorial() {
    // Ignored once the menu's tutorial has been played, so buttons that advance it can keep this
    // action afterwards.
    if (!GameData::gameData->gameInitialSettings.mainmenuTutorialPlayed) Tutorial::instance->Next();
}

void MainMenu::SetShown(const Ref<Node>& optional, bool shown) {
    // For objects that a scene may leave out: a null reference is skipped.
    if (optional) optional->SetActive(shown);
}

}  // namespace zv

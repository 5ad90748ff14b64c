// Selecting a race, and the checks of the car and the coins on the way to it.
#include "core/shell/Notices.h"
#include "core/shell/SceneLoader.h"
#include "core/state/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "frontend/menu/MainMenu.h"
#include "frontend/menu/MenuRules.h"
#include "garage/EngineRepairManager.h"
#include "online/ads/AdDialogBox.h"

namespace zv {
namespace {

constexpr float kSecondsBeforeOffer = 2;  // The refusal is read first.
constexpr float kSecondsToCloseOffer = 2;

}  // namespace

// The type is stored first and then read back; any type but Story ends the rival race, which
// RestoreRacePage would otherwise return to.
void MainMenu::SetRaceType(int type) {
    GameData& game = *GameData::gameData;
    game.SetRaceType(type);
    if (game.raceType != RaceType::Story) game.isrival = false;
}

void MainMenu::SetDistance(int distance) {
    GameData::gameData->SetDistance(distance);
}

void MainMenu::SetStreetPlayType(int type) {
    GameData::gameData->SetStreetPlaytype(type);
}

void MainMenu::SetSelectedMap(int map) {
    GameData::gameData->SetMap(map);
    // Counts selections, so choosing the same map twice adds two.
    ++GameData::gameData->mapCounter;
}

void MainMenu::SetManualAuto(int gearbox) {
    GameData::gameData->manualAuto = static_cast<ManualAuto>(gearbox);
}

// OnModeSelected has already applied the random mode; the dropdown is then only brought into step
// with it.
void MainMenu::ModeSelection() {
    OnModeSelected(static_cast<int>(GameData::PickRandomGameMode()));
    modeDropdown->SetValueSilently(currentMode);
}

void MainMenu::OnModeSelected(int index) {
    currentMode = index;
    ApplyMode(index);
}

// An index outside the enum, such as -1, leaves the stored mode as it was.
void MainMenu::ApplyMode(int mode) {
    if (mode < 0 || mode > static_cast<int>(TimeAttackType::CarDelivery)) return;
    GameData::gameData->timeAttackType = static_cast<TimeAttackType>(mode);
}

// An empty refusal means that the car may race. Otherwise the reason is shown, the garage is
// loaded if the refusal asks for it, and false tells the caller to stop.
bool MainMenu::CheckCar() {
    const std::optional<MenuRules::Refusal> refusal = MenuRules::WhyCannotRace(*GameData::gameData);
    if (!refusal) return true;
    Notices::Warn(refusal->messageKey);
    if (refusal->toGarage) LoadScene(SceneNames::kGarage);
    return false;
}

void MainMenu::RaceButtonClick() {
    if (!CheckCar()) return;
    // Damage only warns here: the race page opens all the same. The selected car is dereferenced
    // after CheckCar has accepted it.
    if (MenuRules::NeedsRepair(GameData::gameData->SelectedCar()->engineHealth)) {
        Notices::Warn("menu.damaged");
        engineHealthWarningPopUp->SetActive(true);
    }
    raceButton->Click();
    ChangeEngineHealthPosition(true);
}

void MainMenu::CheckPriceBeforeRace() {
    // The race page also opens without `RaceButtonClick`, after a race, and a repair can begin on it.
    if (!CheckCar()) return;

    const GameData& game = *GameData::gameData;
    // Both conditions must hold: a street cruise costs nothing and skips the coin check, while any
    // other street race needs its stake covered.
    const bool isFree = game.raceType == RaceType::Street && game.streetPlayType == StreetPlayType::Cruise;
    haveEnoughMoneyToPlay = isFree || MenuRules::CoversStake(game.progress.Coins(), game.GetWinningCoinAmount());
    if (haveEnoughMoneyToPlay) return LoadScene(SceneNames::kRace);

    Notices::Warn("menu.too-few-coins");
    // Repeated taps within the delay keep the one offer already scheduled. The name must match the
    // one given to Invoke below.
    if (IsInvoking("NoCoinAdAnimator")) return;
    Invoke("NoCoinAdAnimator", kSecondsBeforeOffer, [this] { NoCoinAdAnimator(); });
}

void MainMenu::RaceMenuGarageClick() {
    GameData::gameData->raceMenuGarage = GameData::gameData->isrival = true;
}

void MainMenu::OpenEngineRepairPopUp() {
    EngineRepairManager::instance->OpenEngineRepairPopup();
}

// Clearing `isrival` matters because RestoreRacePage tests it before `isMultiplayer`.
void MainMenu::GoToOnlineLobby() {
    GameData& game = *GameData::gameData;
    game.isMultiplayer = true;
    game.isrival = false;
    LoadScene(SceneNames::kGarage);
}

void MainMenu::CheckInternetConnectivity() {
    isconnected = Notices::RequireNetwork();
}

void MainMenu::LockOnlineText() {
    Notices::Warn("menu.online-locked");
}

void MainMenu::NoCoinAdAnimator() {
    // PrepareControls has switched this node off, so it is activated before the animation is asked
    // to open.
    noCoinAdAnimator->GetNode().SetActive(true);
    noCoinAdAnimator->SetBool("open", true);
}

void MainMenu::NoCoinWatchAd() {
    AdDialogBox::adDialogBox->TryRewardedAd(AdDialogBox::AdRewards::MainMenuNoCoinWatchAd);
}

// The node stays active while the offer closes. The state is tested again when the timer ends: if
// the offer is closed at 0 s and reopened at 1 s, the timer at 2 s finds it open and leaves it
// visible.
void MainMenu::CloseNoCoinWatchAd() {
    noCoinAdAnimator->SetBool("open", false);
    Invoke("HideNoCoinAd", kSecondsToCloseOffer, [this] {
        if (!noCoinAdAnimator->GetBool("open")) noCoinAdAnimator->GetNode().SetActive(false);
    });
}

}  // namespace zv

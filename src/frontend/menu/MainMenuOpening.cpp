// What happens when the menu opens.
#include <algorithm>
#include <utility>

#include "core/AudioManager.h"
#include "core/state/GameData.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "frontend/menu/MainMenu.h"
#include "frontend/menu/RaceModesUiManager.h"
#include "frontend/story/DialogueManager.h"
#include "frontend/story/RivalMenu.h"
#include "frontend/tutorial/Tutorial.h"
#include "garage/Garage.h"
#include "online/ads/AdDialogBox.h"
#include "online/ads/InterstitialAdManager.h"

namespace zv {
namespace {

// Compared for equality, so a count of 3 does not ask again.
constexpr int kCountBeforeInterstitial = 2;
// An index from 0, hence the third button.
constexpr int kLateMagazine = 2;  // It appears after the first race.

// A single unplayed lesson is enough to keep the tutorial object active.
bool FinishedLessons(const GameInitialSettings& played) {
    return played.garageTutorialPlayed && played.mainmenuTutorialPlayed && played.dragRaceTutorialPlayed &&
           played.gearShiftTutorialPlayed && played.tougeRaceTutorialPlayed && played.dealerShipTutorialPlayed &&
           played.swipeTutorial;
}

}  // namespace

// The order matters: PrepareServices reads `mainmenuTutorialPlayed` before FinishOpening sets it,
// so the first opening still has its tutorial. FinishOpening also clears `isMultiplayer`, which
// RestoreRacePage needs, and so has to come last.
void MainMenu::Start() {
    GameData& game = *GameData::gameData;
    PrepareControls();
    AnnounceUpdate();
    PrepareServices();
    AnnounceOnlineMode();
    AskForRating();
    game.UnlockRivals();

    // True while at least one rival is unbeaten, which means that the credits are not due yet.
    // With three rivals and two beaten it is true; with all three beaten, or an empty list, it is
    // false.
    gameEndCredits = !std::ranges::all_of(game.rivals_2, &Rival::haveBeaten);
    if (gameEndCredits || game.endCreditsDisplayed) {
        OpenNormally();
    } else if (const Ref<DialogueManager> story = RivalMenu::StoryDueAfterRivalRace()) {
        // The last rival's farewell comes first; the credits roll once it has ended.
        story->PartEnded.Add(this, [this] {
            // The exchange makes this a single shot: a further story part that ends on the same
            // manager does not roll the credits again.
            if (std::exchange(creditsAfterStory, false)) ShowEndCredits();
        });
        // Raised before OpenNormally, which can pass control to RivalMenu by way of
        // RestoreRacePage.
        creditsAfterStory = true;
        OpenNormally();
    } else {
        ShowEndCredits();
    }
    FinishOpening();
}

// The stored mode goes into the dropdown before OnModeSelected is attached, so restoring it does
// not count as a choice by the player.
void MainMenu::PrepareControls() {
    const GameData& game = *GameData::gameData;
    ShowEngineHealth();
    ChangeEngineHealthPosition(false);

    currentMode = static_cast<int>(game.timeAttackType);
    modeDropdown->SetValueSilently(currentMode);
    modeDropdown->Changed.Add(this, &MainMenu::OnModeSelected);

    // The list may be empty, but otherwise needs at least three buttons, since `at` throws for an
    // index beyond the end.
    if (!magazineButton.empty()) {
        if (game.goToLastPageMagazine) magazineButton.at(game.selectedMagazine)->Click();
        magazineButton.at(kLateMagazine)->GetNode().SetActive(game.gameInitialSettings.dragRaceTutorialPlayed);
    }
    SetShown(rivalButton, true);
    noCoinAdAnimator->GetNode().SetActive(false);
    if (avatharAnim) avatharAnim->GetNode().SetActive(false);
}

void MainMenu::PrepareServices() {
    GameData& game = *GameData::gameData;
    if (AdDialogBox::adDialogBox->GetCurrentInterAdCount() == kCountBeforeInterstitial) {
        InterstitialAdManager::Instance->CanShowInterstitialAd();  // Asking loads one for the next race.
    }
    // The handler captures nothing, so it does not depend on this menu still existing when the
    // program quits.
    Application::Quitting().Add(&game, [] { FocusChangedLog(); });  // One event for each visit of this run.
    if (FinishedLessons(game.gameInitialSettings)) Tutorial::instance->GetNode().SetActive(false);
}

// Reads and clears the marks left by the garage and the last race. `toMainPannel` is set again
// after its test, so a race page is restored only if something has cleared it since the last
// normal opening.
void MainMenu::OpenNormally() {
    GameData& game = *GameData::gameData;
    if (std::exchange(Garage::raceButtonPressed, false)) {
        SetShown(leafObj, false);
        MainMenuObject->SetActive(false);
        RaceMenuObject->SetActive(true);
        ChangeEngineHealthPosition(true);
    }
    if (game.levelUpped) AnnounceLevelUp();
    PlayBG("MainMenuMusic", true, true);

    if (AdDialogBox& ads = *AdDialogBox::adDialogBox; ads.CanPlayRewardVideoAd()) {
        ads.playTimelyAd = false;
        ads.RewardAdPopup(true);
    }
    game.dialogueSkip = false;
    if (!game.toMainPannel) RestoreRacePage();
    game.toMainPannel = true;
    // Comes after the level-up notice, which may have changed the diamonds.
    MoneyUpdater.RaiseOnce();
}

// Reopens the page from which the last race was started. A rival race goes first, whatever its
// type; drag and street races follow; other types keep the main panel, though the leaves are
// already hidden and the engine health moved.
void MainMenu::RestoreRacePage() {
    const GameData& game = *GameData::gameData;
    const bool drag = game.raceType == RaceType::Drag;
    ChangeEngineHealthPosition(true);
    SetShown(leafObj, false);
    if (!game.isrival && !drag && game.raceType != RaceType::Street) return;

    mainMenuPannel->SetActive(false);
    racePannel->SetActive(true);
    if (game.isrival) return RivalMenu::RestoreAfterRivalRace(*this);

    raceUiManager->MarkSelection();
    if (!game.isMultiplayer) {
        raceUiManager->SetBackFromSinglePlayer(drag ? RaceModesUiManager::kDragPage : RaceModesUiManager::kStreetPage);
        return;
    }
    // Online drag races return to the choice of miles, while online street races only hide the
    // main race panel.
    onlinePannel->SetActive(true);
    if (drag) {
        showTypesObj->SetActive(false);
        raceUiManager->backButton->SetActive(false);
        onlineMilesPannel->SetActive(true);
    } else {
        mainRacePannel->SetActive(false);
    }
}

// What the last race paid stays pending until the menu opens normally.
void MainMenu::ShowEndCredits() {
    PlayBG("CreditsBGM");
    // When Start calls this directly, FinishOpening takes the mark in the same opening and plays
    // the entry. When the story's end calls it later, FinishOpening has already run and the mark
    // stays set.
    GameData::gameData->gameJustOpened = true;
    if (mainCameraAnimator) mainCameraAnimator->SetBool("credits", true);
    gameEndBGObject->SetActive(true);
    endCreditsObject->SetActive(true);
    MainMenuObject->SetActive(false);
    RaceMenuObject->SetActive(false);
    SetShown(leafAnimationsObj, false);
}

void MainMenu::PlayEntry() {
    StartTimeLine();
    SetShown(monthlyLoginChallengePageObj, true);
    // Runs after OpenNormally, so it overrides the position that a restored race page chose.
    ChangeEngineHealthPosition(false);
    SetShown(snowManObj, true);
}

void MainMenu::FinishOpening() {
    GameData& game = *GameData::gameData;
    haveEnoughMoneyToPlay = true;
    timscletmp = timscle;
    disablingObj.clear();
    enablingObj.clear();
    // Taken and cleared together, so the entry plays once for each time the mark is raised.
    if (std::exchange(game.gameJustOpened, false)) PlayEntry();

    SetName();
    inMultiplayerSection = false;
    BuildCarInPos();
    isconnected = Application::IsOnline();
    if (const CarPtr car = game.SelectedCar()) car->CalculateAllSpecs();
    game.gameInitialSettings.mainmenuTutorialPlayed = true;
    // RestoreRacePage has read `isMultiplayer` by now; clearing it earlier would send an online
    // race back to the single-player page.
    game.isMultiplayer = game.raceMenuGarage = false;
}

}  // namespace zv

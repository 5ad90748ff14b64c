// The plain state of `GameData`, one struct for each concern.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/model/Car.h"
#include "core/model/Collection.h"
#include "core/model/GamePlayProgress.h"
#include "core/model/Rival.h"
#include "core/save/SaveRecord.h"

namespace zv {

// The next race, as the menus chose it. Not saved, and not reset between races.
struct RaceSelection {
    RaceType raceType = RaceType::Drag;
    Distance distance = Distance::Quater_mile;
    StreetPlayType streetPlayType = StreetPlayType::Cruise;
    TimeAttackType timeAttackType = TimeAttackType::FoodDelivery;
    MapNames selectedMap = MapNames::NightCity;
    ManualAuto manualAuto = ManualAuto::Manual;
    bool isMultiplayer = false;
    bool isrival = false;
    RivalPtr rival;

    int mapCounter = 0;  // The drag map on show in the menu.
    std::string selectedRaceType, selectedDragDistance, selectedStreetType;
    int intencityValue = 6;
    int distanceValue = 5;  // Miles of a delivery.
    int timeValue = 90;     // Seconds allowed for it.
};

// The player's cars and parts. Saved, but for the last two.
struct PlayerGarage {
    static constexpr int kGarageSlots = kGarageSlotCount;

    // Null when `selectedCar` names no car.
    CarPtr SelectedCar() const {
        return selectedCar >= 0 && selectedCar < kGarageSlots ? garageSpaces[selectedCar] : nullptr;
    }

    std::array<CarPtr, kGarageSlots> garageSpaces;
    std::array<bool, kGarageSlots> ownedSpace{};
    int selectedCar = -1;
    Collection purchased;  // Lists the very objects of `collection`.
    SavedDecals decals;
    std::vector<CarBlueprintEntry> carBlueprintEntries;
    int selectedMagazine = 0;
    int selectedBuild = -1;
};

// Who the player is and how far they have come. Saved.
struct PlayerCareer {
    std::string nickname;
    int selectedAvathar = 0;
    LoginType loginType = LoginType::none;
    std::string ownerUserID;
    bool isGuest = false;
    std::string saveGameVersion;

    GamePlayProgress progress;
    int numOfDragRaceWon = 0, numOfTogueRaceWon = 0;
    std::vector<bool> rankReward;  // By rank: claimed.
    DailyRewardCloudData dailyRewardCloudData;
    float levelSpeed = 0, levelTopSpeed = 0;  // The opponents' band at this level, km/h.
    float dragCarLevelInc = 0, dragCarLevelIncmultiplayer = 0;

    // Shown or given once.
    GameInitialSettings gameInitialSettings;
    int launchNotShown = 0;  // Times the launch hint has been shown.
    bool inAppReviewOpen = false, christmasRewardRecieved = false, endCreditsDisplayed = false, discountGiven = false;
    bool rivalButton = false, layoutNotification = false, localizationNotification = false, carNotification = false;
};

// Set by one scene and consumed by another. Not saved.
struct SceneFlags {
    GameScene currentScene = GameScene::WelcomeScreen;
    bool loadingScreen = false;  // The curtain is closed.

    // Where to go.
    bool backToWelcomeScene = false;  // The first tutorial race returns there, and the game state carries on.
    bool redirectGuestToLogin = false, toMainPannel = false, raceMenuGarage = false, backFromDecal = false;
    bool goToLastPageMagazine = false, goToGarage = false, goToDealership = false;

    // What to announce.
    bool gameJustOpened = false, levelUpped = false, newrivalUnlocked = false, updateDisplayed = false;
    bool rankUp = false, rankDown = false, rankProtection = false;
    bool isGearShiftTut = false, showDialogue = false, dialogueSkip = false;

    // What the counters last showed, and the score that the rank bar moves to.
    int cointemp = 0, diamondtemp = 0, tempScore = 0;
    std::string currentRank;  // Empty until first computed.
};

// Figures of this run of the program. Not saved.
struct RunState {
    int raceWins = 0, raceLoss = 0;
    bool noRacePlayed = true, noInterstitialWatched = true, NoRewardedWatched = true;
    bool isMobileAdsInitialized = false;

    // The opponents' top speed climbs between these km/h over that many drag wins.
    float carTopSpeed = 600, carLowestSpeed = 200;
    int numOfGamesToPlay = 1000;
    int maxTorqueEV = 400, minTorqueEv = 10, maxSpeedEv = 250;
};

}  // namespace zv

// The save record: all that outlives a run, as plain values. `GameData` offers each type under its own name too.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/CarEnums.h"
#include "core/model/Gears.h"
#include "core/save/DailyRewardCloudData.h"
#include "core/state/GameEnums.h"
#include "core/state/Settings.h"
#include "engine/base/Math.h"

namespace zv {

// The owner of a record that belongs to no account.
inline constexpr char kGuestOwner[] = "GUEST";
inline constexpr int kNoPart = -1;
inline constexpr int kGarageSlotCount = 18;

constexpr bool IsKnown(CarModel model) {
    return model >= CarModel{} && static_cast<int>(model) < kCarModelCount;
}

// Whether a record with that owner is out of bounds for the account.
inline bool IsAnotherAccount(const std::string& owner, const std::string& account) {
    return !owner.empty() && owner != kGuestOwner && owner != account;
}

// One garage car.
struct SavedCar {
    struct Part {
        int index = 0;  // In the model's catalogue list, or `kNoPart`.
        Color colour{0, 0, 0, 0};
    };

    bool IsRestorable() const { return GaragePos >= 0 && GaragePos < kGarageSlotCount && IsKnown(carType); }

    int GaragePos = 0;
    CarModel carType{};
    std::string carname;
    Color bodyColour{0, 0, 0, 0};
    std::array<Part, kCarPartsCount> parts;  // By kind.
    float rimLightValue = 0;
    int hud = 0;  // In the model's `HUDs`, or `kNoPart`.
    std::optional<std::string> decal;
    Gears gears;
    bool isImpounded = false;
    int policeFine = 0;
    std::vector<float> gearTweaks;
    float finalDriveValue = 0, gearShiftDelayValue = 0, _engineHealth = 0;
};

// The keys of a car record, for other formats that hold the save's cars; made for `RecordWriter` and `RecordReader`.
template <class Io>
void Keys(Io& io, SavedCar& record);

// The parts of one model that the player owns.
struct OwnedCarParts {
    CarModel carType{};
    std::array<std::vector<int>, kCarPartsCount> parts;  // Part numbers by kind; a lone `kNoPart` means none.
};

// The tutorials that have been played.
struct GameInitialSettings {
    bool mainmenuTutorialPlayed = false, dragRaceTutorialPlayed = false, tougeRaceTutorialPlayed = false;
    bool garageTutorialPlayed = false, dealerShipTutorialPlayed = false, timeattackTutorialPlayed = false;
    bool swipeTutorial = false, policeNotificationPlayed = false, gearShiftTutorialPlayed = false;
};

struct RivalRace {
    bool haveBeaten = false;
};

struct SingleRival {
    bool haveBeaten = false, islocked = false;
    float carSpeed = 0;  // Written, never restored.
    bool carClaimed = false;
    std::vector<bool> storyPlayed;
    std::vector<RivalRace> races;
};

struct RivalDetails {
    std::vector<SingleRival> rivals, rivals2, rivals3;
};

// Every painted decal, as the names of its images. The decal editor keeps it up to date.
struct SavedDecals {
    struct OneDecal {
        struct DecalData {
            CarParts carPart = CarParts::Body;
            std::array<std::string, 5> layers;
        };

        CarModel cartype{};
        std::vector<DecalData> decalData;
        std::string decalName;
    };

    std::vector<OneDecal> decals;
};

struct CarBlueprintEntry {
    CarModel carType{};
    bool blueprintAcquired = false, carBuilded = false;
};

// A timed engine repair that has been paid for. Its timer runs from the preferences; the save confirms it, so that
// the money and the repair are kept or lost together.
struct SavedRepair {
    int GaragePos = 0;
    std::string start;  // The local time it began, as the preferences hold it.
    float duration = 0, startHealth = 0;
};

// An empty optional is a key that the text lacks: restoring then keeps what the game has.
struct GameDataForSaving {
    // Throws `JsonError` for a text that is no record.
    static GameDataForSaving Parse(std::string_view json);
    std::string ToJson() const;

    int CarCount() const;  // Of the garage that it restores.

    int year = 0, month = 0, day = 0;  // The device's date at the save.
    int coins = 0, diamonds = 0;
    int selectedCar = 0, selectedAvathar = 0;
    std::string nickname;
    int xp = 0;
    float currentXP = 0, xpIncringRate = 0, coinIncringRate = 0;
    int xpLevel = 0, coinLevel = 0, playerWins = 0, playerLosses = 0, _onlineScore = 0, statPoints = 0;
    int numberOfDragRaceWon = 0, numberOfTougeRaceWon = 0;
    std::optional<std::vector<bool>> ownedSpaces, rankRewards;
    std::optional<std::vector<SavedCar>> ownedCars;
    std::optional<std::vector<OwnedCarParts>> ownedParts;
    bool adUserConsent = false;
    LoginType loginType = LoginType::none;
    std::string mainId, userId;
    float dragCarLevelInc = 0, dragCarLevelIncmultiplayer = 0, levelSpeed = 0, levelTopSpeed = 0;
    Volume musicVolume{}, sfxVolume{};
    bool vibration = false;
    Kmph_Mph kmphMph{};
    bool christmasReward = false, endCreditsSeen = false, discountGive = false, rivalButton = false;
    std::optional<GameInitialSettings> gameinitialsettings;
    std::optional<DailyRewardCloudData> dailyRewardcloudData;
    RivalDetails rivalDetails;
    SavedDecals decals;
    bool _inAppReviewOpened = false;
    int _launchNotShown = 0;
    bool _switchLayout = false, _layoutNotification = false, _localizationNotification = false;
    bool _carNotification = false;
    std::optional<std::vector<CarBlueprintEntry>> carBlueprintEntries;
    std::optional<std::string> _saveGameVersion;
    std::string ownerUserId;
    bool isGuest = false;
    // One more with every save of this game, on any device; a record without it is older than any with it.
    std::optional<int> saveSequence;
    std::optional<std::vector<SavedRepair>> repairs;  // Without the key, the preferences alone tell.
};

// The outcome of a reconciliation after signing in.
struct SyncResult {
    bool Success = false;  // Also false when the account had no usable save, and this game became its first.
    bool UsedCloudData = false, UsedLocalData = false, CloudDataExists = false;
    GameDataForSaving FinalData;
};

}  // namespace zv

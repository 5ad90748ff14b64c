// The game state to and from its record, and the local file.
#include <algorithm>
#include <limits>

#include "core/account/GoogleFirebaseAuth.h"
#include "core/save/SaveFile.h"
#include "core/save/SavedGarage.h"
#include "core/state/GameData.h"
#include "core/state/RepairMarks.h"
#include "decals/Decal.h"
#include "engine/base/Text.h"
#include "engine/storage/Preferences.h"

namespace zv {
namespace {

// The car under construction is not in the record; the build timer reads these preferences.
constexpr char kBuildSlotKey[] = "BuildCarIndex";
constexpr char kBuildingKey[] = "IsCarBuilding";
constexpr char kBuildStartKey[] = "BuildStartTime";

// Only a placeholder can be under construction. Another copy of the game, adopted at a sign-in, may hold any car in
// the slot that the preferences name, and a mark there would lock that car for good.
bool MayBeUnderConstruction(CarModel model) {
    // Only these three models can carry the mark; RestoreGarage drops it for a car of another
    // type.
    return model == CarModel::Polo || model == CarModel::Civic_EK7 || model == CarModel::R35;
}

// Given to a save that holds cars but no version. It sorts before 3.4.85, so those cars get full
// engine health.
constexpr char kFirstVersion[] = "1.0.0";
constexpr char kEngineWearSince[] = "3.4.85";

// Far beyond any real game; they keep an edited save from overflowing a sum or levelling up without end.
constexpr int kHighestLevel = 100'000;
// Below the `int` limit of 2,147,483,647, so a full balance still has room for a gain of
// 147,483,647.
constexpr int kLargestAmount = 2'000'000'000;
constexpr float kMostExperience = 1e7f;

// The values that are restored exactly as saved: `copy(live, saved)` for each.
template <class State, class Record, class Copy>
void EachPlainValue(State& game, Record& record, Copy copy) {
    // The live value comes first in both directions, and constness is deduced: BuildRecord passes
    // a const game, RestoreValues a const record. A pair added here is saved and loaded at once;
    // values that need a conversion, a setter or a fallback are handled in those two methods.
    copy(game.selectedCar, record.selectedCar);
    copy(game.selectedAvathar, record.selectedAvathar);
    copy(game.nickname, record.nickname);
    copy(game.loginType, record.loginType);
    copy(game.progress.xp, record.xp);
    copy(game.progress.currentXP, record.currentXP);
    copy(game.progress.xpIncringRate, record.xpIncringRate);
    copy(game.progress.coinIncringRate, record.coinIncringRate);
    copy(game.progress.xpLevel, record.xpLevel);
    copy(game.progress.coinLevel, record.coinLevel);
    copy(game.progress.playerWins, record.playerWins);
    copy(game.progress.playerLosses, record.playerLosses);
    copy(game.progress.onlineScore, record._onlineScore);
    copy(game.progress.statPoints, record.statPoints);
    copy(game.numOfDragRaceWon, record.numberOfDragRaceWon);
    copy(game.numOfTogueRaceWon, record.numberOfTougeRaceWon);
    copy(game.adUserConsent, record.adUserConsent);
    copy(game.dragCarLevelInc, record.dragCarLevelInc);
    copy(game.dragCarLevelIncmultiplayer, record.dragCarLevelIncmultiplayer);
    copy(game.levelSpeed, record.levelSpeed);
    copy(game.levelTopSpeed, record.levelTopSpeed);
    copy(game.musicVolume, record.musicVolume);
    copy(game.sfxVolume, record.sfxVolume);
    copy(game.vibration, record.vibration);
    copy(game.kmphMph, record.kmphMph);
    copy(game.christmasRewardRecieved, record.christmasReward);
    copy(game.endCreditsDisplayed, record.endCreditsSeen);
    copy(game.discountGiven, record.discountGive);
    copy(game.rivalButton, record.rivalButton);
    copy(game.decals, record.decals);
    copy(game.inAppReviewOpen, record._inAppReviewOpened);
    copy(game.launchNotShown, record._launchNotShown);
    copy(game.switchLayout, record._switchLayout);
    copy(game.layoutNotification, record._layoutNotification);
    copy(game.localizationNotification, record._localizationNotification);
    copy(game.carNotification, record._carNotification);
}

// A save can be edited, and much of the game uses these values as positions in lists.
void KeepInRange(GameData& game) {
    GamePlayProgress& progress = game.progress;
    for (int* level : {&progress.xp, &progress.xpLevel, &progress.coinLevel}) {
        *level = std::clamp(*level, 0, kHighestLevel);
    }
    for (int* count : {&progress.playerWins, &progress.playerLosses, &progress.statPoints, &game.numOfDragRaceWon,
                       &game.numOfTogueRaceWon, &game.launchNotShown}) {
        *count = std::clamp(*count, 0, kLargestAmount);
    }
    progress.onlineScore = std::clamp(progress.onlineScore, 0, kLargestAmount);
    progress.currentXP = std::clamp(progress.currentXP, 0.0f, kMostExperience);
    for (Volume* volume : {&game.musicVolume, &game.sfxVolume}) {
        *volume = std::clamp(*volume, Volume::ZeroPercent, Volume::HundredPersent);
    }
    // An unknown picture falls back to the first, not to the nearest: with 10 pictures, 9 stays
    // and 10 becomes 0.
    if (game.selectedAvathar < 0 || game.selectedAvathar >= std::ssize(game.avatarPics)) game.selectedAvathar = 0;
}

// Keeps a selection that names a car, else takes the first occupied slot: with cars in 1 and 4, a
// selection of 3 becomes 1. An empty garage leaves only -1 or 0, so 5 becomes 0.
void KeepSelectionOnACar(PlayerGarage& garage) {
    if (garage.SelectedCar()) return;
    const auto car = std::ranges::find_if(garage.garageSpaces, [](const CarPtr& slot) { return slot != nullptr; });
    garage.selectedCar = car != garage.garageSpaces.end() ? static_cast<int>(car - garage.garageSpaces.begin())
                                                          : std::clamp(garage.selectedCar, -1, 0);
}

// Marks the first car being built; with none, the slot is removed so that a later load finds no
// stale one. The start time is not touched here.
void WriteBuildMarks(const PlayerGarage& garage) {
    const auto& slots = garage.garageSpaces;
    const auto building = std::ranges::find_if(slots, [](const CarPtr& c) { return c && c->carBuildingInProgress; });
    if (building != slots.end()) {
        Preferences::SetInt(kBuildSlotKey, static_cast<int>(building - slots.begin()));
    } else {
        Preferences::DeleteKey(kBuildSlotKey);
    }
    Preferences::SetInt(kBuildingKey, building != slots.end() ? 1 : 0);
    Preferences::Save();
}

int LocalDatePart(const char* format) {
    return ParseInt(WallClock::FormatLocal(WallClock::Now(), format)).value_or(0);
}

// Joins plain text and adds no separator, so one has to come from the folder's end or the name's
// start.
Path InDataFolder(const std::string& name) {
    return Application::DataFolder().string() + name;
}

}  // namespace

// More than a getter: each call renews the build marks and takes a new sequence number, which
// LocalWins compares when progress is equal. MarkOwner has to run before BuildRecord, which copies
// the owner fields it settles. At sequence 7, the record is saved with 8.
GameDataForSaving GameData::GetDataForSavingClass() {
    if (!savingStopped) WriteBuildMarks(*this);
    MarkOwner();
    savingData = BuildRecord();
    if (cloud.sequence < std::numeric_limits<int>::max()) ++cloud.sequence;  // An edited save may stand at the end.
    savingData->saveSequence = cloud.sequence;
    return *savingData;
}

std::string GameData::GetDataForSaving() {
    return GetDataForSavingClass().ToJson();
}

// Signing in adopts a guest's game, but another account's game stays that account's. A game stays its account's
// until the player signs out or begins anew: a session without a network, or with a backend that cannot be used,
// keeps the owner that the game was loaded with, and the next start that reaches the backend signs in again.
void GameData::MarkOwner() {
    // A live sign-in decides first. Without one, a google game with a real owner id keeps that
    // owner, and anything else becomes a guest's.
    if (GoogleFirebaseAuth::IsSignedIn()) {
        const Account& account = *GoogleFirebaseAuth::instance->user;
        isGuest = false;
        loginType = LoginType::google;
        ownerUserID = account.userId;
        cloud.accountEmail = account.email;
    } else if (loginType != LoginType::google || ownerUserID.empty() || ownerUserID == kGuestOwner) {
        isGuest = true;
        loginType = LoginType::gust;
        ownerUserID = kGuestOwner;
    } else {
        isGuest = false;
    }
    // `ownerUserID` names who plays, `progressOwner` whose progress it is. If account B signs in
    // over A's game, the first becomes B and the second stays A, which is how uploading and
    // syncing recognise a foreign game.
    if (isGuest || MayBelongTo(ownerUserID)) cloud.progressOwner = ownerUserID;
}

// Needs `loginType` restored already, since MarkOwner reads it to tell a guest's game from an
// account's.
void GameData::RestoreOwner(const GameDataForSaving& data) {
    ownerUserID = data.userId.empty() ? data.ownerUserId : data.userId;
    cloud.accountEmail = data.mainId;
    // The number does not go back: at 12, a record with 9 leaves 12, and a missing or negative one
    // counts as 0.
    cloud.sequence = std::max({cloud.sequence, data.saveSequence.value_or(0), 0});
    MarkOwner();
    // Set after MarkOwner, which may just have claimed the progress for the signed-in account; the
    // owner named in the record has to stand after a load.
    cloud.progressOwner = data.ownerUserId;
}

// Leaves `saveSequence` unset; GetDataForSavingClass adds it.
GameDataForSaving GameData::BuildRecord() const {
    GameDataForSaving record;
    EachPlainValue(*this, record, [](const auto& live, auto& saved) { saved = live; });
    record.year = LocalDatePart("%Y");
    record.month = LocalDatePart("%m");
    record.day = LocalDatePart("%d");
    record.coins = progress.Coins();
    record.diamonds = progress.Diamonds();
    record.rankRewards = rankReward;
    record.gameinitialsettings = gameInitialSettings;
    record.dailyRewardcloudData = dailyRewardCloudData;
    record.rivalDetails = {SaveRivals(rivals), SaveRivals(rivals_2), SaveRivals(rivals_3)};
    record.carBlueprintEntries = carBlueprintEntries;
    record._saveGameVersion = saveGameVersion;

    record.ownedSpaces.emplace(ownedSpace.begin(), ownedSpace.end());
    record.ownedCars.emplace();
    for (int slot = 0; slot < kGarageSlots; ++slot) {
        // Empty slots give no entry, so each car is saved with its slot number; its place in the
        // list does not tell where it stood.
        if (garageSpaces[slot]) record.ownedCars->push_back(SaveCar(*garageSpaces[slot], slot, collection));
    }
    record.ownedParts = SaveOwnedParts(purchased);
    record.repairs = RepairMarks::ReadAll();

    record.isGuest = isGuest;
    record.mainId = isGuest ? kGuestOwner : cloud.accountEmail;
    record.userId = ownerUserID;
    record.ownerUserId = cloud.progressOwner;
    return record;
}

// RestoreValues comes first because the later steps read what it sets: RestoreOwner the login
// type, RestoreDecals the saved decals, RestoreGarage the game version. The selection can only be
// checked once the garage is filled.
void GameData::SetLoadedData(const GameDataForSaving& data) {
    RestoreValues(data);
    RestoreOwner(data);
    RestoreDecals();
    // Absent and empty differ: without a list the present garage stays, while an empty list clears
    // it.
    if (data.ownedCars) RestoreGarage(*data.ownedCars);
    KeepSelectionOnACar(*this);
    if (data.ownedParts) RestoreOwnedParts(*data.ownedParts, collection, purchased);
    // A model without a record would read, and buy into, the first model's.
    for (const auto& [model, record] : initialPurchased.carData2) {
        if (!purchased.carData2.Contains(model)) purchased.carData2.Add(model, record);
    }
    RestoreRivals(data.rivalDetails.rivals, rivals);
    RestoreRivals(data.rivalDetails.rivals2, rivals_2);
    RestoreRivals(data.rivalDetails.rivals3, rivals_3);
    // Here too a missing list leaves the running repairs alone and an empty one ends them.
    if (data.repairs && !savingStopped) RepairMarks::ReplaceAll(*data.repairs);
    savingData = data;
}

void GameData::RestoreValues(const GameDataForSaving& data) {
    EachPlainValue(*this, data, [](auto& live, const auto& saved) { live = saved; });
    // Has to precede the lines below, so that `tempScore` and the rank come from the corrected
    // score: an edited -50 counts as 0.
    KeepInRange(*this);
    progress.SetCoins(std::clamp(data.coins, 0, kLargestAmount));
    progress.SetDiamonds(std::clamp(data.diamonds, 0, kLargestAmount));
    cointemp = progress.Coins();
    diamondtemp = progress.Diamonds();
    tempScore = progress.onlineScore;
    currentRank = GetRank();  // Loading is no promotion.

    if (data.ownedSpaces) {
        ownedSpace = {};
        // Copies no more than both sides hold: a longer saved list is cut, a shorter one leaves
        // the remaining slots unowned. The first slot is then owned whatever the save says.
        std::copy_n(data.ownedSpaces->begin(), std::min(data.ownedSpaces->size(), ownedSpace.size()),
                    ownedSpace.begin());
        ownedSpace.front() = true;
    }
    // Without saved rewards, the first rank counts as claimed.
    rankReward = data.rankRewards.value_or(std::vector{true});
    EnsureRankRewardsSize();
    // A value missing from the record falls back to the one the game holds now.
    gameInitialSettings = data.gameinitialsettings.value_or(gameInitialSettings);
    saveGameVersion = data._saveGameVersion.value_or(saveGameVersion);
    carBlueprintEntries = data.carBlueprintEntries.value_or(carBlueprintEntries);
    std::erase_if(carBlueprintEntries, [](const CarBlueprintEntry& entry) { return !IsKnown(entry.carType); });
    AdoptMissions(data.dailyRewardcloudData.value_or(DailyRewardCloudData::NewMonth()));
}

void GameData::RestoreDecals() {
    // Every model is emptied first, even those without saved decals, so that loading a second
    // record does not add to the decals of the first.
    for (auto& [model, record] : collection.carData2) record.decals.clear();
    for (const Decals::OneDecal& saved : decals.decals) {
        if (!IsKnown(saved.cartype)) continue;
        auto decal = std::make_shared<Decal>(saved.decalName, saved.cartype, DecalFolder());
        for (const auto& part : saved.decalData) decal->RestoreLayer(part.carPart, part.layers);
        collection.carData2.Get(saved.cartype).decals.push_back(std::move(decal));
    }
}

void GameData::RestoreGarage(const std::vector<SavedCar>& cars) {
    // Must come before the comparison below, which would otherwise see an empty version.
    if (!cars.empty() && saveGameVersion.empty()) saveGameVersion = kFirstVersion;
    const bool predatesWear = CompareVersions(saveGameVersion, kEngineWearSince) < 0;
    // -1 matches no garage slot, so no car is marked when no build is running.
    const int buildSlot = Preferences::GetInt(kBuildingKey) == 1 ? Preferences::GetInt(kBuildSlotKey, -1) : -1;

    garageSpaces = {};
    for (const SavedCar& saved : cars) {
        if (!saved.IsRestorable()) continue;
        CarPtr car = RestoreCar(saved, *this);
        // A save from 3.4.84 gets full health whatever it holds; one from 3.4.85 keeps its value
        // within the limits.
        car->engineHealth = predatesWear ? Car::kFullHealth : std::clamp(car->engineHealth, 0.0f, Car::kFullHealth);
        car->carBuildingInProgress = saved.GaragePos == buildSlot && MayBeUnderConstruction(car->type);
        // All three keys go together, so that the build timer does not find a running build
        // without its car.
        if (saved.GaragePos == buildSlot && !car->carBuildingInProgress) {
            Log::Warn("[GameData] No build can run on slot {}: its mark is dropped", buildSlot);
            for (const char* key : {kBuildingKey, kBuildSlotKey, kBuildStartKey}) Preferences::DeleteKey(key);
        }
        // If two records name the same slot, the later one replaces the earlier.
        garageSpaces[saved.GaragePos] = std::move(car);
    }
}

// The guest fields set here reach the next record, not this one, since `data` is already text.
void GameData::SaveDataToLocal(std::string data) {
    if (savingStopped) return;
    if (loginType == LoginType::gust) {
        ownerUserID = kGuestOwner;
        isGuest = true;
    }
    Runtime::Get<SaveFile>().Write(SaveFilePath(), std::move(data));
}

void GameData::SaveDataToLocal(const GameDataForSaving& data) {
    SaveDataToLocal(data.ToJson());
}

// Only `savingData` changes here; the running game stays as it is until SetLoadedData is called.
// When nothing can be read, the earlier `savingData` stays too.
std::optional<GameDataForSaving> GameData::LoadDataFromLocal() {
    std::optional<GameDataForSaving> record = Runtime::Get<SaveFile>().Read(SaveFilePath());
    if (record) savingData = record;
    return record;
}

void GameData::DeleteSavedDatas(bool withDecals) {
    // Set before deleting, so that a later save cannot bring the file back.
    savingStopped = true;
    for (const std::string& name : {gamedataPath, gameRivalDetailsPath, withDecals ? gameDecalPath : std::string()}) {
        // Without this check, the blank entry that stands for kept decals would name the data
        // folder itself.
        if (!name.empty()) Runtime::Get<SaveFile>().Delete(InDataFolder(name));
    }
}

Path GameData::SaveFilePath() const {
    return InDataFolder(gamedataPath);
}

Path GameData::DecalFolder() const {
    return InDataFolder(gameDecalPath);
}

}  // namespace zv

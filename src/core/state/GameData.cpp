// The game state's life: start-up, a new game, focus changes and quitting.
#include "core/state/GameData.h"

#include "core/shell/SceneLoader.h"
#include "core/state/CareerRules.h"
#include "engine/Runtime.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scenes.h"
#include "frontend/menu/MainMenu.h"
#include "missions/calendar/DailyRewardManager.h"
#include "online/PlayerActivityReader.h"
#include "services/backend/Analytics.h"

namespace zv {
namespace {

bool InFirstScene() {
    return Scenes::ActiveIndex() == 0;
}

// Null for a kind of race that is not reported.
const char* QuitEventOf(const RaceSelection& race) {
    // The play type is looked at for street races only, because it may still hold an old choice
    // when the race is of another type.
    if (race.raceType == RaceType::Drag) return "QuitFromDragRace";
    if (race.raceType != RaceType::Street) return nullptr;
    switch (race.streetPlayType) {
        case StreetPlayType::Cruise: return "QuitFromCruiseRace";
        case StreetPlayType::Touge: return "QuitFromTougeRace";
        case StreetPlayType::TimeAttack: return "QuitFromTimeAttackRace";
        default: return nullptr;
    }
}

void ResetProgress(GamePlayProgress& progress) {
    progress.SetCoins(GameData::kStartingCoins);
    progress.SetDiamonds(GameData::kStartingDiamonds);
    progress.currentXP = 0;
    progress.xp = progress.statPoints = progress.xpLevel = progress.coinLevel = 0;
    progress.playerWins = progress.playerLosses = progress.onlineScore = 0;
}

}  // namespace

void GameData::Bind(Binder& bind) {
    bind.Field("gamedataPath", gamedataPath);
    bind.Field("gameRivalDetailsPath", gameRivalDetailsPath);
    bind.Field("gameDecalPath", gameDecalPath);
    bind.Action("SetRaceType", this, &GameData::SetRaceType);
    bind.Action("SetDistance", this, &GameData::SetDistance);
    bind.Action("SetMap", this, &GameData::SetMap);
    bind.Action("SetStreetPlaytype", this, &GameData::SetStreetPlaytype);
}

// Coming back to the welcome scene begins afresh, except from the tutorial race.
void GameData::Awake() {
    // In any other scene, or on the way back from the tutorial race, the living state wins and
    // this copy goes. It leaves before subscribing to anything, so it cannot log or replace
    // `gameData`.
    if (gameData && (Scenes::ActiveName() != SceneNames::kWelcome || gameData->backToWelcomeScene)) {
        GetNode().DestroyNow();
        return;
    }
    // Here the newcomer wins instead, which is why `KeepFirst` does not fit. The old state goes
    // before the new one takes over `gameData`.
    if (gameData) gameData->GetNode().DestroyNow();

    PlayerActivityReader::CheckReaderActive();
    Application::FocusChanged().Add(this, &GameData::FocusChangedLog);
    for (const RankRange& band : rankRanges) ranks.emplace_back(band.name);
    EnsureRankRewardsSize();
    SetGameData();
    rivalButton = gameJustOpened = true;
    gameData = this;
    GetNode().MakePersistent();
}

void GameData::SetGameData() {
    // Replaces the whole `GameContent` part at once, so anything written to those fields earlier
    // would be lost.
    static_cast<GameContent&>(*this) = TakeGameContent();
    // Bound by reference, so that the update reaches the stored records and not copies.
    for (auto& [model, record] : collection.carData2) record.UpdateParts();
    progress.XPDatas = XPDatas;
    purchased = initialPurchased;
    ownedSpace.front() = true;
    dailyRewardCloudData = DailyRewardCloudData::NewMonth();
    alphaImage = Sprite::Create(Texture::Transparent());
}

void GameData::SetDefault() {
    ResetProgress(progress);
    // Read after `ResetProgress`, so it starts at 0 too and not at the last game's score.
    tempScore = progress.onlineScore;
    // `GetRankValue` fills it in again from the score when it finds it empty.
    currentRank.clear();  // That of a game loaded before would announce a demotion.
    numOfDragRaceWon = numOfTogueRaceWon = launchNotShown = 0;
    // `assign` also overwrites the old entries, where the `resize` of `EnsureRankRewardsSize`
    // would keep the last game's.
    rankReward.assign(rankRanges.size(), false);
    rankReward.front() = true;

    garageSpaces = {};
    ownedSpace = {true};
    selectedCar = 0;
    purchased = initialPurchased;
    SetCarBluePrintEntryDefault();
    decals = {};
    RestoreDecals();

    gameInitialSettings = {};
    AdoptMissions(DailyRewardCloudData::NewMonth());
    // This series starts fully locked, because `UnlockByLevel` opens even its first rival by
    // level. The other two start with one open, as their rules open the first rival anyway.
    ResetSeries(rivals, 0);
    ResetSeries(rivals_2, 1);
    ResetSeries(rivals_3, 1);

    vibration = true;
    kmphMph = Kmph_Mph::kmph;
    musicVolume = sfxVolume = Volume::HundredPersent;
    loginType = LoginType::gust;
    // Both owners return to the guest together, so the new game does not pass for one of the
    // account played before.
    ownerUserID = cloud.progressOwner = kGuestOwner;
    isGuest = true;
    // Ends the stop that follows a deletion, so the new game can be saved, though this method
    // leaves that to its caller.
    savingStopped = false;
}

void GameData::AdoptMissions(DailyRewardCloudData missions) {
    dailyRewardCloudData = std::move(missions);
    // Hands over the stored missions, as the parameter has been moved from. The manager may not
    // exist at this point; the state alone then holds them.
    if (DailyRewardManager::Instance) DailyRewardManager::Instance->LoadCloudData(dailyRewardCloudData);
}

// Takes no argument, so it logs the same whichever way the focus changed.
void GameData::FocusChangedLog() {
    Analytics::LogEvent("RaceWinLoss", {{"Wins", raceWins}, {"Losses", raceLoss}});
    Analytics::LogEvent(Scenes::ActiveName());
    if (!InFirstScene()) {
        PlayerActivityReader::OnQuitPlayerActivity();
        PlayerActivityReader::CheckAdData();
    }
    const char* quitEvent = QuitEventOf(*this);
    // The selection outlasts the race, so without the scene check a focus change in the menu would
    // be logged as quitting a race.
    if (quitEvent && Scenes::ActiveName() == SceneNames::kRace) Analytics::LogEvent(quitEvent);
}

// In the first scene the save may not have been loaded yet.
void GameData::OnApplicationQuit() {
    // Saving here could put the starting values in place of the player's game.
    if (InFirstScene()) return;
    // A level from a trade or a race has been paid with it; one from anywhere else is paid by the next menu.
    if (levelUpped && Scenes::ActiveName() != SceneNames::kRace) MainMenu::PayLevelUp();
    // Comes after the payment, so that the saved game contains it.
    SaveData();
}

}  // namespace zv

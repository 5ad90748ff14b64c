// The hub of the game: the one game state that lives across scenes, with its rules and its saves.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/content/GameContent.h"
#include "core/state/GameState.h"
#include "core/state/Ranks.h"
#include "engine/scene/Component.h"
#include "engine/storage/Files.h"

namespace zv {

class Database;

// Its fields are those of its bases: see GameState.h, Settings.h and GameContent.h. Main thread only.
class GameData : public Component,
                 public GameContent,
                 public RaceSelection,
                 public PlayerGarage,
                 public PlayerCareer,
                 public Settings,
                 public SceneFlags,
                 public RunState {
public:
    using RaceType = zv::RaceType;
    using Distance = zv::Distance;
    using StreetPlayType = zv::StreetPlayType;
    using TimeAttackType = zv::TimeAttackType;
    using ManualAuto = zv::ManualAuto;
    using LoginType = zv::LoginType;
    using GameScene = zv::GameScene;
    using SyncDataChoice = zv::SyncDataChoice;
    using ClassColors = zv::ClassColors;
    using GameDataForSaving = zv::GameDataForSaving;
    using CarData = SavedCar;
    using OwnedCarParts = zv::OwnedCarParts;
    using GameInitialSettings = zv::GameInitialSettings;
    using RivalDetails = zv::RivalDetails;
    using SingleRival = zv::SingleRival;
    using RivalRace = zv::RivalRace;
    using Decals = SavedDecals;
    using CarBlueprintEntry = zv::CarBlueprintEntry;
    using SyncResult = zv::SyncResult;

    static inline Ref<GameData> gameData;
    static inline Event<> UpdateAllLayers;  // The race scenery rebuilds for the selected map.
    static constexpr int kStartingCoins = 5000, kStartingDiamonds = 3000;
    static constexpr const auto& rankRanges = kRankRanges;
    static constexpr std::array carBluePrintsList{CarModel::VT_Polo, CarModel::VT_Civic, CarModel::VT_R35};

    void Bind(Binder& bind) override;

    // A new game. It does not save.
    void SetDefault();

    // Money. Both change the balances at once and show the change; neither checks a balance or saves.
    void GiveMoney(int coinAmount, int diamondAmound);
    void DeductMoney(int coinAmount, int diamondAmount);
    // The two halves of `GiveMoney`, for a race: it pays with its result, and shows the money when the player leaves.
    void Credit(int coinAmount, int diamondAmount);
    void ShowMoney(int coinAmount, int diamondAmount);

    // The selected race.
    void SetRaceType(int t) { raceType = static_cast<RaceType>(t); }
    void SetDistance(int t) { distance = static_cast<Distance>(t); }
    void SetMap(int t) { selectedMap = static_cast<MapNames>(t); }
    void SetStreetPlaytype(int t) { streetPlayType = static_cast<StreetPlayType>(t); }
    float GetWinningCoinAmount() const;
    static TimeAttackType PickRandomGameMode();
    static void UpdateLayers() { UpdateAllLayers(); }

    // The rank of the online score.
    std::string GetRank() const;
    int GetMinScore() const;
    int GetMaxScore() const;
    int GetRankValue();  // The place of `currentRank` in `ranks`, or -1.
    SpritePtr GetRankSpriteForIndex(int rankIndex) const;
    void CheckRankChange();
    bool IsRankUp(const std::string& newRank) const;
    bool IsRankDown(const std::string& newRank) const;
    void RankUp();
    void RankDown();
    void EnsureRankRewardsSize();

    // Career. The first two save: one always, the other when a rival was unlocked.
    void SetLevelSpeeds();
    void UnlockRivals();
    void EnsureCarBlueprintEntriesUpToDate();
    void SetCarBluePrintEntryDefault();
    void SetRivalBeatingOptions() {}

    // Call after every lasting change: writes the local file in the background, and the cloud copy when it may.
    void SaveData();

    // Records.
    GameDataForSaving GetDataForSavingClass();
    std::string GetDataForSaving();
    void SetLoadedData(const GameDataForSaving& data);

    // The local file.
    void SaveDataToLocal(std::string data);
    void SaveDataToLocal(const GameDataForSaving& data);
    // Nothing when there is no file; an unreadable one is set aside and counts as none.
    std::optional<GameDataForSaving> LoadDataFromLocal();
    // Deletes the save and the decal images. Nothing is saved from then on, until `SetDefault` begins a new game.
    void DeleteSavedDatas(bool withDecals = true);
    Path SaveFilePath() const;
    Path DecalFolder() const;

    // The cloud copy. An upload never replaces more progress than it knows of, nor carries another account's game.
    static Database& DatabaseReferance();
    void SavePlayerData(std::string data);
    void SaveDataToFirebase(std::string data);
    void SaveDataToFirebase(const GameDataForSaving& data);
    Async<std::optional<GameDataForSaving>> GetDataFromFireBase();
    Async<SyncResult> SyncAfterLogin(std::optional<GameDataForSaving> localData = std::nullopt);
    Async<SyncResult> SyncAfterLoginMenu(GameDataForSaving dataToUse);
    bool MayBelongTo(const std::string& account) const;  // False for a game loaded from another account's save.
    // Nothing is uploaded while a copy of the result lives.
    [[nodiscard]] std::shared_ptr<void> HoldUploads() const { return cloud.holds; }

    std::vector<std::string> ranks;                                 // The names of `rankRanges`.
    std::optional<GameDataForSaving> savingData;                    // The last record built or read.
    std::optional<GameDataForSaving> cachedCloudData;               // What the cloud copy is known to hold.
    std::string gamedataPath, gameRivalDetailsPath, gameDecalPath;  // Appended to the data folder as they are.
    SpritePtr alphaImage;

private:
    struct CloudLink {
        std::shared_ptr<void> holds = std::make_shared<int>();
        std::string cachedAccount;  // Whose copy `cachedCloudData` is.
        std::string progressOwner;  // The account that this game was played under, if any.
        std::string accountEmail;   // Of the account whose game this is, also in a session that could not sign in.
        int uploads = 0;            // Begun so far.
        int sequence = 0;           // Of the last record built; see `GameDataForSaving::saveSequence`.
    };

    void Awake() override;
    void OnApplicationQuit() override;
    void SetGameData();
    void FocusChangedLog();
    void ChangeBalances(int coins, int diamonds);

    void MarkOwner();
    void RestoreOwner(const GameDataForSaving& data);
    void KeepReplaced(const GameDataForSaving& replaced, const GameDataForSaving& winner) const;
    GameDataForSaving BuildRecord() const;
    void RestoreValues(const GameDataForSaving& data);
    void RestoreDecals();
    void RestoreGarage(const std::vector<SavedCar>& cars);
    void AdoptMissions(DailyRewardCloudData missions);

    bool MayUpload() const;
    Task Upload(GameDataForSaving record, std::string text);
    Task WriteCloudCopy(GameDataForSaving record, std::string text, std::string account);
    void RememberCloudCopy(GameDataForSaving record, const std::string& account);
    void StoreReconciled(const GameDataForSaving& record, const std::string& account, bool upload);
    void SetForeignSaveAside(const std::string& account);

    CloudLink cloud;
    bool savingStopped = false;
};

}  // namespace zv

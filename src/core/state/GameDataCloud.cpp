// Saving, the cloud copy, and reconciling the two after a sign-in.
#include <tuple>

#include "core/account/CloudCopy.h"
#include "core/account/GoogleFirebaseAuth.h"
#include "core/save/SaveFile.h"
#include "core/state/GameData.h"
#include "services/backend/Backend.h"

namespace zv {
namespace {

bool IsAhead(const GameDataForSaving& record, const GameDataForSaving& other) {
    return std::tie(record.xp, record.currentXP) > std::tie(other.xp, other.currentXP);
}

// More progress wins; with the same progress, the record saved later in the game's life. A record from before the
// sequence numbers counts as older than any with one, so that two such records keep the old rule: the cloud's.
bool LocalWins(const GameDataForSaving& local, const GameDataForSaving& cloud) {
    constexpr int kNoSequence = -1;
    if (IsAhead(local, cloud) || IsAhead(cloud, local)) return IsAhead(local, cloud);
    return local.saveSequence.value_or(kNoSequence) > cloud.saveSequence.value_or(kNoSequence);
}

// The game itself, without the marks that every save or sign-in rewrites.
std::string GameOf(GameDataForSaving record) {
    record.year = record.month = record.day = 0;
    record.saveSequence.reset();
    record.loginType = LoginType::none;
    record.mainId = record.userId = record.ownerUserId = {};
    record.isGuest = false;
    return record.ToJson();
}

void StampOwner(GameDataForSaving& record, const Account& account) {
    record.isGuest = false;
    record.loginType = LoginType::google;
    record.ownerUserId = record.userId = account.userId;
    record.mainId = account.email;
}

// Known from the first sign-in on, even after a sign-out.
const Account* LastAccount() {
    const Ref<GoogleFirebaseAuth> service = GoogleFirebaseAuth::instance;
    return service && service->user ? &*service->user : nullptr;
}

Account RequireAccount() {
    if (!LastAccount()) throw std::runtime_error("no account has signed in");
    return *LastAccount();
}

}  // namespace

Database& GameData::DatabaseReferance() {
    return Backend::Current().GetDatabase();
}

bool GameData::MayBelongTo(const std::string& account) const {
    return !IsAnotherAccount(cloud.progressOwner, account);
}

void GameData::SaveData() {
    GameDataForSaving record = GetDataForSavingClass();
    std::string text = record.ToJson();
    SaveDataToLocal(text);
    if (Application::IsOnline() && GoogleFirebaseAuth::IsSignedIn())
        StartTask(Upload(std::move(record), std::move(text)));
}

void GameData::SavePlayerData(std::string data) {
    GameDataForSaving record = GameDataForSaving::Parse(data);
    StartTask(Upload(std::move(record), std::move(data)));
}

void GameData::SaveDataToFirebase(std::string data) {
    SavePlayerData(std::move(data));
}

void GameData::SaveDataToFirebase(const GameDataForSaving& data) {
    StartTask(Upload(data, data.ToJson()));
}

bool GameData::MayUpload() const {
    return LastAccount() && !savingStopped && cloud.holds.use_count() == 1;
}

Task GameData::Upload(GameDataForSaving record, std::string text) {
    if (!MayUpload()) co_return;
    const std::string account = LastAccount()->userId;
    if (IsAnotherAccount(record.ownerUserId, account)) co_return;
    if (cloud.cachedAccount != account) cachedCloudData.reset();
    const int turn = ++cloud.uploads;

    if (!cachedCloudData) {
        std::optional<GameDataForSaving> stored;
        try {
            stored = co_await CloudCopy::Read(account);
        } catch (const std::exception& error) {
            Log::Error("Nothing is uploaded, since the cloud save could not be read: {}", error.what());
            co_return;
        }
        if (!MayUpload() || turn != cloud.uploads) co_return;  // A reconciliation or a newer save came meanwhile.
        if (stored) RememberCloudCopy(std::move(*stored), account);
    }
    if (cachedCloudData && IsAhead(*cachedCloudData, record)) co_return;
    co_await WriteCloudCopy(std::move(record), std::move(text), account);
}

Task GameData::WriteCloudCopy(GameDataForSaving record, std::string text, std::string account) {
    try {
        const Future<> written = CloudCopy::Write(account, std::move(text));
        co_await written;
        RememberCloudCopy(std::move(record), account);
    } catch (const std::exception& error) {
        Log::Error("Could not upload the save: {}", error.what());
    }
}

void GameData::RememberCloudCopy(GameDataForSaving record, const std::string& account) {
    cachedCloudData = std::move(record);
    cloud.cachedAccount = account;
}

Async<std::optional<GameDataForSaving>> GameData::GetDataFromFireBase() {
    return CloudCopy::Read(RequireAccount().userId);
}

Async<SyncResult> GameData::SyncAfterLogin(std::optional<GameDataForSaving> localData) {
    const std::shared_ptr<void> hold = HoldUploads();
    const Account account = RequireAccount();
    if (!localData) localData = LoadDataFromLocal();
    if (!localData) localData = GetDataForSavingClass();
    const Ref<GameData> self = this;  // The task is the caller's, and may outlive this game state.
    std::optional<GameDataForSaving> cloudData = co_await GetDataFromFireBase();
    if (!self) throw std::runtime_error("the game was restarted meanwhile");

    const bool localIsForeign = IsAnotherAccount(localData->ownerUserId, account.userId);
    SetForeignSaveAside(account.userId);
    SyncResult result;
    result.CloudDataExists = cloudData.has_value();
    result.Success = cloudData && cloudData->CarCount() > 0;
    result.UsedCloudData = result.Success && (localIsForeign || !LocalWins(*localData, *cloudData));
    result.UsedLocalData = !result.UsedCloudData;
    if (result.UsedCloudData && !localIsForeign) KeepReplaced(*localData, *cloudData);

    if (result.Success) {
        result.FinalData = std::move(result.UsedCloudData ? *cloudData : *localData);
        StampOwner(result.FinalData, account);
        SetLoadedData(result.FinalData);
    } else {
        if (!MayBelongTo(account.userId)) SetDefault();
        result.FinalData = GetDataForSavingClass();
    }
    StoreReconciled(result.FinalData, account.userId, result.UsedLocalData);
    co_return result;
}

Async<SyncResult> GameData::SyncAfterLoginMenu(GameDataForSaving dataToUse) {
    const Account account = RequireAccount();
    if (IsAnotherAccount(dataToUse.ownerUserId, account.userId))
        co_return co_await SyncAfterLogin(std::move(dataToUse));

    SetForeignSaveAside(account.userId);
    const std::optional<GameDataForSaving> onDevice = LoadDataFromLocal();
    if (onDevice && !IsAnotherAccount(onDevice->ownerUserId, account.userId)) KeepReplaced(*onDevice, dataToUse);
    StampOwner(dataToUse, account);
    SetLoadedData(dataToUse);
    StoreReconciled(dataToUse, account.userId, true);
    co_return SyncResult{.Success = true, .FinalData = std::move(dataToUse)};
}

// The record has been weighed against the cloud copy, or chosen over it, so the progress rule does not apply.
void GameData::StoreReconciled(const GameDataForSaving& record, const std::string& account, bool upload) {
    const std::string text = record.ToJson();
    SaveDataToLocal(text);
    RememberCloudCopy(record, account);
    ++cloud.uploads;
    if (upload && !savingStopped) StartTask(WriteCloudCopy(record, text, account));
}

// Two devices of one account may each have played on: the game that loses is kept once, under a name of its own,
// before it is replaced. Throws when that copy cannot be written, and then nothing is replaced.
void GameData::KeepReplaced(const GameDataForSaving& replaced, const GameDataForSaving& winner) const {
    if (GameOf(replaced) == GameOf(winner)) return;
    const std::string text = SaveFile::ToBinary(SaveFile::ConvertToByteArray(replaced.ToJson()));
    Log::Warn("The game on this device is replaced by the account's; it is kept as {}",
              KeepBeside(SaveFilePath(), "replaced", text).string());
}

void GameData::SetForeignSaveAside(const std::string& account) {
    SaveFile& files = Runtime::Get<SaveFile>();
    const std::optional<GameDataForSaving> onDisk = files.Read(SaveFilePath());
    if (!onDisk || !IsAnotherAccount(onDisk->ownerUserId, account)) return;
    if (!files.SetAside(SaveFilePath(), "other-account")) {
        throw std::runtime_error("another account's save is in the way");
    }
}

}  // namespace zv

/*
 * Settles which game goes on after a sign-in. `Reconcile` gathers the device's record and the
 * account's, and asks through `Show` only when both could belong to this player. A button's
 * `Answer` resolves the future that `Reconcile` awaits, and the chosen record goes on to
 * `GameData`.
 */
#include "core/account/DataSelectionPopup.h"

#include "core/account/GoogleFirebaseAuth.h"
#include "core/state/GameData.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"

namespace zv {
namespace {

void Describe(const GameDataForSaving& record, Label& level, Label& cars) {
    level.SetText(Locale::Format("account.level", DataSelectionPopup::GetLevel(record)));
    cars.SetText(Locale::Format("account.cars", record.CarCount()));
}

}  // namespace

void DataSelectionPopup::Bind(Binder& bind) {
    bind.Field("guestLevelText", guestLevelText);
    bind.Field("guestCarsText", guestCarsText);
    bind.Field("googleLevelText", googleLevelText);
    bind.Field("googleXPText", googleXPText);
    bind.Action("OnUseGuestData", this, &DataSelectionPopup::OnUseGuestData);
    bind.Action("OnUseGoogleData", this, &DataSelectionPopup::OnUseGoogleData);
}

Async<SyncResult> DataSelectionPopup::Reconcile() {
    const Ref<DataSelectionPopup> popup = this;  // The caller's task may outlive it.
    const Ref<GameData> game = GameData::gameData;
    // Lasts until the coroutine ends, so no upload can replace the cloud save while it is being
    // read or weighed.
    const std::shared_ptr<void> hold = game->HoldUploads();
    std::optional<GameDataForSaving> chosen = game->LoadDataFromLocal();
    // Without a local save, the running game stands in for it.
    if (!chosen) chosen = game->GetDataForSavingClass();
    const std::optional<GameDataForSaving> cloud = co_await game->GetDataFromFireBase();
    // A device game owned by another account is not offered as a choice; it goes on unasked, as it
    // does when the cloud has nothing.
    if (cloud && !IsAnotherAccount(chosen->ownerUserId, GoogleFirebaseAuth::instance->user->userId)) {
        const Future<SyncDataChoice> question = popup->Show(*chosen, *cloud);
        const SyncDataChoice answer = co_await question;
        if (answer == SyncDataChoice::GoogleData) chosen = cloud;
    }
    co_return co_await game->SyncAfterLoginMenu(*chosen);
}

Future<SyncDataChoice> DataSelectionPopup::Show(const GameDataForSaving& guestData,
                                                const GameDataForSaving& googleData) {
    GetNode().SetActive(true);
    Describe(guestData, *guestLevelText, *guestCarsText);
    Describe(googleData, *googleLevelText, *googleXPText);
    uploadHold = GameData::gameData->HoldUploads();
    return completionSource.emplace();
}

void DataSelectionPopup::Answer(SyncDataChoice choice) {
    ClosePopup();
    // Resolves a question once: a second press, or a press before any `Show`, does nothing.
    if (completionSource && !completionSource->IsReady()) completionSource->Resolve(choice);
}

void DataSelectionPopup::ClosePopup() {
    GetNode().SetActive(false);
}

}  // namespace zv

// The pop-up in which the player chooses between the game on this device and the account's.
#pragma once

#include <memory>
#include <optional>

#include "core/save/SaveRecord.h"
#include "engine/scene/Component.h"

namespace zv {

class Label;

class DataSelectionPopup : public Component {
public:
    void Bind(Binder& bind) override;

    // After a sign-in: adopts the game that the player chooses, without asking when there is only one to have.
    Async<SyncResult> Reconcile();

    // Nothing is uploaded while it is open. Showing it again drops the earlier question.
    Future<SyncDataChoice> Show(const GameDataForSaving& guestData, const GameDataForSaving& googleData);
    void OnUseGuestData() { Answer(SyncDataChoice::GuestData); }
    void OnUseGoogleData() { Answer(SyncDataChoice::GoogleData); }
    void ClosePopup();
    static int GetLevel(const GameDataForSaving& data) { return data.xp; }

private:
    void OnDisable() override { uploadHold.reset(); }
    void Answer(SyncDataChoice choice);

    Ref<Label> guestLevelText, guestCarsText, googleLevelText;
    Ref<Label> googleXPText;  // Shows the account's number of cars.
    std::optional<Future<SyncDataChoice>> completionSource;
    std::shared_ptr<void> uploadHold;
};

}  // namespace zv

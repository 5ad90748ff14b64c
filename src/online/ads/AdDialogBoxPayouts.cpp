// What a watched ad pays.

#include "core/state/GameData.h"
#include "engine/base/Random.h"
#include "garage/Garage.h"
#include "garage/Parkinglot.h"
#include "garage/dealership/DealerShip.h"
#include "missions/rewards/YouGotMoney.h"
#include "online/PlayerActivityReader.h"
#include "online/ads/AdDialogBox.h"
#include "race/GamePlayManager.h"
#include "race/police/PayoutPanelController.h"

namespace zv {
namespace {

// The upper figure is not included, hence the minus one: {10, 100} asks for 10 to 99, and {2000,
// 5000} for 2000 to 4999.
int Draw(std::array<int, 2> range) {
    return Random::Between(range[0], range[1] - 1);
}

int RaceFee() {
    return RaceRules::EntryFee(GameData::gameData->GetWinningCoinAmount());
}

}  // namespace

// Each payout gets true because `RewardedAdManager` comes here only for an ad that earned its
// reward; one that did not goes straight to `RewardedCompleted2(false)`.
void AdDialogBox::GiveReward(RewardType rewardType) {
    switch (rewardType) {
        case RewardType::mainMenuPopUpReward: RewardedCompleted(true); break;
        case RewardType::allOtherReward: RewardedCompleted2(true); break;
        case RewardType::doubleReward: RewardedCompleted3(true); break;
    }
    PlayerActivityReader::LogAdsRewardReceived();
    GameData::gameData->NoRewardedWatched = false;
}

void AdDialogBox::RewardedCompleted(bool completed) {
    if (!completed) return;
    GameData& game = *GameData::gameData;
    if (riwardedadIsCoin) {
        game.GiveMoney(Draw(rewardedAdCoinRange), 0);
    } else {
        game.GiveMoney(0, Draw(rewardedAdDiomondRange));
    }
    game.SaveData();
}

// `PayForPurpose` reads the purpose, so it is reset only after the payout, and the save comes last
// to take in the new balance. On success the failure listeners are dropped without being called.
// The success listeners are dropped on both paths, so none added for this ad is left for the next.
void AdDialogBox::RewardedCompleted2(bool completed) {
    if (completed) {
        PayForPurpose();
        RewardedFailedEvent.Clear();
        currentAdRewardType = AdRewards::None;
        GameData::gameData->SaveData();
    } else {
        RewardedFailedEvent.RaiseOnce();
    }
    RewardedSuccessfulEvent.Clear();
}

// Only pays: resetting the purpose and saving are left to `RewardedCompleted2`. The garage, the
// dealership and the fine panel belong to places the player may have left, so each is checked
// first.
void AdDialogBox::PayForPurpose() const {
    GameData& game = *GameData::gameData;
    switch (currentAdRewardType) {
        case AdRewards::None:
            if (DealerShip::instance) DealerShip::instance->TutorialRewardedAd();
            break;
        case AdRewards::MainMenuNoCoinWatchAd: game.GiveMoney(RaceFee(), 0); break;
        case AdRewards::RacingFeeNoCoinWatchAd:
            // In a race `GameData::GiveMoney` would keep the pop-up back until the menu.
            if (RaceFee() != 0) game.progress.SetCoins(game.progress.Coins() + RaceFee());
            YouGotMoney::instance->GiveMoney(RaceFee(), 0);
            break;
        case AdRewards::ParkingLotNoCoinWatchAd:
            // The slot price does not need a parking lot to be present, so the coins are paid even
            // when there is no panel to close.
            game.GiveMoney(Parkinglot::SlotPrice(), 0);
            if (Parkinglot::Instance) Parkinglot::Instance->CloseNoCoinWatchAd();
            break;
        case AdRewards::GarageNoCoinWatchAd:
            if (Garage::Instance) Garage::Instance->AdReward();
            break;
        case AdRewards::PayoutFineNoCoinWatchAd:
            if (PayoutPanelController::instance) PayoutPanelController::instance->AdReward();
            break;
        // Nothing is paid here for these two, though `RewardedCompleted2` still resets the purpose
        // and saves.
        case AdRewards::DealershipNoCoinWatchAd:
        case AdRewards::MissionRecovery: break;
    }
}

// Without a race there is no prize to double. Otherwise the flag is set before the return to the
// menu, and false still returns there, with the prize left single.
void AdDialogBox::RewardedCompleted3(bool completed) {
    GamePlayManager* race = GamePlayManager::instance.Get();
    if (!race) return;
    race->doubleReward = completed;
    race->BackToMenu();
}

}  // namespace zv

// The police radio, and the heat zones in which a pursuit begins.
#include "core/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "race/GamePlayManager.h"
#include "race/RaceKind.h"
#include "race/hud/HudUpdater.h"

namespace zv {
namespace {

constexpr float kNoticeSeconds = 5;

// Unchanged leaves the radio as the state before it did, so it fits states that can follow either
// pose.
enum class RadioPose { Unchanged, Raised, Lowered };

// What the radio shows in one state; UpdateRadio looks the entry up by its state, so the order of
// the table does not matter.
struct RadioLook {
    PoliceRadioState state;
    RadioPose pose;
    std::string_view textKey;
};

constexpr std::array<RadioLook, 9> kRadioLooks{{
    {PoliceRadioState::idle, RadioPose::Unchanged, "police.radio.idle"},
    {PoliceRadioState::Scanning, RadioPose::Unchanged, "police.radio.scanning"},
    {PoliceRadioState::Arrested, RadioPose::Raised, "police.radio.arresting"},
    {PoliceRadioState::busted, RadioPose::Unchanged, "police.radio.busted"},
    {PoliceRadioState::cooldown, RadioPose::Lowered, "police.radio.cooldown"},
    {PoliceRadioState::escaped, RadioPose::Raised, "police.radio.escaped"},
    {PoliceRadioState::heatlevel1, RadioPose::Raised, ""},
    {PoliceRadioState::heatlevel2, RadioPose::Raised, ""},
    {PoliceRadioState::heatlevel3, RadioPose::Raised, ""},
}};

// Negative for a state that is no heat level.
int TierOf(PoliceRadioState state) {
    // Gives 0 for heatlevel1, in line with the numbering of spawnedCopLevel. This relies on the
    // enum's order: the heat levels must follow one another, and the other states must come before
    // them.
    return int(state) - int(PoliceRadioState::heatlevel1);
}

}  // namespace

void GamePlayManager::BindPolice(Binder& bind) {
    // The notice may be missing from a scene, so UpdateHeatZones checks for it before use.
    bind.Optional("policeNotification", policeNotification);
    bind.Field("evadeRewardPopup", evadeRewardPopup);
    bind.Field("Indicatorsprite", Indicatorsprite);
    bind.Field("fallbackSprite", fallbackSprite);
    bind.Field("BustedPopobj", BustedPopobj);
    bind.Field("bustedCameraPic", bustedCameraPic);
    bind.Field("payoutPanel", payoutPanel);

    bind.Field("heatzoneCooldownValue", heatzoneCooldownValue);
    bind.Field("policeFallingbackDuration", policeFallingbackDuration);
    bind.Field("reinforcementAmount", reinforcementAmount);
    bind.Field("tierCopCount", tierCopCount);
    bind.Field("maxSpawncops", maxSpawncops);
    bind.Field("fineAmount", fineAmount);
    bind.Field("fineIncrement", fineIncrement);
    bind.Field("rewardAmount", rewardAmount);

    bind.Action("AddFine", this, &GamePlayManager::AddFine);
    bind.Action("AddRewardAmount", this, &GamePlayManager::AddRewardAmount);
    bind.Action("PayoutpanelActive", this, &GamePlayManager::PayoutpanelActive);
    bind.Action("BackToGarage", this, &GamePlayManager::BackToGarage);
}

// Records the state only; the display follows when UpdateRadio next runs. The last heat level is
// also kept in CurrentHeatState, which lets FailEscape return to it after the radio has shown the
// cooldown.
void GamePlayManager::SetRadioState(PoliceRadioState newState) {
    if (newState == states) return;
    if (TierOf(newState) >= 0) CurrentHeatState = newState;
    states = newState;
}

void GamePlayManager::UpdateRadio() {
    // The time until escalation follows the ceiling, while the time needed for an arrest follows
    // the tier now in play.
    heatTimer = PoliceRules::TierAt(maxAllowedTier).heatSeconds;
    bustingRequiredSeconds = PoliceRules::TierAt(spawnedCopLevel).bustingSeconds;

    if (const auto look = std::ranges::find(kRadioLooks, states, &RadioLook::state); look != kRadioLooks.end()) {
        hudUpdater->anim->SetInteger("RadioState", int(states));
        const bool lowered = look->pose == RadioPose::Lowered;
        // The trigger fires only when the pose flips. Going from heatlevel1 to cooldown turns the
        // flag from false to true and fires GoFastDown once; the next call finds it true already.
        // The pose test must come first, or an Unchanged state would overwrite the flag.
        if (look->pose != RadioPose::Unchanged && std::exchange(goFastAnimStarted, lowered) != lowered) {
            hudUpdater->anim->SetTrigger(lowered ? "GoFastDown" : "GoFastUp");
        }
        hudUpdater->SetText(look->textKey.empty() ? "" : Locale::Text(look->textKey));
    }
    if (std::exchange(lastState, states) != states) OnRadioStateEntered(states);
}

// Coming back to the level shown last plays nothing: after heatlevel2, cooldown and heatlevel2
// again, the tier is still 1. States that are no heat level leave lastHeatLevelShown alone.
void GamePlayManager::OnRadioStateEntered(PoliceRadioState state) {
    const int tier = TierOf(state);
    if (tier < 0 || std::exchange(lastHeatLevelShown, tier) == tier) return;
    hudUpdater->anim->SetTrigger(tier == 0 ? "Pursuit" : "levelup");
}

void GamePlayManager::SwitchChaseMusic(int level) {
    if (AudioManager::audioManager) AudioManager::audioManager->PlayBG_Safe(PoliceRules::TierAt(level).music);
}

// Measured against the ceiling's limit, the same one that UpdateHeatZones puts on the sign.
// Driving at exactly the limit is not speeding.
bool GamePlayManager::IsSpeeding() const {
    return PlayerSpeed > PoliceRules::TierAt(maxAllowedTier).speedLimit;
}

// Finds the player's zone from the distance covered since startingPos and starts a pursuit when
// the player speeds in a heat zone.
void GamePlayManager::UpdateHeatZones() {
    GameData& game = *GameData::gameData;
    if (game.progress.xp < PoliceRules::kFirstLevel) return;
    // The flag is set on the first pass even where the scene has no notice to show.
    if (!std::exchange(game.gameInitialSettings.policeNotificationPlayed, true) && policeNotification) {
        policeNotification->SetActive(true);
        StartTask(DisablePoliceNotificationAfterDelay(kNoticeSeconds));
    }

    if (HeatzoneCooldown) return;
    // The distance is measured afresh from where the player is now, both at first and after a
    // cooldown has cleared the flag.
    if (!std::exchange(heatDistanceReset, true)) {
        startingPos = playerCar->Position();
        attackMode = false;
    }
    // During an attack the zone stays as it was, so the player cannot end the pursuit by driving
    // out of it.
    if (attackMode) return;

    const PoliceRules::Zone zone = PoliceRules::ZoneAt(MeasureMilesFrom(startingPos));
    Heatzone = zone == PoliceRules::Zone::Heat;
    hudUpdater->ShowSpeedLimit(zone != PoliceRules::Zone::Clear, PoliceRules::TierAt(maxAllowedTier).speedLimit);
    if (!Heatzone) {
        SetRadioState(zone == PoliceRules::Zone::Scanning ? PoliceRadioState::Scanning : PoliceRadioState::idle);
    } else if (IsSpeeding() && !policeCarChaseActive && !copChase) {
        // Both flags are set at once, so that the next call does not start the same pursuit again.
        copChase = policeCarChaseActive = true;
        SetRadioState(PoliceRadioState::heatlevel1);
        RestartTask(dualSpawnRoutine, DualCopSpawnMethod());
        SwitchChaseMusic(spawnedCopLevel);
    }
}

Task GamePlayManager::DisablePoliceNotificationAfterDelay(float delay) {
    co_await Seconds(delay);
    policeNotification->SetActive(false);
}

}  // namespace zv

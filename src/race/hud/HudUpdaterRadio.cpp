// The dashboard's police radio.
#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "race/GamePlayManager.h"
#include "race/RaceKind.h"
#include "race/RaceRules.h"
#include "race/hud/HudUpdater.h"

namespace zv {
namespace {

// In UTF-8 the bytes after a character's first have the top bits 10. An e with an acute accent is
// C3 A9: the first byte fails this test and the second passes.
bool ContinuesCharacter(char utf8Byte) {
    return (static_cast<unsigned char>(utf8Byte) & 0xC0) == 0x80;
}

}  // namespace

void HudUpdater::BindRadio(Binder& bind) {
    bind.Field("policeSiron", policeSiron);
    bind.Field("anim", anim);
    bind.Field("speed", speed);
    bind.Field("speedLimitSign", speedLimitSign);
    bind.Field("speedLimitValue", speedLimitValue);
    bind.Field("speedLimitUnit", speedLimitUnit);
    bind.Optional("CopFoundText", CopFoundText);
    bind.Field("textUI", textUI);
    bind.Field("BustedIndicator", BustedIndicator);
    bind.Field("letterDelay", letterDelay);
    bind.Field("restartDelay", restartDelay);
    bind.Action("ShowMessage", this, &HudUpdater::ShowMessage);
    bind.Action("ShowStopAnimation", this, &HudUpdater::ShowStopAnimation);
    bind.Action("StopSiren", this, &HudUpdater::StopSiren);
}

void HudUpdater::RadioOn() {
    policeSiron->SetActive(RaceKind::IsCruise() && GameData::gameData->progress.xp >= PoliceRules::kFirstLevel);
}

// Rounded down, so that a player who keeps below the number on the sign is never over the limit.
void HudUpdater::ShowSpeedLimit(bool shown, float kmph) {
    speedLimitSign->SetActive(shown);
    // Hiding ignores the limit and leaves the old figures in place; they are rewritten at the next
    // showing.
    if (!shown) return;
    const bool inKmph = GameData::gameData->kmphMph == Kmph_Mph::kmph;
    // A limit of 50 km/h is about 31.07 mph, so the sign reads 31.
    speedLimitValue->SetText(std::to_string(static_cast<int>(std::floor(inKmph ? kmph : kmph * RaceRules::kMilesPerKm))));
    speedLimitUnit->SetText(inKmph ? "km/h" : "mph");
}

void HudUpdater::SetText(const std::string& newMessage) {
    // Repeating the current message leaves the typing alone, so a caller may send it again without
    // starting it over.
    if (newMessage == currentMessage) return;
    // Stored before the task restarts, because TypeMessage reads the text from this member.
    currentMessage = newMessage;
    RestartTask(typingRoutine, TypeMessage());
}

Task HudUpdater::TypeMessage() {
    for (;;) {
        textUI->SetText("");
        for (std::size_t typed = 1; typed <= currentMessage.size(); ++typed) {
            // Cuts the text just where the next byte starts a character, so half a character is
            // never shown. At the full length the index reaches the string's terminating null,
            // which may be read and is no continuation byte, so the whole message is shown.
            if (ContinuesCharacter(currentMessage[typed])) continue;
            textUI->SetText(currentMessage.substr(0, typed));
            co_await Seconds(letterDelay);
        }
        // For an empty message the inner loop does not run, and this wait is the one point where
        // the endless loop yields.
        co_await Seconds(restartDelay);
    }
}

void HudUpdater::ShowMessage(const std::string& msg) {
    if (CopFoundText) CopFoundText->SetText(msg);
}

void HudUpdater::ShowStopAnimation(const std::string& startAnim) {
    anim->Play(startAnim);
}

void HudUpdater::UpdateFill(float value) {
    BustedIndicator->SetFillAmount(value);
}

void HudUpdater::StopSiren() {
    // Ends the chase through the race's own flag; the siren panel is not touched here.
    if (GamePlayManager* race = GamePlayManager::instance.Get()) race->chasing = false;
}

}  // namespace zv

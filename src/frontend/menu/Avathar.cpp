/*
 * Shows the chosen avatar once at the start, and the level and progress each time UpdatedXP is
 * raised.
 */
#include "frontend/menu/Avathar.h"

#include "core/state/GameData.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace zv {

void Avathar::Bind(Binder& bind) {
    bind.Field("avatharImage", avatharImage);
    bind.Field("xpInHome", xpInHome);
    bind.Field("xpInAvathar", xpInAvathar);
    bind.Field("xpPercentSliderInAvathar", xpPercentSliderInAvathar);
}

void Avathar::Start() {
    GameData& game = *GameData::gameData;
    // An index outside the list leaves the image as it is.
    if (game.selectedAvathar >= 0 && game.selectedAvathar < std::ssize(game.avatarPics)) {
        avatharImage->SetSprite(game.avatarPics[game.selectedAvathar]);
    }
    game.progress.UpdatedXP.Add(this, &Avathar::UpdateXPBarsInstant);
    // The event reports only later changes, so the current values are filled in here.
    UpdateXPBarsInstant();
}

void Avathar::UpdateXPBarsInstant() {
    const GamePlayProgress& progress = GameData::gameData->progress;
    xpPercentSliderInAvathar->SetMaxValue(progress.GetXpRange());
    // The slider shows currentXP within the range, while the labels show xp, the level.
    xpPercentSliderInAvathar->SetValue(progress.currentXP);
    xpInHome->SetText(std::to_string(progress.xp));
    xpInAvathar->SetText(std::to_string(progress.xp));
}

}  // namespace zv

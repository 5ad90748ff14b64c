/*
 * Polls the experience after each frame's updates and touches the slider only when the number has
 * changed. The -1 in `lastXP` makes a first reading of 0 count as a change.
 */
#include "race/results/XpSlider.h"

#include "core/state/GameData.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"

namespace zv {

void XpSlider::Bind(Binder& bind) {
    bind.Field("xpSlider", xpSlider);
}

void XpSlider::LateUpdate() {
    const GamePlayProgress& progress = GameData::gameData->progress;
    if (progress.currentXP == lastXP) return;
    lastXP = progress.currentXP;
    xpSlider->SetMaxValue(progress.GetXpRange());
    xpSlider->SetValue(lastXP);
}

}  // namespace zv

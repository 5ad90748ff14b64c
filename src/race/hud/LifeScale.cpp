/*
 * While enabled, this listens to the race and shows two life levels, each as a gauge and a frame
 * colour. The levels arrive together in one array, the player's first and the enemy's second,
 * while the pictures are set separately through SetImages.
 */
#include "race/hud/LifeScale.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "race/GamePlayManager.h"

namespace zv {
namespace {

void ShowLife(Slider& gauge, Image& frame, float level) {
    gauge.SetValue(level);
    // The colour blends from red at 0 to green at 1, so a level of 0.5 lies halfway.
    frame.SetColor(Lerp(Color::red, Color::green, level));
}

}  // namespace

void LifeScale::Bind(Binder& bind) {
    bind.Field("playerSlider", playerSlider);
    bind.Field("enemySlider", enemySlider);
    bind.Field("playerImage", playerImage);
    bind.Field("enemyImage", enemyImage);
    bind.Field("playerBox", playerBox);
    bind.Field("enemyBox", enemyBox);
}

void LifeScale::OnEnable() {
    if (GamePlayManager* race = GamePlayManager::instance.Get())
        race->LifeLevels.Add(this, &LifeScale::UpdateLifeLevels);
}

void LifeScale::OnDisable() {
    // Looks the race up again instead of keeping a reference, as it may be gone by now.
    if (GamePlayManager* race = GamePlayManager::instance.Get()) race->LifeLevels.RemoveAll(this);
}

void LifeScale::UpdateLifeLevels(std::array<float, 2> levels) {
    ShowLife(*playerSlider, *playerBox, levels[0]);
    ShowLife(*enemySlider, *enemyBox, levels[1]);
}

void LifeScale::SetImages(SpritePtr playerSprite, SpritePtr enemySprite) {
    playerImage->SetSprite(std::move(playerSprite));
    enemyImage->SetSprite(std::move(enemySprite));
}

}  // namespace zv

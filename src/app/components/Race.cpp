#include "app/Components.h"
#include "engine/scene/Registry.h"
#include "race/ParallaxScrolling.h"
#include "race/effects/AndroidFullscreen.h"
#include "race/effects/AnimatorDisable.h"
#include "race/effects/FastMovingParticle.h"
#include "race/effects/Markers.h"
#include "race/effects/ScrollbarTesting.h"
#include "race/effects/TempWheelRotation.h"
#include "race/effects/TextEffects.h"
#include "race/hud/HudUpdater.h"
#include "race/hud/LifeScale.h"
#include "race/hud/PlayerAchievementLogs.h"
#include "race/hud/AudioFadeOnStop.h"
#include "race/hud/AutoManualSprites.h"
#include "race/police/PayoutPanelController.h"

namespace zv {

void RegisterRaceComponents() {
    Registry::Add<HudUpdater>("HudUpdater");
    Registry::Add<LifeScale>("LifeScale");
    Registry::Add<PlayerAchievementLogs>("PlayerAchievementLogs");
    Registry::Add<AudioFadeOnStop>("AudioFadeOnStop");
    Registry::Add<AutoManualSprites>("AutoManualSprites");
    Registry::Add<AchievementText>("AchievementText");
    Registry::Add<ParallaxScrolling>("ParallaxScrolling");
    Registry::Add<AnimatorDisable>("AnimatorDisable");
    Registry::Add<FastMovingParticle>("FastMovingParticle");
    Registry::Add<TempWheelRotation>("TempWheelRotation");
    Registry::Add<AndroidFullscreen>("AndroidFullscreen");
    Registry::Add<ScrollbarTesting>("ScrollbarTesting");
    Registry::Add<TextEffects>("TextEffects");
    Registry::Add<AppRating>("AppRating");
    Registry::Add<BustedPopUp>("BustedPopUp");
    Registry::Add<PayoutPanelController>("PayoutPanelController");
}

}  // namespace zv

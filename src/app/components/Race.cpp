/*
 * Registers the component types of a race with Registry: the HUD, the cameras, the start and
 * result screens, visual effects and the online lobbies. RegisterRaceComponents is a flat run of
 * Add calls with no conditions, so one call registers the whole set, whichever kind of race
 * follows. Each class is paired with a string that repeats its name.
 */
#include "app/Components.h"
#include "engine/scene/Registry.h"
#include "race/GamePlayManager.h"
#include "race/ParallaxScrolling.h"
#include "race/camera/CameraMovement.h"
#include "race/camera/CameraPositionParameter.h"
#include "race/camera/SnapShotCamera.h"
#include "race/effects/AndroidFullscreen.h"
#include "race/effects/AnimatorDisable.h"
#include "race/effects/FastMovingParticle.h"
#include "race/effects/Markers.h"
#include "race/effects/ScrollbarTesting.h"
#include "race/effects/TempWheelRotation.h"
#include "race/effects/TextEffects.h"
#include "race/hud/AudioFadeOnStop.h"
#include "race/hud/AutoManualSprites.h"
#include "race/hud/HudUpdater.h"
#include "race/hud/LifeScale.h"
#include "race/hud/PlayerAchievementLogs.h"
#include "race/police/PayoutPanelController.h"
#include "race/results/WinLoosePop.h"
#include "race/start/Counter.h"
#include "race/start/ProgressBar.h"
#include "race/start/RaceSignel.h"
#include "race/start/RacingFee.h"
#include "race/start/ThreeTwoOneGo.h"
#include "race/start/TyreHeat.h"
#include "race/online/OnlineLobby.h"
#include "race/online/FakeMultiplayerLobby.h"
#include "race/online/InternetReconnecting.h"

namespace zv {

// Several headers supply more than one class, or a class under another name, so look for a type's
// declaration by its class name and not by its file name.
void RegisterRaceComponents() {
    Registry::Add<HudUpdater>("HudUpdater");
    Registry::Add<LifeScale>("LifeScale");
    Registry::Add<PlayerAchievementLogs>("PlayerAchievementLogs");
    Registry::Add<AudioFadeOnStop>("AudioFadeOnStop");
    Registry::Add<AutoManualSprites>("AutoManualSprites");
    Registry::Add<AchievementText>("AchievementText");
    Registry::Add<GamePlayManager>("GamePlayManager");
    Registry::Add<CameraMovement>("CameraMovement");
    Registry::Add<CameraPositionParameter>("CameraPositionParameter");
    Registry::Add<SnapShotCamera>("SnapShotCamera");
    Registry::Add<WinLoosePop>("WinLoosePop");
    Registry::Add<Counter>("Counter");
    Registry::Add<ProgressBar>("ProgressBar");
    // RaceSignel, like WinLoosePop above, is spelled the same in the class and in the string.
    // Correcting one alone would leave the two out of step without a compile error.
    Registry::Add<RaceSignel>("RaceSignel");
    Registry::Add<RacingFee>("RacingFee");
    Registry::Add<ThreeTwoOneGo>("ThreeTwoOneGo");
    Registry::Add<TyreHeat>("TyreHeat");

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
    Registry::Add<OnlineLobby>("OnlineLobby");
    Registry::Add<FakeMultiplayerLobby>("FakeMultiplayerLobby");
    Registry::Add<InternetReconnecting>("InternetReconnecting");
    // InterConnectivity and InternetReconnecting are separate types with similar names, and each
    // needs its own registration.
    Registry::Add<InterConnectivity>("InterConnectivity");
}

}  // namespace zv

/*
 * Enters the components for accounts, audio, saved state and the shell in the Registry, under the
 * names that scene files look up. It is the first of the lists that RegisterAll goes through.
 */
#include "app/Components.h"
#include "core/AudioManager.h"
#include "core/account/DataSelectionPopup.h"
#include "core/account/FireBaseSetup.h"
#include "core/account/GoogleFirebaseAuth.h"
#include "core/account/LoginSignPage.h"
#include "core/shell/CanvasSingleTon.h"
#include "core/shell/GamePlayLog.h"
#include "core/shell/SaveWarning.h"
#include "core/shell/GlobalCoroutineRunner.h"
#include "core/shell/LoadingAndUnloading.h"
#include "core/shell/PlayerLogComponent.h"
#include "core/shell/SceneLoader.h"
#include "core/state/GameData.h"
#include "engine/scene/Registry.h"
#include "services/identity/LocalIdentity.h"

namespace zv {

// Has no guard of its own against a second call; the once_flag in RegisterGameComponents provides
// it, so go through that function.
void RegisterCoreComponents() {
    Registry::Add<AccountChooser>("AccountChooser");
    Registry::Add<AudioManager>("AudioManager");
    Registry::Add<CanvasSingleTon>("CanvasSingleTon");
    Registry::Add<DataSelectionPopup>("DataSelectionPopup");
    Registry::Add<FireBaseSetup>("FireBaseSetup");
    Registry::Add<GameData>("GameData");
    Registry::Add<GamePlayLog>("GamePlayLog");
    Registry::Add<SaveWarning>("SaveWarning");
    // No include bears this type's name: it comes in through one of the headers above, as
    // AccountChooser does.
    Registry::Add<UnsavedNote>("UnsavedNote");
    Registry::Add<GlobalCoroutineRunner>("GlobalCoroutineRunner");
    Registry::Add<GoogleFirebaseAuth>("GoogleFirebaseAuth");
    Registry::Add<LoadingAndUnloading>("LoadingAndUnloading");
    Registry::Add<LoginSignPage>("LoginSignPage");
    Registry::Add<PlayerLogComponent>("PlayerLogComponent");
    Registry::Add<SceneLoader>("SceneLoader");
}

}  // namespace zv

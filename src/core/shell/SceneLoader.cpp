/*
 * Runs a scene change as a chain of steps. `ChangeScene` subscribes to the curtain's closing and
 * starts it; the handler calls `LoadScene`, whose coroutine loads the scene, lets it start and
 * opens the curtain. A direct call of `LoadScene` skips the closing and the time scale, so its
 * caller must see to both.
 */
#include "core/shell/SceneLoader.h"

#include "core/model/CarLayout.h"
#include "core/shell/LoadingAndUnloading.h"
#include "core/shell/Persistent.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"

namespace zv {
namespace {

constexpr float kSecondsBeforeLoading = 1;    // Long enough for the curtain to close.
constexpr float kSecondsBeforeOpening = 0.6f;  // The new scene's first frames run unseen.

}  // namespace

void SceneLoader::Awake() {
    KeepFirst(Instance, this);
}

void SceneLoader::ChangeScene(std::string sceneName) {
    LoadingAndUnloading& curtain = *LoadingAndUnloading::instance;
    curtain.UnloadingFinished.Add(&*Instance, [sceneName = std::move(sceneName)] {
        // The coroutine waits in game time, which would stand still if the game was paused at
        // scale 0.
        Time::SetScale(1);
        Instance->LoadScene(sceneName);
    });
    curtain.Unload();
}

void SceneLoader::LoadScene(std::string sceneName) {
    if (sceneName == SceneNames::kRace) CarLayout::ReadAllAhead();  // While the curtain is closed.
    StartTask(LoadSceneAsync(std::move(sceneName)));
}

// Takes the name by value, because the coroutine still reads it after its first wait, when the
// caller's string may be gone.
Task SceneLoader::LoadSceneAsync(std::string sceneName) {
    co_await Seconds(kSecondsBeforeLoading);
    const std::shared_ptr<Scenes::Loading> loading = Scenes::Load(sceneName);
    // Holds the scene back until the loop finds it ready.
    loading->allowActivation = false;
    while (!loading->isDone) {
        if (loading->progress >= Scenes::Loading::kReady) {
            loading->allowActivation = true;
            co_await Seconds(kSecondsBeforeOpening);
            LoadingAndUnloading::instance->Load();
        }
        co_await NextFrame();
    }
}

}  // namespace zv

/*
 * Puts the version, the components, the backend and the remote settings in place around one
 * Runtime. Prepare is static, so it can start loading before a Game exists; the constructor asks
 * for the same registration again, which then does nothing.
 */
#include "app/Game.h"

#include "app/Components.h"
#include "core/content/GameContent.h"
#include "engine/Components.h"
#include "engine/locale/Locale.h"
#include "engine/render/Prefetch.h"
#include "engine/scene/Scenes.h"
#include "services/backend/local/LocalBackend.h"
#include "services/config/LocalRemoteSettings.h"

namespace zv {
namespace {

// Works on a copy, as the version must be set before the runtime member is constructed.
RuntimeOptions WithVersion(RuntimeOptions options) {
    options.version = GameVersion();
    return options;
}

}  // namespace

std::string GameVersion() {
    return ZORVANE_VERSION;
}

Game::Game(const GameOptions& options) : runtime(WithVersion(options.runtime)) {
    RegisterGameComponents();
    if (!options.backendFile.empty()) Backend::Use(std::make_unique<LocalBackend>(options.backendFile));
    if (!options.remoteConfigFile.empty()) {
        // The backend chosen above must already be current here; one that is not a LocalBackend
        // keeps its own configuration.
        if (auto* local = dynamic_cast<LocalBackend*>(&Backend::Current())) local->ReadConfigFrom(options.remoteConfigFile);
        RemoteSettings::Use(std::make_unique<LocalRemoteSettings>(options.remoteConfigFile));
    }
}

void Game::Prepare(const std::string& firstScene) {
    PreloadGameContent();
    Locale::ReadAhead();
    RegisterEngineComponents();  // Reading a scene needs the names of its kinds of node.
    RegisterGameComponents();
    Scenes::ReadAhead(firstScene.empty() ? Scenes::NameAt(0) : firstScene, DecodeScenePicturesAhead);
}

void Game::OpenFirstScene() {
    Scenes::LoadNow(Scenes::NameAt(0));
}

}  // namespace zv

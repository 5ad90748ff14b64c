// Reads the backend's remote configuration once a run: the price multiplier, and whether to ask for an update.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace zv {

class UpdatePopupUI;

class FirebaseRemoteConfigHandler : public Component {
public:
    static inline Ref<FirebaseRemoteConfigHandler> instance;


    void CheckForUpdatePopup();
    static void TriggerCheck();
    void ApplyEconomyValues();

    // Versions of two to four whole parts, a missing part below any present one (3.4 < 3.4.0). When either text is
    // not such a version, any difference counts as newer.
    static bool IsNewerVersion(std::string_view remote, std::string_view local);
    static std::string GetLocalVersion();

    Ref<UpdatePopupUI> updatePopupUI;  // The current scene's.
    bool remoteConfigInitialized = false;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Task StartRemoteConfig();
    void OnSceneLoaded(const std::string& scene, int index);
    Task FindPromptSoon();

    TaskHandle finding;
};

}  // namespace zv

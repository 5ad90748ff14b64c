// Sends the player where a link points (the dealership, the garage or the race modes) once the start-up sign-in is over.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace zv {

class MainMenu;

class DeepLinkManager : public Component {
public:
    static inline Ref<DeepLinkManager> instance;
    static inline std::string deeplinkURL;
    static inline bool hasDeepLink = false;        // A link waits to be followed.
    static inline bool DealershipLoaded = false;   // A dealership link is being followed.
    static inline int CarIndex = 6;                // The car that a dealership link shows, counted from 0.
    static inline bool hasCarIndex = false;        // The dealership's first placement takes `CarIndex`, and clears this.

    // Keeps the link for later. Only its keywords count: it never names a scene, a file or a command.
    void HandleDeepLink(const std::string& link);
    // The welcome flow's sign-in is over: a waiting link is followed now.
    void OnAuthenticationCompleted();
    void ProcessDeepLinkNow();

    void LoadDealership();
    void LoadGarage();
    void LoadGameModes();
    void EnableRaceP();

    bool authCompleted = false;
    bool enableRacePAfterLoad = false;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

    void OnDealershipSceneLoaded(const std::string& scene, int index);
    void OnSceneLoaded(const std::string& scene, int index);
    static void LeaveWelcomeScreen();

    Ref<MainMenu> mainMenu;
};

}  // namespace zv

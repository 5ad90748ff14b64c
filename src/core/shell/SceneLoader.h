// Changes the scene behind the loading curtain.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace zv {

namespace SceneNames {
inline constexpr char kWelcome[] = "WelcomeScene";
inline constexpr char kMenu[] = "Menu";
inline constexpr char kGarage[] = "Garage";
inline constexpr char kDealership[] = "DelearShip";
inline constexpr char kRace[] = "SingePlayer";
inline constexpr char kDecal[] = "DecalScene";
}  // namespace SceneNames

class SceneLoader : public Component {
public:
    static inline Ref<SceneLoader> Instance;

    // The usual road: closes the curtain, then sets the time scale to 1 and calls `LoadScene`.
    static void ChangeScene(std::string sceneName);

    // Waits a second of game time, loads the scene, and opens the curtain once it has run for a moment.
    void LoadScene(std::string sceneName);

private:
    void Awake() override;
    static Task LoadSceneAsync(std::string sceneName);
};

}  // namespace zv

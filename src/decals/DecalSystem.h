// The decal editor's scene controller: the car on its holder, the working set, the touch-pad pointer that paints,
// the tap that names the layers under a finger, clearing, and the exit that stores the decal.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "decals/DecalData.h"
#include "engine/scene/Component.h"

namespace zv {

class Animator;
class CarManagement;
class GameData;
class InputAction;
class InputActions;

class DecalSystem : public Component {
public:
    // One finger that the editor follows.
    struct TouchPointers : Object {
        void Follow(InputAction& contact, InputAction& position, InputAction& delta);
        void Update();

        InputAction* contactPoint = nullptr;
        InputAction* touchPosition = nullptr;
        InputAction* touchDelta = nullptr;
        float touchDuration = 0;      // Seconds: the start while down, then how long it was down.
        float touchChangeLength = 0;  // Screen pixels travelled.
        std::function<void()> afterRelease;

        static inline std::vector<TouchPointers*> touchedPointers;  // Down on the car, in order.
    };

    static inline Ref<DecalSystem> instance;

    void Bind(Binder& bind) override;

    void BackToGarage();
    void ClearDecal(bool onlySelectedLayer);
    void OpenClearPopup();
    void CloseClearPopup();
    void Stamp(bool brush);
    void Undo();
    void Redo();
    void SetUndoButtons();

    // Enters the decal in the save record: a new one also joins its model's decal list. Each part's entry takes the
    // layers' present image names.
    static void Record(GameData& game, const DecalPtr& edited);
    // Logs the layers of the car under a point of the screen whose sprites are opaque there.
    void InspectTap(Vec2 screen, float seconds, float travelled);

    bool Ready() const { return decalData != nullptr; }
    CarManagement* SpawnedCar() const { return spawnedCar.Get(); }

    std::unique_ptr<DecalData> decalData;
    DecalPtr decal;
    Ref<Node> carPosition;
    Vec2 pointer{0};  // Screen pixels of the painting pointer.
    Vec2 previousPosition{0};
    float comSize = DecalPainting::kReferenceSize;
    float textureQuality = 1;
    Event<> pointerUpdates;
    Ref<Node> moveLimitBottomLeft, moveLimitTopRight;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

    void SpawnCar();
    Task BuildWorkingSet();
    void PlaceMoveLimits();
    Task Leave();

    PrefabPtr car;
    Ref<CarManagement> spawnedCar;
    int numOfUndoLevels = 20;
    Ref<Node> undoBtn, redoBtn;
    Ref<Animator> clearDecalAnimator;
    std::shared_ptr<InputActions> action;
    std::array<TouchPointers, 3> touchPointers;
    std::map<const Sprite*, Bitmap> spritePixels;  // Read once, for taps.
    TaskHandle leaving;
    bool left = false;
};

}  // namespace zv

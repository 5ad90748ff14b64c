// The picture of one car: layers of sprites dressed with its parts, paint and decal, and its flames and radio line.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/model/CustPart.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace zv {

class Animator;
class Car;
class CarController;
class CarSoundManager;
class Decal;
class GamePlayManager;
class ParticleSystem;
class SpriteRenderer;
class TextRenderer;
struct CarLayout;
struct IngameCars;

// Lives on the root of the prefab "cars/car". Set `car`, then call `CreateCar`.
class CarManagement : public Component {
public:
    // One node of the view.
    struct CarPartsReqrs {
        void SetPart(SpritePtr sprite) const;
        void SetPart(PartPtr fitted);
        void SetRimLightValue() const;
        Material& Paint() const;  // The decal material of an `overlayShadered` layer.

        Ref<CarManagement> carmanager;
        std::string name;  // As shown to the player.
        PartPtr part;
        Ref<Node> trans;
        Ref<SpriteRenderer> spriteRenderer;
        CarParts carPart = CarParts::Body;
        bool overlayShadered = false;
    };

    using WinDelegate = Event<const std::string&, bool>;  // A car's name, and whether it is the player's.
    static inline WinDelegate winAnnouncement;

    void Bind(Binder& bind) override;

    // Building. `CreateCar` sets this node's scale, so scale a parent to show the car larger.
    void SetInitialData();
    void CreateCar();
    void ShowParked(std::shared_ptr<Car> parked);  // Builds that car with its engine off; `CreateCar` starts it.
    CarPartsReqrs& Layer(const std::string& nodeName);  // Throws when there is none.
    Ref<Node> SirenLightInstance() const { return sirenLightInstance; }

    void ChangeSortingLayer(const std::string& layerName);
    std::string GetBodySortingLayer();

    // Paint.
    void ChangeColour();
    void ChangeAllColour(Color colour);
    void ChangeRimLight(float value);
    void AnimateInDecal(bool fadeIn);

    // Effects.
    void FireNos();
    void NotFireNos();
    void FireFlameThrower();

    // The radio line above a police car; it cycles through the string keys.
    void EnableText(std::vector<std::string> keys);
    void DisableText();
    void ResetText();

    bool IsVisible() const { return isVisible; }
    void SetIsVisible(bool visible);

    std::shared_ptr<Car> car;
    Ref<CarController> controller;
    Ref<CarSoundManager> carSoundManager;
    std::map<std::string, CarPartsReqrs, std::less<>> carParts;  // By node name; empty until first needed.
    std::map<std::string, Ref<ParticleSystem>, std::less<>> carParticles;
    std::string currentSortingLayer;

    // In a race.
    bool isActivePlayer = false;
    bool lineSwitchable = false;
    Ref<GamePlayManager> gamePlayManager;
    Ref<IngameCars> ingameCar;
    Event<bool, IngameCars&> VisibiltyAction;
    float elapsedTime = 0;      // Seconds; the race clock's reading once it has finished.
    bool brakeApplied = false;  // Past the finish line.
    std::vector<std::string> ChaseMessages, BoxingMessages;

    // Runs once, with that decal, when the next fade-out has ended.
    std::function<void(std::shared_ptr<Decal>)> afterAnimatorOutAction;
    std::shared_ptr<Decal> nextActioinDecal;

private:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    // CarManagement.cpp: layers and layout.
    void EnsureLayers();
    void GetPartData(Node& layerNode);
    void GetSortingLayers();
    static float InitialLight(CarParts kind);
    void CreateTransform(CarModel model);
    void ChangeTransform(const CarLayout& layout);
    void FitLargerWheels();
    void CombineParts();
    void FitCollider();
    void BuildSirenLight();

    // CarManagementPaint.cpp
    std::vector<CarPartsReqrs*> DecalLayers();
    void BindDecal();
    void TintIfImpounded();
    Task FadeDecal(bool fadeIn);

    // CarManagementEffects.cpp
    void ShowBoost(bool on);
    Task CycleText(std::vector<std::string> keys);

    Ref<Node> carBody;
    std::vector<std::string> shadowNames;
    Ref<Node> sirenLightInstance;
    std::weak_ptr<Car> decalOwner;  // The car whose decal the materials hold.
    TaskHandle decalFade;
    bool isVisible = false;

    // The collider, in world units: its bottom and top above the road, and its greatest length.
    Vec2 solidHeights{0};
    float longestSolid = 0;
    Vec2 fittedScale{0};  // The scale that it was last fitted to.

    Ref<Animator> nosAnimator, eBoosterAnimator, flameThrowerAnimator;

    Ref<TextRenderer> carText;
    TaskHandle textRoutine;
    Vec3 startLocalPos{0};
    float fadeAlpha = 0;
    float fadeMoveDuration = 10, visibleDuration = 4, pauseBetweenMessages = 1;  // Seconds.
};

}  // namespace zv

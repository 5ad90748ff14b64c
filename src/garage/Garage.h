// The controller of the garage scene: the car on the stand, the views around it, its parts and the ways out.
#pragma once

#include <string>

#include "garage/GarageState.h"

namespace zv {

struct Sprite;

// Its fields are those of its bases: see GarageState.h.
class Garage : public Component,
               public GarageSelection,
               public GarageViews,
               public GarageReadouts,
               public GarageShelf,
               public GarageBlueprints,
               public GarageShowroom {
public:
    enum class GarrageStates { MainPos, WebPage, CarStorage, Dyno };

    static inline Ref<Garage> Instance;
    static inline bool raceButtonPressed = false;  // The main menu is to open its race page.

    void Bind(Binder& bind) override;

    // The shown car (Garage.cpp). `Initialize` keeps the view, and an open shop keeps its preview.
    void Initialize();
    void CarChangeButtons(int value);  // 0 steps back, anything else on.
    void SaveCar();
    void Customize(Node& position);
    Node& BuildCarInPos(Node& parent, CarPtr shown) const;
    static void DestroyChildrenInParent(Node& parent);  // Those tagged "Deleteable" or "Car".

    // Views (GarageViews.cpp).
    void SetGarrageState(GarrageStates state) { currentState = state; }
    void OpenWebPage();
    void OpenGearPanel();
    void OpenCarStorage();
    void DealershipOpenCarStorage();
    void OpenDynoPage();
    void DynoBackButton();
    void DynoBackCancelButton();
    void Back();
    void StandUp();
    void StandDown();
    void DisableGameObj(Ref<Node> object);  // These two wait for the curtain to close.
    void EnableGameObj(Ref<Node> object);
    static void DisableObjects(const NodeList& objects);
    static void EnableObjects(const NodeList& objects);

    // Repairs, fines and the ways out (GarageExits.cpp).
    void CheckEngineHealthUpgrade();
    void FixEngineHealth();
    void Impounded() { ShowFine(carIngarage); }
    void ShowFine(int slot);
    void ClosePayout();
    void PoliceTutorial();
    void RaceButton();
    void MatchMaking();
    void NoCoinWatchAdRace();
    void CloseNoCoinWatchAd();
    void AdReward();
    void LoadScene(const std::string& scene);
    void BackToMenu();

    // What the shop does with a catalogue part (GarageParts.cpp). A car is only ever fitted with a copy.
    void Try(const PartPtr& part);
    bool Buy(const PartPtr& part);      // False, and nothing is charged, when it is too dear or already owned.
    bool Equip(const PartPtr& part);    // False when it is not owned.
    bool UnEquip(const PartPtr& part);  // Does not save.
    void RevertToStockParts();
    void LightSliderValue();
    void ShowStats();  // The shown car against its preview.

    // Blueprint builds (GarageBlueprint.cpp).
    void BluePrintPopUp();
    void CheckBluePrintCar();
    void BuildBluePrintCar();
    void OpenBlueprintMagazine();
    void UpdateBlueprintBadge();
    static bool IsAnyCarBeingBuilt();

    // The shelf (GarageShelf.cpp).
    void OpenShelf();
    void FillCustamizables(bool visual);
    void FillHaveCustamizables(bool visual) { FillCustamizables(visual); }
    void PlaceCustBtn(CarParts kind);
    void FillParts(CarParts kind);
    void PlacePartBtn(std::shared_ptr<const Sprite> sprite, int index, bool owned, const PartPtr& part);
    void ChangePart(int index);  // -1 empties the slot. Does not save.
    void ShowDiscription(const PartPtr& part);
    void BuyCarPart();

    // For developers (GarageShowroom.cpp).
    void DisplayInGarage();
    void SelectCar(int slot);
    void CreateNewCar();
    void CreateDummyCar(CarModel type);
    void GiveCoin(int amount);
    void GiveDiamond(int amount);
    void SellCar() {}  // Cars are sold at the dealership.

    void ButtonClickSound();
    void PaintSound();

    GarrageStates currentState = GarrageStates::MainPos;

private:
    static constexpr char kFittingClip[] = "partChnageing";

    void Awake() override;
    void Start() override;
    void Update() override;

    void TakeOverImpound();
    void ChooseWorkshop();
    void ShowNamedPlaceholder();
    void ShowSelectedCar();
    bool ChooseSlot();
    void FindRecords();
    void ShowOnStand(CarPtr shown);

    // GarageReadouts.cpp
    void ShowCondition();
    void ShowEngineHealth();
    void ShowGift();
    void ShowNamePlates();
    void ShowLobby();

    // GarageBlueprint.cpp
    const Car* BuildableCar();  // The car on the stand, unless it only stands beside the selection.
    void ShowBlueprintMessage(const std::string& text);

    void MoveCamera(GarrageStates view, const char* trigger);
    void SwitchBehindCurtain(const NodeList& hidden, const NodeList& shown);
    void DisablePending();
    void EnablePending();
    Task WaitBackFromDecal();

    bool MayRace();
    Task DelayedPoliceTutorial();

    bool Purchase(const PartPtr& part);
    void MarkFittedPart();
};

}  // namespace zv

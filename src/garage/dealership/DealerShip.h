// The dealership: a carousel in which the player buys, names and sells cars, and buys room to park them.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "garage/dealership/DealerShipState.h"

namespace zv {

class InputActions;
struct CarBlueprintEntry;

class DealerShip : public Component,
                   public DealerCarousel,
                   public DealerDisplay,
                   public DealerTrade,
                   public DealerTutorial {
public:
    using TouchInput = DealerTouchInput;

    static inline Ref<DealerShip> instance;
    static inline bool openCarStorage = false;  // Tells the garage to open on its parking lots.

    void Bind(Binder& bind) override;

    // The carousel. With `onlythis`, the stock is limited to those models.
    void FillSelectedCars(std::span<const CarModel> onlythis = {});
    void SetCars(bool resetIndex);
    void MoveRightAndLeft(int dir);
    void SetButtons();
    const CarPtr& StagedCar() const { return selectedCarswithType.at(stagedCar); }
    static int PurchasePrice(const Car& car);  // In diamonds, with the first car's discount when it applies.

    // The tabs. Pressed as buttons, they walk to their first car.
    void SelectTuner(bool fromButton) { SelectSection(Tuner, fromButton); }
    void SelectMuscle(bool fromButton);
    void SelectExotic(bool fromButton) { SelectSection(Exotic, fromButton); }
    void SellWindow(bool fromButton) { SelectSection(Owned, fromButton); }
    void BuyWindow() { SetState(DealerShipStage::Purchase); }

    // The display.
    void SetTexts();
    void UpdateCarSlots();

    // Trade: each button opens a dialog, whose confirmation follows it here.
    void PurchaseBTNClicked();
    void Purchase();
    void SetYourCarName();
    void SellBTNClicked();
    void SellCar();
    void DialogBoxPopUpCarSlot();
    void BuyCarSlot();
    static int CountSlots();
    static int numofownedCars();
    static int numofEmptySpaces() { return CountSlots() - numofownedCars(); }

    // Blueprints.
    void BluePrintPopUp();
    void OpenBlueprintMagazine();
    void OpenBPPurhcasePopUp();

    // Leaving.
    void LoadScene(const std::string& sceneName);
    void OpenCarStorageButton();
    void ButtonClickSound();

    // The guided first purchase.
    void SetTutorial();
    void TutorialRewardedAd();

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void ShowMagazineCar();
    void Restock(bool resetIndex);
    static const CarBlueprintEntry* FindBlueprintEntry(int magazine);

    // DealerShipCarousel.cpp
    void SelectSection(Section section, bool fromButton);
    Task NextEnumarator(int position);
    void StopWalk();
    void Stage(int view);
    bool StagedCarIsOwned() const { return stagedCar < sectionStarts[Tuner]; }

    // DealerShipDisplay.cpp
    void SetState(DealerShipStage stage);
    void ShowDetails();

    // DealerShipTrade.cpp
    static bool DiscountApplies();
    int SaleValue(const Car& car) const;
    void Offer(Animator& dialog, int diamonds);

    // DealerShipTutorial.cpp
    void FollowArrows();
    void WatchTutorialAd();

    std::shared_ptr<InputActions> inputActions;
    std::array<TouchInput, 3> touchInputs;
};

}  // namespace zv

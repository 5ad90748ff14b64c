// Repairs engines over time. A repair is kept in the preferences, by garage slot, so it goes on while the game is
// closed.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/state/GameState.h"
#include "engine/scene/Component.h"

namespace zv {

class Button;
class Label;
class Slider;

// One of the services that outlive scenes; its pop-up comes with it. It saves the preferences, never the game.
class EngineRepairManager : public Component {
public:
    static inline Ref<EngineRepairManager> instance;

    void Bind(Binder& bind) override;

    // For the selected car.
    void OpenEngineRepairPopup();
    void StartRepair();         // For coins.
    void StartInstantRepair();  // For diamonds; it replaces a running repair.

    // By garage slot.
    static bool IsRepairing(int carIndex);
    static float GetCurrentDisplayedHealth(int carIndex);  // Rises evenly, while the car's own health is eased.
    static void StopRepairIfRunning(int carIndex);
    void CompleteRepair(int carIndex);

    void ResumeAllRepairs();
    static void FollowCars();  // Call when cars have changed slots.

    // Prices and times; health is 0..100 and times are seconds.
    static int GetCoinCost(float currentHealth);
    int GetDiamondCost(float repairTime) const;
    static float GetRepairDuration(float currentHealth);  // As quoted; the work itself takes a little less.
    static std::string FormatTime(float timeInSeconds);

private:
    void Awake() override;
    Task RunTimers();
    void Advance(int carIndex);
    void Begin(int carIndex, float seconds);
    int InstantPrice(int carIndex) const;  // Diamonds.
    void ShowHealth(float health);
    void ShowProgress(int carIndex);

    float maxRepairTime = 120;
    std::array<std::weak_ptr<Car>, PlayerGarage::kGarageSlots> underRepair;  // Whose repair each slot's keys hold.

    Ref<Node> repairPopup, finishingBand;  // The band takes the buttons' place while an instant repair runs.
    Ref<Button> coinsButton, diamondsButton;
    Ref<Slider> repairSlider, finishingBar;
    Ref<Label> engineHealthText, repairTimeText, coinCostText, diamondCostText;
};

}  // namespace zv

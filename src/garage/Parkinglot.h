// The garage's eighteen slots on three lots: choosing a car, renaming it and buying more room.
#pragma once

#include <array>

#include "core/state/GameState.h"
#include "engine/scene/Component.h"

namespace zv {

class Animator;
class Label;
class PointerArea;
class TextInput;

class Parkinglot : public Component {
public:
    static inline Ref<Parkinglot> Instance;

    void Bind(Binder& bind) override;

    // The lots.
    void SetParkingLot();
    void NextPage() { TurnPage(1); }
    void PrevPage() { TurnPage(-1); }

    // Selection; `animator` marks the slot's car.
    void SelectACar(Ref<Animator> animator, int slot);
    void SelectACarUIOnly(Ref<Animator> animator, int slot);

    // More room.
    static int CountSlots();
    static int SlotPrice();  // Coins.
    void ExtraCarSlot();
    void BuyCarSlot();
    void NoCoinWatchAd();
    void CloseNoCoinWatchAd();
    void AdReward();

    // The selected car's name.
    void RenameCarMenuOpen();
    void ChangeName();

    void BackButton();  // Closes both menus.

private:
    static constexpr int kPages = 3, kSlotsPerPage = PlayerGarage::kGarageSlots / kPages;

    struct Slot {
        void Bind(Binder& bind);

        Ref<Node> parked;  // Shown while it holds a car; has the button and the animator.
        Ref<Node> carPosition, vacant, lock, impoundMarker;
        Ref<Label> nameLabel;
    };

    void Awake() override;
    void OnEnable() override;
    void TurnPage(int step);
    void ShowPage();
    void ShowSlot(int slot);
    void Tap(int slot);
    void Mark(const Ref<Animator>& animator);
    void UnmarkPrevious();

    std::array<Slot, PlayerGarage::kGarageSlots> carTransforms;
    std::array<Ref<Node>, kPages> pages;
    int page = 0;
    Ref<Node> leftButton, rightButton;
    Ref<Label> pagesText;
    Ref<PointerArea> swipeArea;

    Ref<Animator> selectedCarAnimator;
    Ref<Animator> previousCarAnimator;  // Keeps its mark for a moment after another car is chosen.

    Ref<Node> extraSlotMenu, renameMenu;
    Ref<Label> haveSlotText, amountText, carName;
    Ref<TextInput> nameChangeInputField;
    Ref<Animator> noCoinAdAnimator;
};

}  // namespace zv

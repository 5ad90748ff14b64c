// The race page: it shows one of its pages, marks the chosen options and passes the choices on to the menu.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace zv {

class Animator;
class Label;
class MainMenu;

class RaceModesUiManager : public Component {
public:
    struct UISet {
        void Bind(Binder& bind);

        std::string setName;  // For designers.
        Ref<Node> uiObject;   // May be empty.
    };

    // What the controls choose, and the places of the markers in `selectedUiSets`. The last two are markers only.
    enum Choice {
        kDrag,
        kStreet,
        kStory,
        kOnline,
        kQuarterMile,
        kHalfMile,
        kOneMile,
        kCruise,
        kTouge,
        kTimeAttack,
        kManual,
        kAutomatic,
        kStreetManual,
        kStreetAutomatic,
    };

    static constexpr int kDragPage = 3, kStreetPage = 5;

    void Bind(Binder& bind) override;

    // Pages.
    void ShowSet();  // The page `index`; nothing when there is no such page.
    void Reset();
    void SetBackFromSinglePlayer(int page);
    void ShowAnimationSet(int page);  // Dims the page on show; that animation ends with `ShowSet`.

    // Choices. Those of a map enter the race.
    void SetRaceType(int choice);
    void SelectDragMap();
    void SelectStreetMap(int map);

    // Markers. Marking a distance or a street kind clears the gearbox's, which follows it.
    void ResetSelectedSet();
    void ShowSelectedRaceTypeSet(int marker);
    void ShowSelectedSet(int marker);
    void MarkSelection();  // All of the race that the game state holds, and its prize.

    int index = 0;
    Ref<Node> backButton;

private:
    // Any further object that shows while its choice is part of the selected race.
    struct ChoiceMarker {
        void Bind(Binder& bind);

        int choice = kDrag;
        Ref<Node> uiObject;
    };

    void Start() override;
    void MarkOnly(int marker, int first);  // Hides every other marker from `first` on.

    std::vector<UISet> uiSets, selectedUiSets;
    std::vector<ChoiceMarker> choiceMarkers;
    Ref<Label> prizeText;
    Ref<Animator> dimLitAnimator;
    Ref<MainMenu> menu;
};

}  // namespace zv

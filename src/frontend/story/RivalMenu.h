// The story page of the race page: the chooser of the three rival series, the way back to the kinds of race, and
// the menu's return to a series after a race against one of its rivals.
#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace zv {

class DialogueManager;
class Label;
class MainMenu;
class RaceModesUiManager;
class RivalPannel;

class RivalMenu : public Component {
public:
    static inline Ref<RivalMenu> instance;

    void Bind(Binder& bind) override;

    // Pages.
    void OpenFromMainPage();
    void ShowChooser();
    void OpenSeries(int series);  // 1 to 3.
    void BackToChooser();
    void BackToKinds();

    // The menu opens after a race against `GameData::rival`: its series shows, and the story or the rival goes on.
    static void RestoreAfterRivalRace(MainMenu& menu);
    // The story whose part that return is about to play, if any.
    static Ref<DialogueManager> StoryDueAfterRivalRace();
    void OpenSubMenuRival();  // Chooses the rival again a moment later, as its card would.

private:
    void OnBuilt() override { instance = this; }  // The page is hidden until the race page shows it.
    void Restore(MainMenu& menu);
    Task ChooseRivalLater();
    void ShowProgress();

    Ref<Node> rivalPannel;                          // The chooser.
    Ref<RivalPannel> subMenuPannel, subMenuPannel_Two, subMenuPannel_Three;
    std::array<Ref<Label>, 3> progressTexts;        // "beaten of all" on the chooser's cards.
    Ref<RaceModesUiManager> raceUiManager;
    int storyPage = 1;                              // Of the race page.
    TaskHandle choosing;
};

}  // namespace zv

namespace zv {

// The "new" mark on the main page's way to the rivals: it shows while a rival's opening is still to be announced,
// and its tap announces it (`MainMenu::OpenNewRival`).
class NewRivalMark : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void Update() override;

    Ref<Node> mark;
};

}  // namespace zv

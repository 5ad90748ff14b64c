// The rival series in the main menu: a panel of rival cards for each series, and the chosen rival's races.
#pragma once

#include <vector>

#include "core/model/Rival.h"
#include "engine/scene/Component.h"

namespace zv {

class Image;
class Label;
class MainMenu;
class RivalButton;
class RivalSButtonP;
class ScrollView;

// Where a rival stands: its series (1 to 3, 0 for none) and its position there.
struct RivalPlace {
    int series = 0;
    int position = -1;
};
RivalPlace FindRival(const RivalPtr& rival);
// The series as the game state holds it.
const std::vector<RivalPtr>& SeriesRivals(int series);

// One series: its card list (the node's first child) and the race sub-panel (its second). The node's name says which
// series it shows: "Series 1", "Series 2", or another for the third.
class RivalPannel : public Component {
public:
    void Bind(Binder& bind) override;

    void PopulateButtons();
    void ClickAButton(RivalPtr rival);  // Behind the curtain: from the cards to the rival's races.

    // From the cards to the series' story, behind the curtain.
    void DisableGameObjectRivalSeriesTwo();
    void DisableGameObjectRivalSeriesThree();
    // At once, in every series: the rival's races; back from them to the cards.
    void EnableGameObjectRivalSeriesTwo(RivalPtr rival);
    void DisableGameObjectRivalSeriesTwo(RivalPtr rival);
    void BackToCards();  // From the sub-panel's own rival.

    void ScrollUp();
    void ScrollDown();
    void StartSmoothScroll(float step);

    int Series() const { return series; }
    const std::vector<Ref<RivalButton>>& Buttons() const { return rivalButtonsList; }
    Ref<Node> StoryBackground() const;  // Of the series' dialogue; empty in the first series.

    Ref<MainMenu> menu;

private:
    void Awake() override;
    void Start() override;
    Task SmoothScroll(float target);
    void ToStory();

    Ref<ScrollView> scrollRect;
    float scrollSpeed = 0.4f, smoothTime = 0.2f;  // Of the whole list; seconds.
    TaskHandle scrolling;
    PrefabPtr rivalPrefab;

    int series = 3;
    Ref<Node> containerTransform, mainPannel;
    Ref<RivalSButtonP> subButtons;
    std::vector<Ref<RivalButton>> rivalButtonsList;
};

// The card of one rival.
class RivalButton : public Component {
public:
    void Bind(Binder& bind) override;

    void SetRival(RivalPtr value);  // And shows it.
    const RivalPtr& GetRival() const { return rival; }
    void SetUp();
    void ClickSelf();
    void ButtonClickSound();

    Ref<RivalPannel> rivalPannel;

private:
    void OnEnable() override;

    Ref<Image> carImage, personImage;
    Ref<Label> nameText;
    Ref<Node> lck, betenTickmark, carNotification;
    RivalPtr rival;
};

// The races of one rival. Each race button shows the map, with its label as child 0 and its beaten mark as child 1.
class RivalSButtonP : public Component {
public:
    void Bind(Binder& bind) override;

    void SetRival(RivalPtr value);  // And shows it.
    const RivalPtr& GetRival() const { return rival; }
    void SetUp();
    void ClickButton(int race);
    void ClaimCarButton();
    void ClaimRivalCar();
    void Back() {}  // The scene's back leads through the series panel.

    Ref<MainMenu> mainMenu;

private:
    void OnEnable() override;

    Ref<Node> raceBtnTransforms;
    Ref<Label> rivalnumTxt, nameTxt;
    Ref<Image> personImage, carImage;  // A scene may leave these out.
    Ref<Label> rewardText;
    RivalPtr rival;
};

}  // namespace zv

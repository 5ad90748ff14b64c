// The rank bar: it moves the online score to what the last online race earned, and commits it.
#pragma once

#include "engine/scene/Component.h"

namespace zv {

class Image;
class Label;
class Slider;

class OnlineScoreScript : public Component {
public:
    void Bind(Binder& bind) override;

    void SetValues() { UpdateSliderMinMaxValues(); }
    void UpdateSliderMinMaxValues();  // The range, name and badges of the present rank.
    void UpdateRankText();
    void LerpSlider();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override { OnDisable(); }
    Task MoveBar(int from, int to);
    void ShowAtRest();
    static void CommitScore();
    void Finish();

    Ref<Slider> scoreCur_Sl;
    Ref<Image> score_S1Fill;
    Ref<Label> score_Txt;
    Ref<Image> imgCurrentRank, imgNextRank;
    int lowScorePossible = 0, topScorePossible = 0;

    TaskHandle moving;
    bool unfinished = false;  // A move has begun whose score is not saved yet.
};

}  // namespace zv

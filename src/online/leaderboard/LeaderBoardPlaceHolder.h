// One row of a leaderboard: rank, badge, name, class and time. Both boards use it.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

namespace zv {

class Image;
class Label;

class LeaderBoardPlaceHolder : public Component {
public:
    static constexpr Color kOwnRowInList{1, 235 / 255.0f, 4 / 255.0f, 1};  // Yellow.
    static constexpr Color kOwnRowBelow{0, 1, 0, 1};                       // Green.

    void Bind(Binder& bind) override;

    void SetRank(int rank);
    void SetRankText(std::string text);
    // The name is another player's text: it is never read as markup.
    void SetValues(std::string name, std::string carClass, std::string time);
    void SetTagImage(int index);  // The first badge for an index outside the list.
    void Enable();
    void Disable();
    void SetHighlightColor(float red, float green, float blue, float alpha);

    std::string RankText() const;

private:
    void Awake() override;

    Ref<Image> tagImage;
    std::vector<SpritePtr> tagSprites;  // The game's rank badges.
    Ref<Label> _rank, _name, _class, _time;
};

}  // namespace zv

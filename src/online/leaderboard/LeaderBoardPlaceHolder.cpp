/*
 * Fills one leaderboard row from values that its caller has already formatted. The badge list is
 * read once in Awake, and SetTagImage picks from it.
 */
#include "online/leaderboard/LeaderBoardPlaceHolder.h"

#include "core/state/GameData.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace zv {

void LeaderBoardPlaceHolder::Bind(Binder& bind) {
    bind.Field("tagImage", tagImage);
    bind.Field("_rank", _rank);
    bind.Field("_name", _name);
    bind.Field("_class", _class);
    bind.Field("_time", _time);
}

void LeaderBoardPlaceHolder::Awake() {
    if (!GameData::gameData) return;
    // The list has no stated length: the first index without a sprite ends it, so a gap would cut
    // off the badges after it.
    for (int index = 0;; ++index) {
        SpritePtr badge = GameData::gameData->GetRankSpriteForIndex(index);
        if (!badge) break;
        tagSprites.push_back(std::move(badge));
    }
}

void LeaderBoardPlaceHolder::SetRank(int rank) {
    _rank->SetPlainText(std::to_string(rank));
}

// For rows whose rank is not a number, such as a separator.
void LeaderBoardPlaceHolder::SetRankText(std::string text) {
    _rank->SetPlainText(std::move(text));
}

void LeaderBoardPlaceHolder::SetValues(std::string name, std::string carClass, std::string time) {
    _name->SetPlainText(std::move(name));
    _class->SetPlainText(std::move(carClass));
    _time->SetPlainText(std::move(time));
}

void LeaderBoardPlaceHolder::SetTagImage(int index) {
    // Without game data in Awake there are no badges, and the image keeps what it had. This also
    // guards the front() below.
    if (tagSprites.empty()) return;
    // With six badges, 0 to 5 pick their own, while 6 or -1 falls back to the first.
    tagImage->SetSprite(index >= 0 && index < std::ssize(tagSprites) ? tagSprites[index] : tagSprites.front());
}

void LeaderBoardPlaceHolder::Enable() {
    GetNode().SetActive(true);
}

void LeaderBoardPlaceHolder::Disable() {
    GetNode().SetActive(false);
}

void LeaderBoardPlaceHolder::SetHighlightColor(float red, float green, float blue, float alpha) {
    for (Label* label : {_rank.Get(), _name.Get(), _class.Get(), _time.Get()}) label->SetColor({red, green, blue, alpha});
}

std::string LeaderBoardPlaceHolder::RankText() const {
    return _rank->Text();
}

}  // namespace zv

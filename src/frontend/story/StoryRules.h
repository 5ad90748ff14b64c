// The rules of the story series: which part plays, how it ends, what the next-story control leads to, and the size
// of a chat bubble, as functions of plain values.
#pragma once

#include <string>
#include <vector>

#include "core/model/CarEnums.h"
#include "engine/base/Math.h"

namespace zv {

class Rival;

namespace StoryRules {

// The two series with a story, by their number.
inline constexpr int kSeriesTwo = 2, kSeriesThree = 3;
inline constexpr int kEntryFee = 5000;        // The optional fee of the third rival of the second series.
inline constexpr int kMoneyInsteadOfCar = 10000;

// How a part ends.
enum class Ending {
    OpenRaces,         // The rival's race sub-panel opens.
    NextStoryOffer,    // The next-story control shows.
    Close,             // Back to what was under the story.
    CloseUnderChoice,  // The story stays on show under the car-or-money question.
};
Ending EndingOf(int series, int position, int part);
// Whether a part that opens the rival's races has played: the player has been let into them before.
bool RacesOpenedBefore(int series, int position, const std::vector<bool>& storyPlayed);

// The selected car, as far as the rivals ask about it.
struct CarFacts {
    CarCategory type = CarCategory::Tuner;
    CarClass carClass = CarClass::F;
    float topSpeed = 0;  // Km/h.
};

// Where the next-story control leads.
struct NextStory {
    enum class Kind { Nothing, Back, Play, OpenRaces } kind = Kind::Nothing;
    int part = 0;
    bool withNotice = false;  // The part ends on the requirement toast and the garage control.
    std::string notice;       // Series three: the toast's text key.
    bool offerFee = false;    // The entry-fee offer shows.
};
// `car` is null when the selected slot is empty: nothing happens then.
NextStory NextStoryFor(int series, int position, bool isExit, const CarFacts* car, int coins, bool acceptancePlayed);

// The requirement toast of a second-series refusal; empty when the position has none.
std::string RequirementKey(int position);

// What the menu does on its return from a race against this rival.
struct AfterRace {
    enum class Kind { Nothing, Dialogue, Resume } kind = Kind::Resume;
    int part = 0;
};
// `series` is 1, 2 or 3, and `position` the rival's place in it.
AfterRace AfterRivalRace(int series, int position, const Rival& rival, bool showDialogue);

// The bubbles: 0 and 1 take the player's lines in turn, 2 and 3 the rivals'.
inline constexpr int kFirstPlayerBubble = 0, kFirstRivalBubble = 2;
int NextBubble(int bubble);

// A bubble for a text of that preferred width, in canvas units.
struct BubbleSize {
    float frameWidth = 0;
    Vec2 container;
};
BubbleSize BubbleFor(float preferredTextWidth);

// The second-series lock rule: each rival after the first opens once the one before has three wins among its first
// five races, and the second also once the first rival's after-race part has played. True where locked.
std::vector<bool> SeriesTwoLocks(const std::vector<const Rival*>& series);

}  // namespace StoryRules
}  // namespace zv

// The story series: `story CARD until CONDITION [SECONDS]` goes on through whatever comes up, by touch, until the
// condition holds: a race's result and the ad after it, the rewards and notices, the story's lines and next parts, and the card
// of the rival when the series' cards show. Races lost on the way are left with Continue.
#include <string>
#include <vector>

#include "Commands.h"

namespace zv::play {
namespace {

constexpr float kSecondsPerStep = 1.2f;  // A line appears a second after the last, and is soon typed.
constexpr float kDefaultSeconds = 240;

bool Touchable(const std::string& name) {
    Words words(std::vector<std::string>{"touchable", name});
    return ReadCondition(words)();
}

const Command story("story", [](Session& session, Words& words) {
    const std::string card = words.Text();
    if (!words.Skip("until")) throw std::runtime_error("expected 'until'");
    const Condition::Test holds = ReadCondition(words);
    const float limit = words.NumberOr(kDefaultSeconds);
    for (float waited = 0; !holds(); waited += kSecondsPerStep) {
        if (waited > limit) throw std::runtime_error("it never came to that");
        for (const std::string& control : std::vector<std::string>{"CloseAd", "Continue", "Collect", "DismissLevelUp", "NextLine", "NextStory", card}) {
            if (!Touchable(control)) continue;
            session.Tap(control);
            break;
        }
        session.Wait(kSecondsPerStep);
    }
});

}  // namespace
}  // namespace zv::play

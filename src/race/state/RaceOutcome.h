// How a race ended and what it pays.
#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace zv {

class Node;
class WinLoosePop;

struct RaceOutcome {
    static inline bool diamondGiven = false;  // The race paid the level-up's diamonds; the menu clears it.

    float winningcoin = 0;  // The prize.
    bool raceEnded = false;
    bool raceWin = false;    // Set once, when the result is decided.
    bool is_DNF = false;     // Abandoned by either side, so its time does not count.
    bool forfeited = false;  // Abandoned by the player.
    int collectedCoins = 0;  // What the result shows as won or lost.
    bool doubleReward = false;
    int paidCoins = 0, paidDiamonds = 0;  // Credited with the result, and shown when the player leaves it.
    std::string tip;  // A line on the result, already translated.

    Ref<WinLoosePop> winLoosePop;
    Ref<Node> winLoosePopObj, doubleRewardButton;
};

}  // namespace zv

// The player's progression: balances, level and experience, upgrade levels, wins and the online score.
#pragma once

#include <vector>

#include "engine/base/Event.h"

namespace zv {

class GamePlayProgress {
public:
    // One row of the level table.
    struct XPData {
        float range = 0;                                              // Experience that completes the level.
        float quartermile = 0, halfmile = 0, oneMile = 0, togue = 0;  // Experience for a win.
    };

    // Balances. Setting either raises `UpdateCoins`; callers check that the player can pay.
    int Coins() const { return coins; }
    int Diamonds() const { return diamonds; }
    void SetCoins(int value);
    void SetDiamonds(int value);
    bool SpendCoins(int price);  // These two give false, and take nothing, when the player has too few.
    bool SpendDiamonds(int price);

    // Experience. Every level gained earns a stat point and saves the game.
    void IncreaseXP(float amount);
    float GetXpRange() const;
    float GetWinningXP() const;  // For the selected race.

    // Each spends a stat point, when there is one, and saves.
    void IncreaseXPlevel();
    void IncreaseCoinLevel();

    int xp = 0;           // The player's level.
    float currentXP = 0;  // Gathered within that level.
    float xpIncringRate = 1, coinIncringRate = 1;
    int statPoints = 0;
    int xpLevel = 0;    // Selects the row of the experience prizes.
    int coinLevel = 0;  // Raises the coin prizes.
    int playerWins = 0, playerLosses = 0;
    int onlineScore = 0;
    std::vector<XPData> XPDatas;

    Event<> UpdatedXP, UpdatedStats, UpdateCoins;

private:
    void SpendStatPoint(int& level, float& rate);

    int coins = 0;
    int diamonds = 0;
};

}  // namespace zv

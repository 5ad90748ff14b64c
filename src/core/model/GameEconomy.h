// The multiplier that remote configuration lays over every part price.
#pragma once

namespace zv {

class GameEconomy {
public:
    static void SetPriceMultiplier(float value);     // Kept within 0.1..5.
    static int ApplyPriceMultiplier(int basePrice);  // Never below 100 coins.

private:
    static inline float priceMultiplier = 1;
};

}  // namespace zv

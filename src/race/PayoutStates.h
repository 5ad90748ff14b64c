// What the race, the fine panel and the garage tell each other about an impounded car.
#pragma once

namespace zv {

struct PayoutStates {
    // The garage slot whose fine is in question. Whoever opens the fine panel sets it first.
    static inline int impoundedCarIndex = -1;
    static inline bool CarIndexReset = false;       // The garage is to open on that car.
    static inline bool finePaidRestart = false;     // A fine has just been paid.
    static inline bool mainMenuPanelReset = false;  // Leaving the garage opens the menu's main panel.
};

}  // namespace zv

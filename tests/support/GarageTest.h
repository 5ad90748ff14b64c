// The fixture of tests that play in the garage scene.
#pragma once

#include "core/shell/LoadingAndUnloading.h"
#include "engine/ui/UiProbe.h"
#include "garage/Garage.h"
#include "race/PayoutStates.h"
#include "support/GameTest.h"

namespace zv {

// Begins with the starter car in slot 0.
class GarageTest : public GameTest {
protected:
    GarageTest() {
        Scenario::GivePlayer();
        // These flags outlive the fixture, so values from an earlier test in the same process
        // would carry over.
        PayoutStates::CarIndexReset = PayoutStates::finePaidRestart = PayoutStates::mainMenuPanelReset = false;
        Garage::raceButtonPressed = false;
    }

    Garage& Open() {
        Scenes::LoadNow("Garage");
        LoadingAndUnloading::instance->Load();
        Run(1);
        return *Garage::Instance;
    }

    // A slot out of range throws.
    static Car& Parked(int slot) { return *Data().garageSpaces.at(slot); }
    static int Coins() { return Data().progress.Coins(); }
    // The path must lead to an existing node, hidden or not, since the result of the search is
    // dereferenced directly.
    static bool Shown(const std::string& path) { return UiProbe::IsShown(*UiProbe::Find(path)); }
    // Writes straight into the game state, without the play that would lead there.
    static void Impound(int slot, int fine) {
        Parked(slot).isImpounded = true;
        Parked(slot).policeFine = fine;
    }
};

}  // namespace zv

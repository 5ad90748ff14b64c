// The fixture of tests in the real race scene. It begins with a player who has chosen a quarter mile.
#pragma once

#include "cars/CarControllerRequarements.h"
#include "core/shell/LoadingAndUnloading.h"
#include "core/shell/SceneLoader.h"
#include "engine/time/Time.h"
#include "engine/ui/UiProbe.h"
#include "race/GamePlayManager.h"
#include "race/start/RacingFee.h"
#include "support/GameTest.h"

namespace zv {

class RaceTest : public GameTest {
protected:
    RaceTest() {
        Scenario::GivePlayer();
        Data().selectedMap = MapNames::DuskMap;
        Data().launchNotShown = 3;
    }

    static GamePlayManager& Race() { return *GamePlayManager::instance; }
    static int Coins() { return Data().progress.Coins(); }
    static bool Shows(const std::string& text) { return UiProbe::ShowsText(text); }
    static void MoveTo(const CarRecord& record, float x) {
        record->carPlaceIngame->SetPosition({x, record->Position().y, 0});
    }

    void Open() {
        Time::SetScale(1);  // As the way out of an earlier race would.
        Scenes::LoadNow(SceneNames::kRace);
        Frames();
        LoadingAndUnloading::instance->Load();
        Run(1);
    }
    void OpenStreet(StreetPlayType type, MapNames map = MapNames::NightCity) {
        Data().raceType = RaceType::Street;
        Data().streetPlayType = type;
        Data().selectedMap = map;
        Open();
    }
    void RunToStage(RaceStages stage) {
        ASSERT_TRUE(RunUntil([stage] { return Race().requarements->stage == stage; }, 30));
    }
    void StartRace() {
        Race().racingFee->Pay();
        RunToStage(RaceStages::Race);
    }
};

}  // namespace zv

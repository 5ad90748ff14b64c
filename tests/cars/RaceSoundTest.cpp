// What comes out of the speakers in the real scenes.
#include "cars/CarController.h"
#include "cars/CarSoundManager.h"
#include "core/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "garage/Garage.h"
#include "support/Hearing.h"
#include "support/RaceTest.h"

namespace zv {
namespace {

constexpr float kSilence = 1e-3f;

class RaceSound : public Hearing<RaceTest> {
protected:
    RaceSound() {
        Use(Sound::Loopback);
        Restart();
        Data().selectedMap = MapNames::DuskMap;
        Data().launchNotShown = 3;
    }

    static CarController& Player() { return *Race().playerCar->controller; }
    static void MuteMusic() { Data().musicVolume = Volume::ZeroPercent; }

    // The strongest note between idle and the limiter, as the revs of a four-cylinder engine.
    static float RpmOf(const Heard& heard) {
        // Four cylinders fire twice a revolution, so the note in hertz is rpm / 60 * 2, or rpm /
        // 30: 6000 rpm sounds at 200 Hz. Silence leaves the result at 0, which no running engine
        // matches.
        float best = 0, strongest = 0;
        for (float rpm = 2500; rpm <= 7200; rpm += 25) {
            const float strength = heard.Tone(rpm / 30);
            // std::exchange hands back the old record while storing the new one, so `best` moves
            // only when this note beats those before it.
            if (strength > std::exchange(strongest, std::max(strength, strongest))) best = rpm;
        }
        return best;
    }
    // Both space and W are still held on return. A test lifts space when it wants the car to leave
    // the line.
    void RevOnTheLine() {
        Open();
        Race().racingFee->Pay();
        RunToStage(RaceStages::BurnOut);
        Strike("e");
        Hold("space");
        Hold("w");
        RunToStage(RaceStages::Race);
    }
};

TEST_F(RaceSound, TheNoteFollowsTheNeedleAndDropsOnAShift) {
    MuteMusic();
    RevOnTheLine();
    Lift("space");
    for (int gear = 1; gear <= 3; ++gear) {
        while (Player().engineRPM < 6500) Listen(kFrame);
        // The first pass listens before the shift and then shifts; the second listens after it.
        // The 0.4 s between them lets the revs fall and settle in the new gear.
        for (const bool shifted : {false, true}) {
            const Heard heard = Listen(0.1f);
            EXPECT_GT(heard.Level(), 0.1f);
            EXPECT_NEAR(RpmOf(heard), Player().engineRPM, 350) << "gear " << gear << ", shifted " << shifted;
            if (shifted) continue;
            Strike("e");
            Listen(0.4f);
        }
    }
}

TEST_F(RaceSound, EverythingAtOnceAndAtFullVolumeDoesNotClip) {
    const CarPtr car = Scenario::GiveCar(CarModel::Camaro);
    for (const CarParts kind : {CarParts::Nos, CarParts::FlameThrower, CarParts::Turbo}) Fit(*car, kind, 3);
    RevOnTheLine();
    EXPECT_LE(Listen(0.5f).Peak(), 1);
    Lift("space");
    Listen(1);
    Hold("tab");
    Hold("backquote");
    Strike("e");
    float peak = 0;
    // Two crash sounds start together on top of the engine and the held keys, eight times over, to
    // pile up as much sound as possible.
    for (int crash = 0; crash < 8; ++crash) {
        Player().soundManager->PlayCrash();
        PlayClip("Crash");
        peak = std::max(peak, Listen(0.5f).Peak());
    }
    // The lower bound shows that the mix really was loud; without it, a quiet mix would pass the
    // clipping check and prove nothing.
    EXPECT_GT(peak, 0.8f);
    EXPECT_LE(peak, 1);
}

TEST_F(RaceSound, EffectsStepZeroSilencesBothCars) {
    MuteMusic();
    Data().sfxVolume = Volume::ZeroPercent;
    RevOnTheLine();
    Lift("space");
    Hold("backquote");
    EXPECT_LT(Listen(3).Peak(), kSilence);
}

TEST_F(RaceSound, TheSirenComesFromTheCopsSideAndStopsForAPause) {
    MuteMusic();
    Data().progress.xp = 6;
    OpenStreet(StreetPlayType::Cruise);
    // Traffic and the player's own sounds are taken away, and four seconds let them fade, so that
    // what is heard afterwards is the siren.
    for (const CarRecord& traffic : Race().ingameCarsLst) traffic->carPlaceIngame->SetActive(false);
    Player().soundManager->stopSound = true;
    Listen(4);
    const CarRecord cop = Race().PoliceSpanner(0);
    cop->carPlaceIngame->SetActive(true);
    // The siren is updated by hand for the new distance. The first 0.1 s is thrown away, since it
    // may still hold sound from the previous position.
    const auto from = [&](float offset) {
        MoveTo(cop, Race().playerCar->X() + offset);
        cop->carSoundManager->UpdateSiren(cop->X(), Race().playerCar->X());
        Listen(0.1f);
        return Listen(0.1f);
    };
    const Heard ahead = from(25), behind = from(-25);
    EXPECT_GT(Heard::Level(ahead.right), 3 * Heard::Level(ahead.left));
    EXPECT_GT(Heard::Level(behind.left), 3 * Heard::Level(behind.right));
    EXPECT_LT(from(65).Level(), kSilence);

    // The siren must be audible again before the pause, as the check at 65 has just left it
    // silent. Otherwise the last check could pass without the pause doing anything.
    ASSERT_GT(from(20).Level(), kSilence);
    Race().PauseGame(true);
    Frames(2);
    EXPECT_FALSE(cop->carSoundManager->sirenSource->IsPlaying());
}

TEST_F(RaceSound, NoEngineIdlesOutsideARace) {
    Data().raceType = RaceType::Street;  // Left over from the last race.
    const auto levelIn = [this](const char* scene) {
        Scenes::LoadNow(scene);
        Frames();
        MuteMusic();
        // Four seconds let the fading music and any sound from the previous scene die away before
        // the level is measured.
        Listen(4);
        return Listen(0.2f).Level();
    };
    for (const char* scene : {SceneNames::kMenu, SceneNames::kDealership, SceneNames::kGarage}) {
        EXPECT_LT(levelIn(scene), kSilence) << scene;
    }
    // The garage is the last scene of the loop, so its instance is there to try a part on.
    // Changing the car must not start its engine either.
    Garage::Instance->Try(Data().collection.carData2.Get(Scenario::kStarterCar).PartAt(CarParts::Spoiler, 1));
    EXPECT_LT(Listen(0.5f).Level(), kSilence);
    EXPECT_LT(levelIn(SceneNames::kWelcome), kSilence);
}

}  // namespace
}  // namespace zv

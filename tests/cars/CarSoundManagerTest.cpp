/*
 * Builds a CarSoundManager from a small XML node, has it lay out the sounds of a tuned car, and
 * checks volumes and playback as simulated time passes. The fixture makes the car first, because
 * SetupFor reads the sound prefabs from the car's parts. Scene and volume settings live in the
 * shared Data(), so a test that depends on them sets them before the setup or the frame that
 * should react. Run and Frames move time on between a request and its check.
 */
#include "cars/CarSoundManager.h"

#include "cars/CarFactory.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSound.h"
#include "engine/scene/Prefab.h"
#include "support/GameTest.h"

namespace zv {
namespace {

class CarSoundManagerTest : public GameTest {
protected:
    // The nitrous and flame parts are added here, but the turbo must already be on the preset,
    // because turbo() is dereferenced without a check.
    static CarPtr TunedCar() {
        CarPtr car = CarFactory::GetPresetCarClone(CarModel::Civic_EK7);
        const auto nitrous = std::make_shared<Nos>();
        nitrous->nosSoundPrefab = LoadPrefab("sound/nitrous");
        car->AddPart(nitrous);
        const auto flames = std::make_shared<FlameThrower>();
        flames->flameThrowerSoundPrefab = LoadPrefab("sound/flame");
        car->AddPart(flames);
        car->turbo()->turboWissileSound = LoadPrefab("sound/blow-off");
        return car;
    }

    CarSoundManager& Bare() {
        return *Build(R"(<node><CarSoundManager crashSoundPrefab="sound/crash"/></node>)").Get<CarSoundManager>();
    }

    // Builds a new node on each call, so a player's and an opponent's sounds can be compared side
    // by side.
    CarSoundManager& SoundsOf(bool player) {
        CarSoundManager& sounds = Bare();
        sounds.SetupFor(TunedCar(), player);
        return sounds;
    }
};

TEST_F(CarSoundManagerTest, EverySoundPrefabLoads) {
    for (const Path& file : ListFiles(AssetPath("prefabs/sound"), ".xml")) {
        // An engine sound passes by its component alone; any other prefab needs an AudioSource
        // that has a clip.
        const Node& sound = LoadPrefab("sound/" + file.stem().string())->Instantiate();
        EXPECT_TRUE(sound.Get<EngineSound>() || sound.Get<AudioSource>()->clip) << file;
    }
}

TEST_F(CarSoundManagerTest, AnOpponentIsQuieterAndHasNoCabinSounds) {
    const CarSoundManager& player = SoundsOf(true);
    const CarSoundManager& opponent = SoundsOf(false);
    EXPECT_FLOAT_EQ(opponent.engineSound->masterVolume, 0.35f * player.engineSound->masterVolume);
    for (const auto list : {&CarSoundManager::crashSounds, &CarSoundManager::nosSounds, &CarSoundManager::hornSound}) {
        EXPECT_FLOAT_EQ((opponent.*list).at(0)->volume, 0.35f * (player.*list).at(0)->volume);
    }
    // The flame sound is not scaled by the 0.35 that quietens the opponent's engine, crash,
    // nitrous and horn.
    EXPECT_EQ(opponent.flameThrowerSounds.at(0)->volume, 1);
    EXPECT_FLOAT_EQ(player.blowOffSound->volume, 0.6f);
    EXPECT_FALSE(opponent.shiftSound || opponent.brakeSound || opponent.laneChangeSource || opponent.blowOffSound);

    // The scene is changed before the setup, which then adds no sound nodes at all, even for a
    // player.
    Data().currentScene = GameScene::DelearShip;
    EXPECT_EQ(SoundsOf(true).GetNode().ChildCount(), 0);
}

TEST_F(CarSoundManagerTest, EffectsStepZeroSilencesEverythingCrashesIncluded) {
    Data().sfxVolume = Volume::ZeroPercent;
    for (const bool player : {true, false}) {
        const CarSoundManager& sounds = SoundsOf(player);
        Run(1);
        EXPECT_EQ(sounds.engineSound->masterVolume, 0);
        for (const auto& source : sounds.GetNode().GetAllInChildren<AudioSource>()) {
            EXPECT_EQ(source->volume, 0) << source->clip->Name();
        }
    }
}

TEST_F(CarSoundManagerTest, StopSoundFadesTheEngineAndALayoutReplacesEverySound) {
    CarSoundManager& sounds = SoundsOf(true);
    sounds.Horn(true);
    sounds.stopSound = true;
    Frames();
    EXPECT_FALSE(sounds.hornSound[0]->IsPlaying());
    // Half a second takes the engine from 1 to about 0.36, so the fade is gradual, whereas the
    // horn is already silent after Frames().
    Run(0.5f);
    EXPECT_NEAR(sounds.engineSound->masterVolume, 0.36f, 0.02f);
    sounds.stopSound = false;
    Run(3);
    EXPECT_EQ(sounds.engineSound->masterVolume, 1);

    // In the garage there is no fade: the volume is 0 straight after Frames().
    Data().currentScene = GameScene::Garage;
    sounds.stopSound = true;
    Frames();
    EXPECT_EQ(sounds.engineSound->masterVolume, 0);

    const int count = sounds.GetNode().ChildCount();
    // stopSound is still true here, yet the new layout plays at full volume. The unchanged child
    // count shows that the old sounds went away.
    sounds.SetupFor(TunedCar(), true);
    Frames();
    EXPECT_EQ(sounds.GetNode().ChildCount(), count);
    EXPECT_EQ(sounds.engineSound->masterVolume, 1);
}

TEST_F(CarSoundManagerTest, TheLimiterIsQuietOnLaunchControlAndInTopGearWithoutNitrous) {
    CarSoundManager& sounds = SoundsOf(true);
    const std::pair<CarSoundManager::Driving, bool> cases[] = {{{}, true},
                                                               {{.launchControl = true}, false},
                                                               {{.lastGear = true}, false},
                                                               {{.lastGear = true, .nitrousFiring = true}, true}};
    for (const auto& [driving, limiter] : cases) {
        sounds.FeedEngine(driving);
        EXPECT_EQ(sounds.engineSound->revLimiter, limiter);
    }
}

TEST_F(CarSoundManagerTest, NitrousLoopsAfterItsStartAndAFlameIsNotCutShort) {
    CarSoundManager& sounds = SoundsOf(true);
    EXPECT_TRUE(sounds.FlameThrowerSound());
    // A second flame is turned down while the first has just begun; 0.2 s later one is accepted
    // again.
    EXPECT_FALSE(sounds.FlameThrowerSound());
    Run(0.2f);
    EXPECT_TRUE(sounds.FlameThrowerSound());

    // Sound 0 is the start and sound 1 the loop. The second burst shows that NotFireNos rewinds
    // the pair, so the start is heard again.
    for (int burst = 0; burst < 2; ++burst) {
        sounds.FireNos();
        EXPECT_TRUE(sounds.nosSounds[0]->IsPlaying());
        EXPECT_FALSE(sounds.nosSounds[1]->IsPlaying());
        Run(1);
        sounds.FireNos();
        EXPECT_FALSE(sounds.nosSounds[0]->IsPlaying());
        Run(3);
        EXPECT_TRUE(sounds.nosSounds[1]->IsPlaying());
        sounds.NotFireNos();
    }
}

TEST_F(CarSoundManagerTest, TheSirenComesFromThePoliceCarsSideAndRepeatsAfterAPause) {
    CarSoundManager& police = Bare();
    police.AttachSiren(CarFactory::GetPoliceCar(0)->carSironSound);
    AudioSource& siren = *police.sirenSource;
    police.PlaySiren();
    struct Case {
        float offset, pan, volume;
    };
    // Volume falls in a straight line with distance: 0.16 at 5, half of that at 32.5, midway to
    // 60, and 0 at 60. Pan takes the sign of the offset and stops at 1 or -1.
    for (const auto& [offset, pan, volume] : {Case{-5, -0.2f, 0.16f}, {32.5f, 1, 0.08f}, {-60, -1, 0}}) {
        police.UpdateSiren(100 + offset, 100);
        EXPECT_NEAR(siren.pan, pan, 1e-5f);
        EXPECT_NEAR(siren.volume, volume, 1e-5f);
    }

    Run(siren.clip->Length() + 1);
    // The clip ended a second ago, but asking again starts nothing at once; the siren is back
    // within the next 1.2 s.
    police.PlaySiren();
    EXPECT_FALSE(siren.IsPlaying());
    Run(1.2f);
    EXPECT_TRUE(siren.IsPlaying());
    police.StopSiren();
    EXPECT_FALSE(RunUntil([&] { return siren.IsPlaying(); }));
}

}  // namespace
}  // namespace zv

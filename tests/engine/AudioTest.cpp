/*
 * Plays clips and engine sounds with no device, a loopback or a real one, and judges them by a
 * source's position and playing state or by the samples that Listen returns. A test that picks an
 * output calls Use before it builds its sources, so that they start on the output under test. Time
 * then advances through Listen or Run, and loudness, pitch and side are mostly compared with
 * another measurement of the same sound.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/EngineSound.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"
#include "support/Hearing.h"

namespace zv {
namespace {

class AudioTest : public Hearing<EngineTest> {
protected:
    // The first 0.3 s are thrown away, so that a change made just before does not colour the half
    // second that is measured.
    Heard ListenSettled() {
        Listen(0.3f);
        return Listen(0.5f);
    }

    AudioSource& Source(const std::string& attributes) {
        return *Build("<node><AudioSource " + attributes + "/></node>").Get<AudioSource>();
    }
};

TEST_F(AudioTest, SoundsKeepRealTimeTheSameWithAndWithoutADevice) {
    for (const Sound sound : {Sound::Silent, Sound::Loopback}) {
        Use(sound);
        // Game time stands still from here, so whatever progress the sources make comes from real
        // time.
        Time::SetScale(0);
        // At pitch 2 the 1.4 s clip lasts 0.7 s: after 0.6 s it stands at 1.2 s, and it is over by
        // the second check at 1.3 s.
        AudioSource& crash = Source(R"(clip="effects/Crash" pitch="2" playOnAwake="true")");  // 1.4 s.
        AudioSource& horn = Source(R"(clip="cars/horn" loop="true" playOnAwake="true")");     // 1 s.
        AudioSource& music = Source(R"(clip="music/Chase1")");
        music.PlayFrom(music.clip->Length() - 0.7f);

        Listen(0.6f);
        EXPECT_NEAR(crash.Position(), 1.2f, 0.05f);
        EXPECT_TRUE(music.IsPlaying());
        Listen(0.7f);
        EXPECT_FALSE(crash.IsPlaying());
        EXPECT_FALSE(music.IsPlaying());
        // The loop has wrapped once: 1.3 s heard of a 1 s clip leaves 0.3 s.
        EXPECT_NEAR(horn.Position(), 0.3f, 0.05f);

        horn.GetNode().SetActive(false);
        // Play on an inactive node must be refused, not put off.
        horn.Play();
        EXPECT_FALSE(horn.IsPlaying());
    }
}

TEST_F(AudioTest, VolumeGroupPitchPanAndDistanceAreHeard) {
    Use(Sound::Loopback);
    AudioSource& horn = Source(R"(clip="cars/horn" loop="true" playOnAwake="true" group="cars")");
    constexpr float kHornHertz = 522;
    const Heard plain = ListenSettled();
    EXPECT_GT(plain.Tone(kHornHertz), 0.1f);

    horn.volume = 0.5f;
    AudioSystem::Current().SetGroupVolume("cars", 0.5f);
    // The source's volume and its group's multiply: 0.5 * 0.5 = 0.25 of the plain level.
    EXPECT_NEAR(ListenSettled().Level() / plain.Level(), 0.25f, 0.02f);

    horn.pitch = 1.5f;
    horn.pan = -1;
    const Heard changed = ListenSettled();
    EXPECT_GT(changed.Tone(1.5f * kHornHertz), 10 * changed.Tone(kHornHertz));
    EXPECT_GT(Heard::Level(changed.left), 5 * Heard::Level(changed.right));

    horn.pan = 0;
    horn.range = 20;
    // The horn stays at 0, so an ear at -10 has it to the right, within the range of 20. At -20
    // the distance equals the range, and nothing may be heard.
    Node& ear = Build(R"(<node x="-10"><AudioListener/></node>)");
    const Heard beside = ListenSettled();
    EXPECT_GT(Heard::Level(beside.right), 2 * Heard::Level(beside.left));
    ear.SetLocalPosition({-20, 0, 0});
    EXPECT_LT(ListenSettled().Level(), 1e-4f);
}

TEST_F(AudioTest, StreamedMusicLoopsWithoutAGapAndEndsWithItsNode) {
    Use(Sound::Loopback);
    AudioSource& music = Source(R"(clip="music/defaultmusic" loop="true")");
    music.PlayFrom(music.clip->Length() - 0.5f);
    // Starting near the end brings the loop's seam into the listening. Each frame is checked by
    // itself, as a short gap would be lost in an average.
    for (int frame = 0; frame < 90; ++frame) ASSERT_GT(Listen(kFrame).Level(), 0.01f) << frame;
    // The one-shot plays from the same source, so destroying the node must silence it along with
    // the loop.
    music.PlayOneShot(LoadClip("cars/siren"));
    music.GetNode().Destroy();
    EXPECT_LT(ListenSettled().Level(), 1e-4f);
}

TEST_F(AudioTest, AnEngineSingsAtItsFiringRate) {
    Use(Sound::Loopback);
    // Cycles for each turn: half the cylinders, or the motor's strongest whine.
    for (const auto& [kind, order] : {std::pair{"four", 2}, {"six", 3}, {"eight", 4}, {"twelve", 6}, {"electric", 4}}) {
        Node& node = LoadPrefab(std::string("sound/engine-") + kind)->Instantiate();
        for (const float rpm : {3000.0f, 5400.0f}) {
            node.Get<EngineSound>()->rpm = rpm;
            const Heard heard = ListenSettled();
            // At 3000 rpm the crank turns 50 times a second, so a four sings at 100 Hz and a
            // twelve at 300. The tone 6% higher serves as the background to beat.
            const float hertz = rpm / 60 * float(order);
            EXPECT_GT(heard.Level(), 0.02f) << kind;
            EXPECT_GT(heard.Tone(hertz), 5 * heard.Tone(hertz * 1.06f)) << kind << " at " << rpm;
        }
        node.Get<EngineSound>()->masterVolume = 0;
        EXPECT_LT(ListenSettled().Level(), 1e-4f) << kind;
        node.Destroy();
    }
}

TEST_F(AudioTest, WithoutADeviceOneLineIsLoggedAndSoundsStillEnd) {
    // Both variables must be set before Use opens the device, as the sound libraries read them
    // while starting.
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", (dataFolder / "no-cards.conf").c_str(), 1);
    testing::internal::CaptureStderr();
    Use(Sound::Device);
    const AudioSource& crash = Source(R"(clip="effects/Crash" playOnAwake="true")");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
    EXPECT_TRUE(crash.IsPlaying());
    // Longer than the clip's 1.4 s, so it must have ended although no device played it.
    Run(1.5f);
    EXPECT_FALSE(crash.IsPlaying());
}

TEST_F(AudioTest, AMissingClipStopsTheLoad) {
    EXPECT_THROW(Source(R"(clip="effects/none")"), AssetError);
}

}  // namespace
}  // namespace zv

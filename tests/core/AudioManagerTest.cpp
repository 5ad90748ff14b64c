/*
 * Checks how background music changes tracks and how effects share their sources. The current
 * track plays on one source while the outgoing one fades on another, and the tests read volume and
 * position from both. Volumes are compared after set stretches of game time, so the lengths passed
 * to Run are part of what is checked.
 */
#include "core/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Ui.h"
#include "support/GameTest.h"

namespace zv {
namespace {

class AudioManagerTest : public GameTest {
protected:
    static AudioManager& Audio() { return *AudioManager::audioManager; }
    static AudioSource& Music() { return *Audio().backGroundMusic; }
    static AudioSource& LastMusic() { return *Audio().backGroundMusicTemp; }
};

TEST_F(AudioManagerTest, MusicCrossfadesAndFollowsItsSetting) {
    PlayBG("MainMenuMusic", true);  // With nothing to cut from, it fades in.
    EXPECT_EQ(Music().volume, 0);
    Run(3);
    EXPECT_NEAR(Music().volume, 0.8f, 0.01f);

    // Names are matched without regard to case: the same track plays on from 3 s and is not
    // restarted.
    PlayBG("mainmenumusic");
    EXPECT_NEAR(Music().Position(), 3, 0.05f);

    PlayBG("CreditsBGM");
    Run(0.25f);
    EXPECT_NEAR(Music().Position(), 0.25f, 0.05f);
    // The two volumes of a fade add up to the full 0.8, here 0.43 + 0.37.
    EXPECT_NEAR(Music().volume, 0.43f, 0.03f);
    EXPECT_NEAR(LastMusic().volume, 0.37f, 0.03f);

    Audio().Mute();
    const float held = LastMusic().volume;
    Run(1);
    EXPECT_EQ(Music().volume, 0);
    // Muting silences the current track but freezes the outgoing one where it was in its fade.
    EXPECT_EQ(LastMusic().volume, held);

    Audio().UnMute();
    Data().musicVolume = Volume::FiftyPercent;
    Run(3);
    // Half of the full 0.8 is 0.4.
    EXPECT_NEAR(Music().volume, 0.4f, 0.01f);
    EXPECT_FALSE(LastMusic().IsPlaying());
}

TEST_F(AudioManagerTest, TheGarageTakesOverInStepWithTheMenu) {
    PlayBG("MainMenuMusic");
    for (const char* garage : {"garagesound", "NewGarageMusic"}) {
        Run(2);
        const float position = Music().Position();
        const float length = Music().clip->Length();
        PlayBG(garage, true, true);
        // The new track picks up at the very position of the old one, which works because both are
        // equally long. It is loud at once, with no fade from 0.
        EXPECT_EQ(Music().Position(), position);
        EXPECT_EQ(Music().clip->Length(), length);
        EXPECT_GT(Music().volume, 0.5f);
        EXPECT_FALSE(LastMusic().IsPlaying());
    }
}

TEST_F(AudioManagerTest, ASafeChangeWaitsTwoSecondsAtMostForItsTrack) {
    Audio().PlayBG_Safe("Chase1");
    Run(1.9f);
    EXPECT_FALSE(Music().IsPlaying());
    Run(0.2f);
    EXPECT_TRUE(Music().IsPlaying());

    Audio().PreloadAllBgMusic();
    Run(0.5f);  // A track a frame.
    // With the track already loaded there is nothing to wait for, so the change happens within the
    // call.
    Audio().PlayBG_Safe("Chase2");
    EXPECT_EQ(Music().clip->Name(), "music/Chase2");
}

TEST_F(AudioManagerTest, EffectsCutEachOtherOffAndJinglesOverlap) {
    Data().sfxVolume = Volume::TwentyFivePercent;
    PlayClip("Crash");
    // The click takes over the source that plays the crash, so after 0.2 s nothing is left of
    // either.
    Ui::SoundRequested()("ButtonCllick2");
    EXPECT_EQ(Audio().clipAudioSource->volume, 0.25f);
    Audio().PlayMissionCompleted();
    Audio().PlayMissionTargetReached();
    Run(0.2f);
    EXPECT_FALSE(Audio().clipAudioSource->IsPlaying());
    Run(1.8f);  // Past the end of the second jingle, within the first.
    EXPECT_TRUE(Audio().missionAudioSource->IsPlaying());
}

}  // namespace
}  // namespace zv

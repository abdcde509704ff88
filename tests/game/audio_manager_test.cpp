// The audio manager: sound effects and music by number, the slider to decibel table and the
// game manager's music fades.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>

#include "GameFixture.h"
#include "engine/Log.h"
#include "game/audio/Sound.h"

using namespace engine;

namespace gametest {
namespace {

class AudioTest : public GameFixture {
protected:
    int Count(const std::string& name) {
        int n = 0;
        for (auto& r : w.AllObjects()) n += w.Get(r)->name() == name;
        return n;
    }
    float Mixer(const char* p) {
        float v = 0;
        w.mixer().GetFloat(p, v);
        return v;
    }
    // Runs a fade until `seconds` of it have been counted (its first step counts one frame).
    void RunFor(Seq s, double seconds) {
        runner->StartSequence(std::move(s));
        StepFrames(int(std::lround(seconds / kDt)) - 1);
    }
};

TEST_F(AudioTest, SliderValuesBecomeDecibels) {
    const struct {
        float slider, dB;
    } table[] = {{-20, -80}, {-19.5f, -39}, {-5, -10}, {-0.5f, -1}, {0, 0}, {2, 2}, {-25, -50}};
    using Setter = std::function<void(game::AudioManager&, float)>;
    const struct {
        Setter set;
        const char* param;
    } setters[] = {{[](auto& a, float v) { a.MasterSoundVolume(v); }, "MasterVolume"},
                   {[](auto& a, float v) { a.BGMSoundVolume(v); }, "BGMVolume"},
                   {[](auto& a, float v) { a.SFXSoundVolume(v); }, "SFXVolume"}};
    for (auto& s : setters)
        for (auto& row : table) {
            SCOPED_TRACE(std::string(s.param) + " " + std::to_string(row.slider));
            s.set(*audio, row.slider);
            EXPECT_EQ(Mixer(s.param), row.dB);
        }
}

TEST_F(AudioTest, SoundEffectObjectLivesForItsClip) {
    const double len = SfxLength(5);
    audio->SFXPlay(5);
    ObjRef s = w.FindByName("SFXSound");
    ASSERT_TRUE(s.get());
    ASSERT_TRUE(s->audio);
    EXPECT_EQ(s->audio->clip, "sfx/05");
    EXPECT_EQ(s->audio->group, "SFX");
    EXPECT_FALSE(s->audio->loop);
    EXPECT_TRUE(s->audio->playing);
    EXPECT_FLOAT_EQ(audio->SFXLength(5), float(len));
    StepSeconds(len - kDt);
    EXPECT_TRUE(s.get());
    StepFrames(1);
    EXPECT_FALSE(s.get());
}

TEST_F(AudioTest, TwoEffectsPlayTogetherAndStopSFXStopsOne) {
    audio->SFXPlay(3);
    audio->SFXPlay(7);
    EXPECT_EQ(Count("SFXSound"), 2);
    audio->StopSFX();
    EXPECT_EQ(Count("SFXSound"), 1);
    StepSeconds(1.1);
    EXPECT_EQ(Count("SFXSound"), 0);
    audio->StopSFX();  // none left: nothing happens
}

TEST_F(AudioTest, MusicRestartsFromTheBeginningEveryTime) {
    audio->BGMPlay(1);
    ObjRef first = w.FindByName("BGMSound");
    ASSERT_TRUE(first.get());
    EXPECT_TRUE(first->audio->loop);
    EXPECT_EQ(first->audio->group, "BGM");
    EXPECT_EQ(first->audio->clip, "music/1");
    StepSeconds(1);
    audio->BGMPlay(1);
    ObjRef second = w.FindByName("BGMSound");
    EXPECT_FALSE(first.get());
    EXPECT_EQ(Count("BGMSound"), 1);
    EXPECT_EQ(second->audio->startedAt, w.time());
    StepSeconds(5);  // it loops past the clip's 4 seconds
    EXPECT_TRUE(second->audio->playing);
    EXPECT_EQ(audio->PlayingBGM(), 1);
    audio->StopBGM();
    EXPECT_EQ(Count("BGMSound"), 0);
    EXPECT_EQ(audio->PlayingBGM(), -1);
    audio->StopBGM();  // no music: nothing happens
    audio->BGMPlay(0);
    EXPECT_EQ(Count("BGMSound"), 1);
}

TEST_F(AudioTest, NumbersOutsideTheTablesDoNothingAndLogOnce) {
    audio->BGMPlay(2);
    audio->SFXPlay(32);
    audio->SFXPlay(32);
    audio->SFXPlay(-1);
    audio->BGMPlay(3);
    EXPECT_EQ(Count("SFXSound"), 0);
    EXPECT_EQ(audio->PlayingBGM(), 2);  // the music playing is left alone
    int n = 0;
    for (auto& l : LogLines()) n += l == "sound effect 32 is not in sfxClip";
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(Logged("music 3 is not in bgmClip"));
    EXPECT_EQ(audio->SFXLength(40), 0.0f);
}

TEST_F(AudioTest, TheSoundHelperReachesTheManagerAndIsSilentWithoutOne) {
    game::sound::SFXPlay(game::sfx::kSuccess);
    game::sound::SFXPlayUnlessZero(0);
    EXPECT_EQ(Count("SFXSound"), 1);
    EXPECT_EQ(Played(game::sfx::kSuccess), 1);
    EXPECT_FLOAT_EQ(game::sound::SFXLength(game::sfx::kSuccess), audio->SFXLength(game::sfx::kSuccess));
    game::sound::BGMPlay(game::bgm::kPlay);
    EXPECT_EQ(game::sound::PlayingBGM(), game::bgm::kPlay);
    game::sound::StopSFX();
    game::sound::StopBGM();
    EXPECT_EQ(Count("SFXSound") + Count("BGMSound"), 0);

    w.Destroy(audioObject);
    StepFrames(1);
    ASSERT_EQ(game::AudioManager::instance, nullptr);
    game::sound::SFXPlay(game::sfx::kFlood);  // no crash, one line in the log
    game::sound::SFXPlay(game::sfx::kFlood);
    game::sound::StopSFX();
    game::sound::StopBGM();
    EXPECT_EQ(game::sound::SFXLength(game::sfx::kFlood), 0.0f);
    EXPECT_EQ(game::sound::PlayingBGM(), -1);
    int n = 0;
    for (auto& l : LogLines()) n += l == "no audio manager: sound effect 68 not played";
    EXPECT_EQ(n, 1);
}

// The fixed numbers of the game's code name real, distinct sounds: each has its recipe, and no
// number answers to two names.
TEST(SoundNumbers, EveryNamedSoundHasARecipeAndOneName) {
    std::set<int> seen;
    for (int n : game::sfx::kNamed) {
        EXPECT_TRUE(seen.insert(n).second) << "sound " << n << " has two names";
        char file[16];
        std::snprintf(file, sizeof file, "%02d.sfx", n);
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(PORCELAIN_SOURCE_DIR) / "assets/audio/sfx" / file))
            << "no recipe for named sound " << n;
    }
}

TEST_F(AudioTest, FirstAudioManagerStays) {
    ObjRef o = w.CreateObject("AudioManager2");
    w.Get(o)->AddComponent<game::AudioManager>();
    EXPECT_EQ(game::AudioManager::instance, audio);
    EXPECT_FALSE(o.get());
    EXPECT_TRUE(w.Get(audioObject)->persistent);
}

TEST_F(AudioTest, MusicFadeOutWorkedNumbers) {
    audio->BGMSoundVolume(-5);
    ASSERT_EQ(Mixer("BGMVolume"), -10);
    RunFor(gm->BGMFadeOut(2, 0.1f), 1);
    EXPECT_FLOAT_EQ(Mixer("BGMVolume"), -25);  // slider -12.5
    StepFrames(64);
    EXPECT_EQ(Mixer("BGMVolume"), -80);        // slider -20 at the last step
    StepSeconds(0.1 - kDt);
    EXPECT_EQ(Mixer("BGMVolume"), -80);
    StepSeconds(2 * kDt);
    EXPECT_EQ(Mixer("BGMVolume"), -10);
}

// Music the player muted (slider at its lowest, mixer -80) stays silent through every fade and
// after it: reading -80 back as half its decibels (slider -40) would make a fade start audible.
TEST_F(AudioTest, MutedMusicStaysSilentThroughEveryFade) {
    struct Case { const char* name; std::function<engine::Seq()> fade; };
    const Case cases[] = {
        {"BGMFadeOut", [&] { return gm->BGMFadeOut(1, 0.1f); }},
        {"BGMFadeIn", [&] { return gm->BGMFadeIn(1); }},
        {"BGMFadeInOut", [&] { return gm->BGMFadeInOut(0.5f, 0.2f, 0.5f); }},
    };
    for (const Case& c : cases) {
        audio->BGMSoundVolume(-20);
        ASSERT_EQ(Mixer("BGMVolume"), -80);
        runner->StartSequence(c.fade());
        for (int i = 0; i < 120; ++i) {
            EXPECT_EQ(Mixer("BGMVolume"), -80) << c.name << " at frame " << i;
            StepFrames(1);
        }
        EXPECT_EQ(Mixer("BGMVolume"), -80) << c.name << " after it";
        runner->StopAllSequences();
    }
}

TEST_F(AudioTest, MusicFadeInEndsOnTheCurrentVolume) {
    audio->BGMSoundVolume(-5);
    runner->StartSequence(gm->BGMFadeIn(1));
    EXPECT_NEAR(Mixer("BGMVolume"), 2 * (-20 + 15 * kDt), 1e-4);  // from silence up
    runner->StopAllSequences();
    audio->BGMSoundVolume(-5);
    RunFor(gm->BGMFadeIn(1), 0.5);
    runner->StopAllSequences();
    EXPECT_FLOAT_EQ(Mixer("BGMVolume"), 2 * -12.5f);
    audio->BGMSoundVolume(-5);
    runner->StartSequence(gm->BGMFadeIn(1));
    StepSeconds(1.1);
    EXPECT_EQ(Mixer("BGMVolume"), -10);
}

TEST_F(AudioTest, MusicFadeInOut) {
    audio->BGMSoundVolume(-5);
    runner->StartSequence(gm->BGMFadeInOut(1, 0.5f, 1));
    StepFrames(63);  // one second counted: the last step of the way down
    EXPECT_EQ(Mixer("BGMVolume"), -80);
    // the step's frame wait, then the 0.5 s wait
    for (int i = 0; i < 32; ++i) {
        StepFrames(1);
        EXPECT_EQ(Mixer("BGMVolume"), -80);
    }
    StepFrames(1);  // the way back up takes its first step as the wait ends
    EXPECT_NEAR(Mixer("BGMVolume"), 2 * (-20 + 15 * kDt), 1e-4);
    StepSeconds(1);
    EXPECT_EQ(Mixer("BGMVolume"), -10);
    // zero durations still take one step each way
    runner->StartSequence(gm->BGMFadeInOut(0, 0, 0));
    EXPECT_EQ(Mixer("BGMVolume"), -80);
    StepFrames(3);
    EXPECT_EQ(Mixer("BGMVolume"), -10);
}

}  // namespace
}  // namespace gametest

// Sound effects and music by number, and the mixer volumes in slider units.
#include "game/audio/AudioManager.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace game {

// The one manager in service: null until an Awake claims it and null again once that manager is
// destroyed. The free functions in sound reach the members through this pointer, so each of them
// tests it first.
AudioManager* AudioManager::instance = nullptr;

void AudioManager::Describe(engine::Schema<AudioManager>& s) {
    s.summary("The audio manager: plays sound effects and music by number and sets the three mixer volumes; the first one serves the whole run.");
    s.field("sfxClip", &AudioManager::sfxClip);
    s.field("bgmClip", &AudioManager::bgmClip);
    s.method("MasterSoundVolume", &AudioManager::MasterSoundVolume);
    s.method("BGMSoundVolume", &AudioManager::BGMSoundVolume);
    s.method("SFXSoundVolume", &AudioManager::SFXSoundVolume);
}

AudioManager::~AudioManager() {
    // A surplus manager passes through here too, so only the owner may clear the pointer;
    // otherwise a leaving duplicate would cut off the one still serving.
    if (instance == this) instance = nullptr;
}

void AudioManager::Awake() {
    if (instance && instance != this) {
        // the first audio manager serves the whole run; this one (of a reloaded scene) leaves
        world().Destroy(object());
        return;
    }
    instance = this;
    gameObject().persistent = true;
}

engine::Mixer& AudioManager::mixer() { return world().mixer(); }

namespace sound {
namespace {
// Shared by the two play calls, which log a missing manager; the stop calls and the queries test
// the pointer themselves and stay quiet.
AudioManager* Audio(const char* what, int number) {
    if (!AudioManager::instance)
        engine::LogOnce(std::string("no audio manager: ") + what + " " + std::to_string(number) + " not played");
    return AudioManager::instance;
}
}  // namespace

void SFXPlay(int SFXNumber) {
    if (AudioManager* a = Audio("sound effect", SFXNumber)) a->SFXPlay(SFXNumber);
}
void SFXPlayUnlessZero(int SFXNumber) {
    if (SFXNumber != 0) SFXPlay(SFXNumber);
}
float SFXLength(int SFXNumber) { return AudioManager::instance ? AudioManager::instance->SFXLength(SFXNumber) : 0.0f; }
void StopSFX() {
    if (AudioManager::instance) AudioManager::instance->StopSFX();
}
void BGMPlay(int BGMNumber) {
    if (AudioManager* a = Audio("music", BGMNumber)) a->BGMPlay(BGMNumber);
}
void StopBGM() {
    if (AudioManager::instance) AudioManager::instance->StopBGM();
}
int PlayingBGM() { return AudioManager::instance ? AudioManager::instance->PlayingBGM() : -1; }
}  // namespace sound

void AudioManager::SFXPlay(int SFXNumber) {
    // Number 0 is an ordinary index here; only SFXPlayUnlessZero skips it. With 3 clips, 0 to 2
    // play and 3 is logged.
    if (SFXNumber < 0 || SFXNumber >= int(sfxClip.size())) {
        engine::LogOnce("sound effect " + std::to_string(SFXNumber) + " is not in sfxClip");
        return;
    }
    auto& w = world();
    // Each call makes its own object, so effects can overlap; they all share the name that StopSFX
    // looks up.
    engine::ObjRef s = w.CreateObject("SFXSound");
    s->audio = engine::AudioSourcePart{sfxClip[SFXNumber].name, "SFX", false};
    w.PlaySource(s);
    const engine::AudioClip* c = w.Clip(sfxClip[SFXNumber].name);
    // The clip's length is the delay before removal; when the clip is not found the delay is 0, so
    // no silent object lingers.
    w.Destroy(s, c ? c->length : 0.0);
}

void AudioManager::BGMPlay(int BGMNumber) {
    // Checked before anything is destroyed, so a bad number leaves the current music and
    // bgmNumber_ as they were.
    if (BGMNumber < 0 || BGMNumber >= int(bgmClip.size())) {
        engine::LogOnce("music " + std::to_string(BGMNumber) + " is not in bgmClip");
        return;
    }
    auto& w = world();
    // The old music is looked up before the new object takes the same name, otherwise the search
    // could find the new one.
    w.Destroy(w.FindByName("BGMSound"));
    engine::ObjRef s = w.CreateObject("BGMSound");
    s->audio = engine::AudioSourcePart{bgmClip[BGMNumber].name, "BGM", true};
    w.PlaySource(s);
    bgmNumber_ = BGMNumber;
}

void AudioManager::StopSFX() { world().Destroy(world().FindByName("SFXSound")); }

void AudioManager::StopBGM() {
    world().Destroy(world().FindByName("BGMSound"));
    bgmNumber_ = -1;
}

float AudioManager::SliderToDecibel(float v) {
    // Only exactly -20 mutes: -19.5 gives -39, while -20 drops to -80 instead of -40.
    if (v == -20.0f) return -80.0f;
    if (v < 0) return 2 * v;
    return v;
}

// The way back from the mixer: -80 (silence) is the lowest slider, not half its decibels, so
// a fade that starts from muted music stays muted.
float AudioManager::DecibelToSlider(float m) {
    // Taking the threshold from SliderToDecibel keeps both directions in step. Above it, -39
    // returns to -19.5 and 3 stays 3.
    if (m <= SliderToDecibel(-20.0f)) return -20.0f;
    return m < 0 ? m / 2 : m;
}

void AudioManager::BGMSoundVolume(float val) { mixer().SetFloat("BGMVolume", SliderToDecibel(val)); }
void AudioManager::SFXSoundVolume(float val) { mixer().SetFloat("SFXVolume", SliderToDecibel(val)); }
void AudioManager::MasterSoundVolume(float val) { mixer().SetFloat("MasterVolume", SliderToDecibel(val)); }

float AudioManager::SFXLength(int SFXNumber) {
    if (SFXNumber < 0 || SFXNumber >= int(sfxClip.size())) {
        engine::LogOnce("sound effect " + std::to_string(SFXNumber) + " is not in sfxClip");
        return 0;
    }
    const engine::AudioClip* c = world().Clip(sfxClip[SFXNumber].name);
    return c ? float(c->length) : 0.0f;
}

// The number can outlive its object: after music 3 and a scene load, bgmNumber_ still holds 3 but
// the answer is -1.
int AudioManager::PlayingBGM() const {
    // the music object belongs to the scene: a scene load removes it
    if (bgmNumber_ < 0 || !world().FindByName("BGMSound")) return -1;
    return bgmNumber_;
}

PORCELAIN_COMPONENT(AudioManager)

}  // namespace game

// The audio manager: sound effects and music by number, and the three mixer volumes. The first
// audio manager created serves AudioManager::instance for the whole run; a later one (the one of
// a reloaded scene) destroys its own object.
#pragma once
#include <vector>

#include "engine/Audio.h"
#include "engine/Registry.h"
#include "game/audio/Sound.h"

namespace game {

class AudioManager : public engine::Component {
public:
    static AudioManager* instance;

    // ---- fields, in declaration order. The mixer is the world's one mixer (groups "SFX" and
    // "BGM", parameters "MasterVolume", "BGMVolume", "SFXVolume"), so it is not configured.
    std::vector<engine::ClipRef> sfxClip;  // sound effects by number
    std::vector<engine::ClipRef> bgmClip;  // music by number

    static void Describe(engine::Schema<AudioManager>& s);

    ~AudioManager() override;
    void Awake() override;

    engine::Mixer& mixer();

    // A temporary "SFXSound" object plays the clip and is destroyed after its length.
    void SFXPlay(int SFXNumber);
    // The one looping "BGMSound" object, made anew (from the start) on every call.
    void BGMPlay(int BGMNumber);
    void StopSFX();  // destroys the first "SFXSound" found
    void StopBGM();
    // Slider values (-20 .. 0) into the mixer's decibels.
    void BGMSoundVolume(float val);
    void SFXSoundVolume(float val);
    void MasterSoundVolume(float val);

    // -20: -80 (silence); below 0: 2 x v; 0 and above: v.
    static float SliderToDecibel(float v);
    // The mixer's decibels back into slider units: m / 2 below 0, else m.
    static float DecibelToSlider(float m);
    // Length in seconds of sound effect n's clip; 0 (logged once) when n or its clip is missing.
    float SFXLength(int SFXNumber);
    // Number of the music playing (while its "BGMSound" object exists), or -1.
    int PlayingBGM() const;

private:
    int bgmNumber_ = -1;
};

}  // namespace game

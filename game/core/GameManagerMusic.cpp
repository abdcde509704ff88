// Music fades: timed changes of the music volume, in slider units, on top of the audio manager.
// The music keeps playing underneath; only the mixer parameter "BGMVolume" changes.
#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"

namespace game {

using engine::Seq;

namespace {
constexpr float kLowest = -20;  // slider units: silence

// The music volume now, in slider units.
float CurrentMusicSlider() {
    float m = 0;
    engine::TheWorld().mixer().GetFloat("BGMVolume", m);
    return AudioManager::DecibelToSlider(m);
}

void SetMusicSlider(float v) {
    if (AudioManager::instance) AudioManager::instance->BGMSoundVolume(v);
    else engine::TheWorld().mixer().SetFloat("BGMVolume", AudioManager::SliderToDecibel(v));
}

float Progress(float e, float duration) { return duration > 0 ? std::clamp(e / duration, 0.0f, 1.0f) : 1.0f; }

// from + (to - from) x p, landing exactly on `to` at the end
float Lerp(float from, float to, float p) { return p >= 1 ? to : from + (to - from) * p; }
}  // namespace

Seq GameManager::BGMFadeOut(float time, float restorationTime) {
    const float s = CurrentMusicSlider();
    float e = 0, p = 0;
    while (p < 1) {
        e += world().deltaTime();
        p = Progress(e, time);
        SetMusicSlider(Lerp(s, kLowest, p));
        co_await engine::NextFrame();
    }
    co_await engine::Wait(restorationTime);
    SetMusicSlider(s);
}

Seq GameManager::BGMFadeIn(float time) {
    const float s = CurrentMusicSlider();
    float e = 0, p = 0;
    while (p < 1) {
        e += world().deltaTime();
        p = Progress(e, time);
        SetMusicSlider(Lerp(kLowest, s, p));
        co_await engine::NextFrame();
    }
}

Seq GameManager::BGMFadeInOut(float time, float waitTime, float restorationTime) {
    const float s = CurrentMusicSlider();
    float e = 0, p = 0;
    while (p < 1) {
        e += world().deltaTime();
        p = Progress(e, time);
        SetMusicSlider(Lerp(s, kLowest, p));
        co_await engine::NextFrame();
    }
    co_await engine::Wait(waitTime);
    e = 0;
    p = 0;
    do {
        e += world().deltaTime();
        p = Progress(e, restorationTime);
        SetMusicSlider(Lerp(kLowest, s, p));
        co_await engine::NextFrame();
    } while (p < 1);
}

}  // namespace game

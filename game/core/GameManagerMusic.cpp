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

// One frame of a fade from `from` to `to` over `duration`: the elapsed time moves on by dt and
// the volume follows; true once the fade has arrived.
bool FadeStep(float& elapsed, float dt, float duration, float from, float to) {
    elapsed += dt;
    const float p = Progress(elapsed, duration);
    SetMusicSlider(Lerp(from, to, p));
    return p >= 1;
}
}  // namespace

Seq GameManager::BGMFadeOut(float time, float restorationTime) {
    const float s = CurrentMusicSlider();
    float e = 0;
    bool done = false;
    do {
        done = FadeStep(e, world().deltaTime(), time, s, kLowest);
        co_await engine::NextFrame();
    } while (!done);
    co_await engine::Wait(restorationTime);
    SetMusicSlider(s);
}

Seq GameManager::BGMFadeIn(float time) {
    const float s = CurrentMusicSlider();
    float e = 0;
    bool done = false;
    do {
        done = FadeStep(e, world().deltaTime(), time, kLowest, s);
        co_await engine::NextFrame();
    } while (!done);
}

Seq GameManager::BGMFadeInOut(float time, float waitTime, float restorationTime) {
    const float s = CurrentMusicSlider();
    float e = 0;
    bool done = false;
    do {
        done = FadeStep(e, world().deltaTime(), time, s, kLowest);
        co_await engine::NextFrame();
    } while (!done);
    co_await engine::Wait(waitTime);
    e = 0;
    do {
        done = FadeStep(e, world().deltaTime(), restorationTime, kLowest, s);
        co_await engine::NextFrame();
    } while (!done);
}

}  // namespace game

/*
 * Runs the spin as one sequence across frames, with running_ as the lock that makes a click during
 * a spin do nothing.
 */
#include "game/demo/DemoButton.h"

#include "engine/World.h"

namespace game {

void DemoButton::OnClick() {
    if (IsRunning(running_)) return;  // one spin at a time
    running_ = StartSequence(Spin());
}

engine::Seq DemoButton::Spin() {
    auto& w = world();
    if (!sound.isNone()) {
        engine::ObjRef s = w.CreateObject("DemoSound");
        s->audio = engine::AudioSourcePart{sound.name, "SFX"};
        w.PlaySource(s);
        const engine::AudioClip* c = w.Clip(sound.name);
        // The source object is kept for the clip's length, or 0.1 s when the clip is not found.
        w.Destroy(s, c ? c->length : 0.1);
    }
    ++clicks_;
    if (label && label->text) label->text->text = "spins: " + std::to_string(clicks_);
    float start = target->localEulerRaw().z;
    float e = 0;
    // seconds is read again each frame; at 0 the loop is skipped and the target does not turn.
    while (e < seconds) {
        e += w.deltaTime();
        // Capped at 1 so the last step lands exactly on start + degrees, however long that frame
        // was.
        float u = std::min(e / seconds, 1.0f);
        engine::Vec3 r = target->localEulerRaw();
        target->setLocalEulerAngles({r.x, r.y, start + degrees * u});
        co_await engine::NextFrame();
    }
}

PORCELAIN_COMPONENT(DemoButton)

}  // namespace game

// A demo of the engine: clicking the object spins a target for a while and plays a sound.
#pragma once
#include "engine/Registry.h"

namespace game {

class DemoButton : public engine::Component {
public:
    engine::ObjRef target;
    float degrees = 360;
    float seconds = 1.5f;
    engine::ClipRef sound;
    engine::ObjRef label;

    static void Describe(engine::Schema<DemoButton>& s) {
        s.summary("A demo of the engine: clicking the object spins a target for a while and plays a sound.");
        s.field("target", &DemoButton::target);
        s.field("degrees", &DemoButton::degrees);
        s.field("seconds", &DemoButton::seconds);
        s.field("sound", &DemoButton::sound);
        s.field("label", &DemoButton::label);
        s.method("SetSpeed", &DemoButton::SetSpeed);
    }

    void OnClick() override;
    void SetSpeed(float v) { seconds = v; }

private:
    engine::Seq Spin();
    engine::SeqHandle running_;
    int clicks_ = 0;
};

}  // namespace game

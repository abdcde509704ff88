// On the main camera: every press shows a growing, fading ring where the pointer is (when
// onClickEffect is set) and logs what the press hit.
#pragma once
#include "engine/Registry.h"

namespace game {

class MainCamera : public engine::Component {
public:
    bool onClickEffect = false;
    engine::ObjRef clickEffect;  // template of the ring (a sprite)

    static void Describe(engine::Schema<MainCamera>& s) {
        s.summary("On the main camera: every press shows a growing, fading ring where the pointer is (when onClickEffect is set) and logs what the press hit.");
        s.field("onClickEffect", &MainCamera::onClickEffect);
        s.field("clickEffect", &MainCamera::clickEffect);
    }

    void Update() override;
    engine::Seq clickEffectC(engine::Vec3 pos);
};

}  // namespace game

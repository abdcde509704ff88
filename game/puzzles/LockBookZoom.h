// An object that the first click after each showing enlarges; it is not clickable afterwards.
#pragma once
#include "engine/Registry.h"

namespace game {

class LockBookZoom : public engine::Component {
public:
    static constexpr float kZoomScale = 3.5f;

    static void Describe(engine::Schema<LockBookZoom>& s) {
        s.summary("An object that the first click after each showing enlarges; it is not clickable afterwards.");
    }
    void OnEnable() override;
    void OnClick() override;

private:
    bool zoom = false;
};

}  // namespace game

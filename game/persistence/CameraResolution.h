// On the camera: keeps the picture at 16:9 on any screen, with bars above and below on a
// narrower screen and left and right on a wider one. The viewport follows the screen when
// its size changes (a new resolution, a resized window).
#pragma once
#include "engine/Registry.h"

namespace game {

class CameraResolution : public engine::Component {
public:
    static void Describe(engine::Schema<CameraResolution>& s) {
        s.summary("On the camera: keeps the picture at 16:9 on any screen, with bars above and below on a narrower screen and left and right on a wider one.");
    }
    void Awake() override;
    void Update() override;

    // The viewport rectangle (normalised x, y, width, height) for a screen of w x h pixels,
    // from the camera's own rectangle.
    struct Viewport {
        float x, y, w, h;
    };
    static Viewport Letterbox(int screenWidth, int screenHeight, Viewport base);

private:
    void Apply();
    Viewport base_{0, 0, 1, 1};
    int appliedW_ = 0, appliedH_ = 0;
};

}  // namespace game

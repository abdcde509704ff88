// A resolution button (desktop edition only): sets the screen resolution and moves the check
// mark onto itself; its local x is how the choice is saved.
#pragma once
#include "engine/Registry.h"

namespace game {

class ChangeResolution : public engine::Component {
public:
    engine::ObjRef steamManager;
    engine::ObjRef check;
    int resolutionX = 1920;
    int resolutionY = 1080;
    bool fullScreen = false;

    static void Describe(engine::Schema<ChangeResolution>& s);
    void OnClick() override;
};

}  // namespace game

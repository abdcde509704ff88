// The right step scroll arrow: each click or Right Arrow key press pans the panorama one step
// right; the step that reaches the right end hides the arrow and then switches it off.
#pragma once
#include "game/navigation/ScreenArrowScrollStep.h"

namespace game {

class ScreenArrowScroll_Right_ver2 : public ScreenArrowScrollStep {
public:
    float maxX = 0;  // the camera x of the right end

    static void Describe(engine::Schema<ScreenArrowScroll_Right_ver2>& s) {
        s.summary("The right step scroll arrow: each click or Right Arrow key press pans the panorama one step right; the step that reaches the right end hides the arrow and then switches it off.");
        s.field("maxX", &ScreenArrowScroll_Right_ver2::maxX);
        s.field<float>("moveX", &ScreenArrowScroll_Right_ver2::moveX);
        s.field<float>("moveTime", &ScreenArrowScroll_Right_ver2::moveTime);
        s.field<engine::ObjRef>("scrollShadow", &ScreenArrowScroll_Right_ver2::scrollShadow);
        s.field<engine::ObjRef>("scrollFade", &ScreenArrowScroll_Right_ver2::scrollFade);
        s.field<engine::ObjRef>("anotherArrow", &ScreenArrowScroll_Right_ver2::anotherArrow);
    }

protected:
    engine::Key StepKey() const override { return engine::Key::Right; }
    bool CanStep(float cameraX) const override { return cameraX < maxX; }
    bool LastStep(float cameraX) const override { return cameraX >= maxX - moveX; }
};

}  // namespace game

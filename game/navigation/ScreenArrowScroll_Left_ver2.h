// The left step scroll arrow: each click or Left Arrow key press pans the panorama one step
// left; the step that reaches the left end hides the arrow and then switches it off.
#pragma once
#include "game/navigation/ScreenArrowScrollStep.h"

namespace game {

class ScreenArrowScroll_Left_ver2 : public ScreenArrowScrollStep {
public:
    float minX = 0;  // the camera x of the left end

    static void Describe(engine::Schema<ScreenArrowScroll_Left_ver2>& s) {
        s.summary("The left step scroll arrow: each click or Left Arrow key press pans the panorama one step left; the step that reaches the left end hides the arrow and then switches it off.");
        s.field("minX", &ScreenArrowScroll_Left_ver2::minX);
        s.field<float>("moveX", &ScreenArrowScroll_Left_ver2::moveX);
        s.field<float>("moveTime", &ScreenArrowScroll_Left_ver2::moveTime);
        s.field<engine::ObjRef>("scrollShadow", &ScreenArrowScroll_Left_ver2::scrollShadow);
        s.field<engine::ObjRef>("scrollFade", &ScreenArrowScroll_Left_ver2::scrollFade);
        s.field<engine::ObjRef>("anotherArrow", &ScreenArrowScroll_Left_ver2::anotherArrow);
    }

protected:
    engine::Key StepKey() const override { return engine::Key::Left; }
    bool CanStep(float cameraX) const override { return cameraX > minX; }
    bool LastStep(float cameraX) const override { return cameraX <= minX - moveX; }
};

}  // namespace game

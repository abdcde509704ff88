// The left scroll arrow of the panorama: pans left while the pointer or the Left Arrow key
// holds it, and hides itself at the left end.
#pragma once
#include "game/navigation/ScreenArrowScroll.h"

namespace game {

class ScreenArrowScroll_Left : public ScreenArrowScroll {
public:
    static void Describe(engine::Schema<ScreenArrowScroll_Left>& s) {
        s.summary("The left scroll arrow of the panorama: pans left while the pointer or the Left Arrow key holds it, and hides itself at the left end.");
        s.field<engine::ObjRef>("scrollShadow", &ScreenArrowScroll_Left::scrollShadow);
        s.field<float>("moveSpeed", &ScreenArrowScroll_Left::moveSpeed);
        s.field<float>("maxX", &ScreenArrowScroll_Left::maxX);
        s.field<float>("minX", &ScreenArrowScroll_Left::minX);
        s.field<engine::ObjRef>("anotherArrow", &ScreenArrowScroll_Left::anotherArrow);
    }

protected:
    engine::Key ScrollKey() const override { return engine::Key::Left; }
    bool AtEnd(float cameraX) const override { return cameraX <= minX; }
};

}  // namespace game

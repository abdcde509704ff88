// The right scroll arrow of the panorama: pans right while the pointer or the Right Arrow key
// holds it, and hides itself at the right end.
#pragma once
#include "game/navigation/ScreenArrowScroll.h"

namespace game {

class ScreenArrowScroll_Right : public ScreenArrowScroll {
public:
    static void Describe(engine::Schema<ScreenArrowScroll_Right>& s) {
        s.summary("The right scroll arrow of the panorama: pans right while the pointer or the Right Arrow key holds it, and hides itself at the right end.");
        s.field<engine::ObjRef>("scrollShadow", &ScreenArrowScroll_Right::scrollShadow);
        s.field<float>("moveSpeed", &ScreenArrowScroll_Right::moveSpeed);
        s.field<float>("maxX", &ScreenArrowScroll_Right::maxX);
        s.field<float>("minX", &ScreenArrowScroll_Right::minX);
        s.field<engine::ObjRef>("anotherArrow", &ScreenArrowScroll_Right::anotherArrow);
    }

protected:
    engine::Key ScrollKey() const override { return engine::Key::Right; }
    bool AtEnd(float cameraX) const override { return cameraX >= maxX; }
};

}  // namespace game

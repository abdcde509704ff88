// What the two step scroll arrows share: each click (or key press) pans the panorama by one
// fixed step, behind the scrollFade blocker. ScreenArrowScroll_Left_ver2 and
// ScreenArrowScroll_Right_ver2 name their own bound and key.
#pragma once
#include "engine/Input.h"
#include "engine/Registry.h"

namespace game {

class ScreenArrowScrollStep : public engine::Component {
public:
    float moveX = 0;             // signed step per click
    float moveTime = 0;          // seconds per step
    engine::ObjRef scrollShadow;
    engine::ObjRef scrollFade;   // input blocker shown during a step
    engine::ObjRef anotherArrow; // the opposite step arrow

    void Update() override;
    void OnClick() override;

    engine::Seq Move();
    // The step arrow's own smooth step (u·u·(3 − 2u)), relative by (x, y) over duration.
    engine::Seq Move_SmoothStep(engine::ObjRef obj, float x, float y, float duration);

protected:
    virtual engine::Key StepKey() const = 0;
    virtual bool CanStep(float cameraX) const = 0;    // camera x still short of the bound
    virtual bool LastStep(float cameraX) const = 0;   // this step reaches or passes the end

private:
    bool Ready() const;
};

}  // namespace game

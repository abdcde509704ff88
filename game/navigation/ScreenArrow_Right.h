// The right side arrow: turns the camera one screen right around the ring of four screens, by
// click or the Right Arrow key.
#pragma once
#include "game/navigation/ScreenArrowSide.h"

namespace game {

class ScreenArrow_Right : public ScreenArrowSide {
public:
    engine::ObjRef leftArrow;  // the opposite side arrow

    static void Describe(engine::Schema<ScreenArrow_Right>& s) {
        s.summary("The right side arrow: turns the camera one screen right around the ring of four screens, by click or the Right Arrow key.");
        s.field<float>("smoothMove", &ScreenArrow_Right::smoothMove);
        s.field("leftArrow", &ScreenArrow_Right::leftArrow);
    }

    engine::Seq CameraMoveRight();        // after a click
    engine::Seq CameraMoveRightButton();  // after the key
    void CameraSort() override;

protected:
    engine::Key TurnKey() const override { return engine::Key::Right; }
    engine::ObjRef OppositeArrow() const override { return leftArrow; }
    float LeanDirection() const override { return 1; }
    engine::Seq TurnAfterClick() override { return CameraMoveRight(); }
    engine::Seq TurnAfterKey() override { return CameraMoveRightButton(); }
};

}  // namespace game

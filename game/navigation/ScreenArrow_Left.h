// The left side arrow: turns the camera one screen left around the ring of four screens, by
// click or the Left Arrow key.
#pragma once
#include "game/navigation/ScreenArrowSide.h"

namespace game {

class ScreenArrow_Left : public ScreenArrowSide {
public:
    engine::ObjRef RightArrow;  // the opposite side arrow

    static void Describe(engine::Schema<ScreenArrow_Left>& s) {
        s.summary("The left side arrow: turns the camera one screen left around the ring of four screens, by click or the Left Arrow key.");
        s.field<float>("smoothMove", &ScreenArrow_Left::smoothMove);
        s.field("RightArrow", &ScreenArrow_Left::RightArrow);
    }

    engine::Seq CameraMoveLeft();        // after a click
    engine::Seq CameraMoveLeftButton();  // after the key
    void CameraSort() override;

protected:
    engine::Key TurnKey() const override { return engine::Key::Left; }
    engine::ObjRef OppositeArrow() const override { return RightArrow; }
    float LeanDirection() const override { return -1; }
    engine::Seq TurnAfterClick() override { return CameraMoveLeft(); }
    engine::Seq TurnAfterKey() override { return CameraMoveLeftButton(); }
};

}  // namespace game

// What the two side arrows share: the ring of four screens, the press feedback, the settle
// slides and the turn in the dark. ScreenArrow_Left and ScreenArrow_Right are mirror images;
// each names its own key, opposite arrow, lean and CameraSort.
#pragma once
#include "engine/Input.h"
#include "engine/Registry.h"

namespace game {

class ScreenArrowSide : public engine::Component {
public:
    static constexpr int kRingScreens = 4;
    static constexpr float kLean = 100;       // press feedback, towards the arrow
    static constexpr float kSlideTime = 1;    // every slide of the camera takes one second
    static constexpr float kTurnFade = 0.15f;

    float smoothMove = 0;

    void Update() override;
    void OnPointerDown() override;
    void OnClick() override;
    void OnPointerUp() override;

    // The camera slides (ease-out, one second). Their end is the rest position of the screen
    // the camera is on when the slide begins; a camera on no screen stays where it is.
    engine::Seq smoothMouseDown();  // lean kLean towards the arrow
    engine::Seq smoothMouseUp();    // settle back after a press released away from the arrow
    engine::Seq smoothMouseUpAs();  // after a click or a key: settle once CameraSort has turned

    // The turn, in the dark: moves the camera to land smoothMove short of the next screen.
    virtual void CameraSort() = 0;

    bool UpAsTrue() const { return upAsTrue; }
    // The screen (0..3) whose window [3840 i - smoothMove, 3840 i + smoothMove] holds x, or -1.
    int ScreenOf(float x) const;

protected:
    virtual engine::Key TurnKey() const = 0;
    virtual engine::ObjRef OppositeArrow() const = 0;
    virtual float LeanDirection() const = 0;  // -1 left, +1 right
    virtual engine::Seq TurnAfterClick() = 0;  // CameraMoveLeft / CameraMoveRight
    virtual engine::Seq TurnAfterKey() = 0;    // CameraMoveLeftButton / CameraMoveRightButton

    // The body of the four turn sequences: darken, turn, lighten; with leanFirst the press
    // feedback (which a key has not given) runs first.
    engine::Seq Turn(bool leanFirst);
    bool InWindow(float x, float rest) const { return rest - smoothMove <= x && x <= rest + smoothMove; }

    bool upAsTrue = false;  // a click was delivered; cleared at the following release

private:
    engine::Seq Slide(float offset, bool afterTurn);
    engine::SeqHandle smoothMouseDown_;
};

}  // namespace game

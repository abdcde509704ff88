// One loose fragment of the broken wall sculpture. Pressed, it turns upright and follows the
// pointer; dropped within `clearPosGap` of its place (the local position of `afterWall`), it is
// replaced by its in-place image; dropped anywhere else, it turns back to its tilt and flies
// back to where it lay. When every in-place image is shown, the sculpture is shown whole.
// A fragment has no view check: it answers whenever its click area is hit.
#pragma once
#include <vector>

#include "engine/Math.h"
#include "engine/Registry.h"

namespace game {

class PipeRoomWallSculpture : public engine::Component {
public:
    static constexpr int kHeldOrder = 4;  // draw order of a pressed fragment

    float rotateTime = 0;    // seconds of the upright turn
    float moveTime = 0;      // seconds of the flight back
    engine::ObjRef afterWall;  // the fragment in its place; its local position is the target
    float clearPosGap = 0;   // half width of the square target zone
    std::vector<engine::ObjRef> clearWalls;    // all in-place images
    std::vector<engine::ObjRef> wallParents;   // on completion [2] shown, [0] and [1] hidden
    std::vector<engine::ObjRef> frontalWalls;  // on completion [0] hidden, [1] shown
    engine::ObjRef steamManager;               // inactive: the drag offset gets the mobile adjustment
    float mobilePosControlX = 0, mobilePosControlY = 0;

    static void Describe(engine::Schema<PipeRoomWallSculpture>& s);
    void Start() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;

    // Whether a local position lies in the square zone around afterWall (bounds inclusive).
    bool InPlace(engine::Vec3 local) const;
    // An angle of 0..360 as -180..180: angles above 180 lose a full turn.
    static float Normalised(float z) { return z > 180 ? z - 360 : z; }

private:
    engine::Vec3 PointerWorld() const;
    void Place();
    engine::Seq FlyBack();

    engine::Vec3 dragOffset_{};
    int startOrder_ = 0;
    engine::Vec3 startPosition_{};
    float startAngle_ = 0;         // -180..180
    engine::SeqHandle uprightTurn_;
};

}  // namespace game

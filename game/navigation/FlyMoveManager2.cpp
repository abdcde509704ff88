/*
 * Flies the character through the maze and plays the ending once it reaches the goal. Keys come in
 * through Update and button presses call the same four Move methods from outside; both lead to
 * MoveInDirection, which holds canMove false while it runs. When its cast meets the goal it starts
 * Clear alongside itself, and Clear switches off the marker that MayMove tests, so no new move can
 * begin.
 */
#include "game/navigation/FlyMoveManager2.h"

#include "engine/World.h"
#include "game/core/GameManager.h"
#include "game/navigation/Navigation.h"

namespace game {

using engine::ObjRef;
using engine::Seq;

ObjRef FlyMoveManager2::Entry(const std::vector<ObjRef>& list, int i, const char* what) const {
    return nav::At(list, i, what);
}

bool FlyMoveManager2::MayMove() const {
    GameManager* gm = GameManager::instance;
    return gm && gm->IsView(nowPosition) && canMove && clear->activeSelf();
}

void FlyMoveManager2::Update() {
    if (!MayMove()) return;
    auto& in = world().input();
    float h = in.GetAxisRaw("Horizontal"), v = in.GetAxisRaw("Vertical");
    // The first match wins, so left and right go before down and up when two keys are held. Only
    // full values of -1 or 1 start a move.
    if (h == -1) StartSequence(MoveLeft());
    else if (h == 1) StartSequence(MoveRight());
    else if (v == -1) StartSequence(MoveDown());
    else if (v == 1) StartSequence(MoveUp());
}

Seq FlyMoveManager2::MoveLeft() { return MoveInDirection(-1, 0, "Horizontal", -1); }
Seq FlyMoveManager2::MoveRight() { return MoveInDirection(1, 0, "Horizontal", 1); }
Seq FlyMoveManager2::MoveDown() { return MoveInDirection(0, -1, "Vertical", -1); }
Seq FlyMoveManager2::MoveUp() { return MoveInDirection(0, 1, "Vertical", 1); }

void FlyMoveManager2::SetWalking(bool on) {
    if (auto& a = gameObject().animator) a->SetBool("Walking", on);
}

// Checks the hold once per cell, not per sub-step, so letting go in the middle of a cell still
// finishes it. The axis test serves the keys, the GetButton test the pointer.
Seq FlyMoveManager2::MoveInDirection(int dx, int dy, const char* axis, float value) {
    auto& in = world().input();
    engine::GameObject& self = gameObject();
    canMove = false;
    for (;;) {
        // a held direction button keeps the character flying, wherever the pointer is now
        if (in.GetAxisRaw(axis) != value && !in.GetButton()) break;

        vector = {float(dx), float(dy), self.localPosition().z};
        if (auto& a = self.animator) {
            a->SetFloat("DirX", float(dx));
            a->SetFloat("DirY", float(dy));
        }

        const engine::Vec2 p = self.position().xy();
        // The cast covers exactly one cell: with speed 3 and walkCount 10 it reaches 30 units
        // ahead.
        const engine::Vec2 end = p + engine::Vec2{vector.x, vector.y} * (speed * walkCount);
        self.setAreaEnabled(false);  // the casts must not find the character itself
        engine::RayHit wall = world().Linecast(p, end, layerMask.bits);
        engine::RayHit goal = world().Linecast(p, end, clearLayerMask.bits);
        self.setAreaEnabled(true);

        if (wall) break;  // never a partial move into a wall
        if (goal) StartSequence(Clear());  // the move still completes

        SetWalking(true);
        for (currentWalkCount = 0; currentWalkCount < walkCount;) {
            self.Translate({dx * speed, dy * speed, 0});
            ++currentWalkCount;
            co_await engine::Wait(moveGap / walkCount);
        }
        if (currentWalkCount == 0) co_await engine::NextFrame();  // no sub-steps: never spin in one frame
        currentWalkCount = 0;
    }
    SetWalking(false);
    canMove = true;
}

// Plays the ending in two stages: first it closes the maze and waits for the last grid move, then
// it spins and fades before showing the final items.
Seq FlyMoveManager2::Clear() {
    GameManager& gm = *GameManager::instance;
    gm.ScreenArrowNone();
    gm.ActiveOff(clear);
    gm.ClearEffect();
    gm.nowPosition = "Inside Tree5";
    gm.ActiveOn(Entry(treeBG3, 1, "treeBG3"));
    gm.ActiveOff(Entry(treeBG3, 0, "treeBG3"));
    // Made transparent rather than switched off, because a move started by a direction button runs
    // on that button and would stop half way.
    for (int i = 0; i < 4; ++i) Entry(buttons, i, "buttons")->setTint({1, 1, 1, 0});
    co_await engine::Wait(moveGap);  // the last grid move ends

    // What is left of two seconds after the wait above: a moveGap of 0.25 gives 1.75. A moveGap of
    // 2 or more would leave no time for the fades.
    const float spin = 2 - moveGap;
    StartSequence(Rotate(object(), 30));
    StartSequence(Rotate(Entry(shadows, 0, "shadows"), -30));
    StartSequence(Rotate(Entry(shadows, 1, "shadows"), -30));
    StartSequence(gm.ObjectFadeOut_SmoothStep(Entry(clearLights, 0, "clearLights"), spin));
    StartSequence(gm.ObjectFadeOut_SmoothStep(Entry(clearLights, 1, "clearLights"), spin));
    co_await engine::Wait(spin);

    gm.ActiveOff(Entry(buttons, 4, "buttons"));
    gm.ScreenArrowBottom();
    // Copies the angle the spin has reached, so it has to happen before the character is switched
    // off.
    Entry(flyItems, 1, "flyItems")->setRotation(gameObject().rotation());
    gm.ActiveOff(Entry(clearLights, 0, "clearLights"));
    gm.ActiveOn(Entry(flyItems, 0, "flyItems"));
    // Has to stay last: this sequence runs on the same object, so steps placed after a further
    // wait would not be reached.
    gm.ActiveOff(object());  // stops the spinning
}

// Asks for a turn of rotateZ every quarter second, so 30 comes to 120 per second. It has no end of
// its own and runs until its component's object is switched off.
Seq FlyMoveManager2::Rotate(ObjRef rotateObject, float rotateZ) {
    for (;;) {
        StartSequence(GameManager::instance->Rotate(rotateObject, 0, 0, rotateZ, 0.25f));
        co_await engine::Wait(0.25);
    }
}

PORCELAIN_COMPONENT(FlyMoveManager2)

}  // namespace game

/*
 * Leads back out of the current view. The long step knows only the pipe room; the short step looks
 * up the view's row in viewgraph and applies it, starts the row's event after it, or lets the
 * event replace it. The events are timed sequences that hide the arrows, move and swap objects,
 * and at the end set the view and bring arrows back. ViewAhead foretells some of these moves
 * without making them, so its poses must stay in step with Work_1 and the events.
 */
#include "game/navigation/ScreenArrow_Bottom.h"

#include "engine/World.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/navigation/Navigation.h"
#include "game/navigation/RestroomObjects.h"

namespace game {

using engine::ObjRef;
using engine::Seq;
using engine::Wait;
using namespace restroom;

namespace {
// where the events of the way back begin
constexpr float kPigeonFlightCameraX = 3738;  // the flight starts over cubicle 4
// 15360 is 4 * 3840, one screen past the side arrows' last rest position at 11520. ViewAhead and
// RunMouse2 both use this pair.
constexpr float kPipeRoomCameraX = 15360, kPipeRoomCameraY = 2160;
constexpr engine::Vec3 kTreeCloseUpPosition{-1663.5f, 240, 0}, kTreeCloseUpScale{1.5f, 1.5f, 1};
}  // namespace

// Gives the poses that going back would set at once, or nullopt when the step is a plain one or
// its event moves neither background nor camera. FadeTime reads GameManager::instance rather than
// gm, so the instance must exist here too.
std::optional<engine::LookaheadView> ScreenArrow_Bottom::ViewAhead(engine::World& w, const GameManager& gm) const {
    engine::LookaheadView v;
    if (FadeTime() != kShortFade) {
        if (!gm.IsView("Pipe Room")) return std::nullopt;
        engine::ObjRef bg = gm.backGround_Restroom;
        if (w.Get(bg))
            v.moves.push_back({bg, viewgraph::WithKept(bg->localPosition(), viewgraph::kCubicle1CloseUpKeptZ.position),
                               viewgraph::WithKept(bg->localScale(), viewgraph::kCubicle1CloseUpKeptZ.scale)});
        CameraAt(w, v, viewgraph::kCubicle1CameraX, 0);
        return v;
    }
    // Only an event that is due and replaces the plain step is foretold. The list's length is
    // tested before EventDue gets the list, so a short list foretells nothing.
    const viewgraph::ViewStep* row = viewgraph::Find(gm.nowPosition);
    if (!row || !viewgraph::Instead(row->event) || restroomObjects.size() < size_t(viewgraph::kRestroomObjects) ||
        !viewgraph::EventDue(row->event, restroomObjects))
        return std::nullopt;
    // These are the poses each event sets as it starts, not where it ends: FlyPigeon begins at x
    // 3738 and then pans away.
    switch (row->event.event) {
        case viewgraph::Event::FlyPigeon:
            if (w.Get(gm.backGround_Restroom))
                v.moves.push_back({gm.backGround_Restroom, engine::Vec3{0, 0, 0}, engine::Vec3{1, 1, 1}});
            if (w.Get(gm.scrollShadow))
                v.moves.push_back({gm.scrollShadow, engine::Vec3{kPigeonFlightCameraX, 0, 0}, std::nullopt});
            CameraAt(w, v, kPigeonFlightCameraX, 0);
            return v;
        case viewgraph::Event::RunMouse2: CameraAt(w, v, kPipeRoomCameraX, kPipeRoomCameraY); return v;
        case viewgraph::Event::RemoveTree:
            if (w.Get(gm.backGround_Restroom)) v.moves.push_back({gm.backGround_Restroom, kTreeCloseUpPosition, kTreeCloseUpScale});
            return v;
        case viewgraph::Event::None:
        case viewgraph::Event::RunMouse1: break;
    }
    return std::nullopt;
}


// Escape or Down Arrow, though neither counts inside the maze view. The game manager is used
// unchecked, which holds because Update asks ArrowReady first.
bool ScreenArrow_Bottom::KeyWentDown() const {
    auto& in = world().input();
    if (!in.GetKeyDown(engine::Key::Escape) && !in.GetKeyDown(engine::Key::Down)) return false;
    // in the flight maze the Down Arrow steers; a click on the arrow still goes back
    return !GameManager::instance->IsView("Inside Tree4");
}

ObjRef ScreenArrow_Bottom::Obj(restroom::Index n) const { return nav::At(restroomObjects, n, "restroomObjects"); }

// A view other than the pipe room may also be listed for the long fade; it then gets the fade and
// no change of view.
void ScreenArrow_Bottom::Work_1() {
    GameManager& gm = *GameManager::instance;
    if (!gm.IsView("Pipe Room")) return;
    gm.nowPosition = "Toilet Cubicle 1";
    viewgraph::PlaceBackground(gm.backGround_Restroom, viewgraph::kCubicle1CloseUpKeptZ);
    ObjRef cam = world().mainCamera();
    cam->setLocalPosition({viewgraph::kCubicle1CameraX, 0, cam->localPosition().z});
    // the arrow mode stays bottom
}

void ScreenArrow_Bottom::Work_015() {
    GameManager& gm = *GameManager::instance;
    const viewgraph::ViewStep* row = viewgraph::Find(gm.nowPosition);
    if (!row) return;  // no way back from here: only the fade
    // Decided before ApplyPlain, so that changes the plain step makes to these objects cannot
    // alter whether the event runs.
    const bool due = viewgraph::EventDue(row->event, restroomObjects);
    if (due && viewgraph::Instead(row->event)) {
        StartEvent(row->event.event);
        return;
    }
    viewgraph::ApplyPlain(*row, gm, restroomObjects);
    if (due) StartEvent(row->event.event);
}

// The event runs as a sequence on this arrow, so switching the arrow's object off would cut it
// short.
void ScreenArrow_Bottom::StartEvent(viewgraph::Event e) {
    switch (e) {
        case viewgraph::Event::None: break;
        case viewgraph::Event::FlyPigeon: StartSequence(FlyPigeon()); break;
        case viewgraph::Event::RunMouse1: StartSequence(RunMouse1()); break;
        case viewgraph::Event::RunMouse2: StartSequence(RunMouse2()); break;
        case viewgraph::Event::RemoveTree: StartSequence(RemoveTree()); break;
    }
}

// Turns a target position into the offset that Move takes: from x -3000 to -3083 is -83. The
// offset is measured when MoveTo is called, so the object must already be where the movement
// begins.
Seq ScreenArrow_Bottom::MoveTo(ObjRef n, float x, float y, float time) {
    engine::Vec3 p = n->localPosition();
    return GameManager::instance->Move(n, x - p.x, y - p.y, time);
}

// The pigeon flies off the cleaning sink across the panorama while the camera follows it.
Seq ScreenArrow_Bottom::FlyPigeon() {
    GameManager& gm = *GameManager::instance;
    ObjRef cam = world().mainCamera();
    ObjRef pigeon = Obj(kRisenPigeon);

    gm.ColliderOn(Obj(kCleaningSinkZoom));
    gm.ActiveOff(Obj(kCubicle4CloseUp));  // the way out of cubicle 4 is skipped: its close-up goes off here
    gm.ResetBackGround(gm.backGround_Restroom);
    gm.ColliderOn(Obj(kCubicle4Zoom));
    gm.TransparencyOn(Obj(kCubicle4DoorLeaf));
    gm.TransparencyOn(Obj(kCubicle4DoorFrame));
    gm.scrollShadow->setLocalPosition({kPigeonFlightCameraX, 0, 0});
    cam->setLocalPosition({kPigeonFlightCameraX, 0, cam->localPosition().z});
    gm.ScreenArrowNone();
    sound::SFXPlay(sfx::kPigeonFlies);
    gm.nowPosition = "Fly Pigeon";

    StartSequence(MoveTo(pigeon, -3083, 187, 2.5f));
    // The camera and scrollShadow travel the same offset in the same time. The scroll arrows take
    // their next x from scrollShadow, so leaving it behind would make the camera jump at the next
    // pan.
    float c = cam->localPosition().x;
    StartSequence(gm.Move(cam, viewgraph::kCubicle1CameraX - c, 0, 2.5f));
    StartSequence(gm.Move(gm.scrollShadow, viewgraph::kCubicle1CameraX - c, 0, 2.5f));
    co_await Wait(2.5);

    if (pigeon->sprite) pigeon->sprite->order = -1;
    StartSequence(MoveTo(pigeon, -3548, 187, 0.5f));
    // The last leg takes 0.5 s, so the crash sounds 0.35 s after it ends; the grille is swapped
    // 0.65 s later, 4 s after the flight began.
    co_await Wait(0.85);

    sound::SFXPlay(sfx::kPigeonCrashes);
    co_await Wait(0.65);

    gm.ActiveOff(Obj(kGrilleWhole));
    gm.ActiveOn(Obj(kGrilleBent));
    gm.ActiveOff(Obj(kPigeonSilhouette));
    gm.ActiveOn(Obj(kPipeRoomPigeon));
    // No view name means the plain panorama, which is why the scroll arrows come back next.
    gm.nowPosition.reset();
    gm.ScreenArrowScroll();
    gm.ActiveOff(pigeon);
}

// The mouse behind the pipe room door runs off (row of "Pipe Room Door Password" has already
// put the view back to the cubicle).
Seq ScreenArrow_Bottom::RunMouse1() {
    GameManager& gm = *GameManager::instance;
    gm.nowPosition = "Run Mouse";
    gm.ScreenArrowNone();
    co_await Wait(0.15);

    sound::SFXPlay(sfx::kMouseScurries);
    gm.ActiveOff(Obj(kCubicle1MouseTail));
    gm.ActiveOn(Obj(kPanoramaMouseHoleHand));
    co_await Wait(1.75);

    gm.ActiveOn(Obj(kCubicle1RunningMouse));
    StartSequence(gm.Move(Obj(kCubicle1RunningMouse), 2500, 0, 1));
    co_await Wait(1);

    // The marker goes off only once the mouse has run; from then on RunMouse1IfDue starts nothing.
    gm.ActiveOff(Obj(kMouseNotRunYet));
    gm.nowPosition = "Toilet Cubicle 1";
    gm.ScreenArrowBottom();
}

// Lets a caller start the run without going back through a view; the result tells whether a
// sequence was started.
bool ScreenArrow_Bottom::RunMouse1IfDue() {
    if (!Obj(kMouseNotRunYet)->activeSelf()) return false;
    return bool(StartSequence(RunMouse1()));
}

// The mouse in the vent runs off as the view returns to the pipe room.
Seq ScreenArrow_Bottom::RunMouse2() {
    GameManager& gm = *GameManager::instance;
    gm.nowPosition = "Run Mouse";
    gm.ScreenArrowNone();
    ObjRef cam = world().mainCamera();
    // The camera is placed here because this event replaces the plain step.
    cam->setLocalPosition({kPipeRoomCameraX, kPipeRoomCameraY, cam->localPosition().z});
    StartSequence(gm.Move(Obj(kPipeRoomRunningMouse), -1500, 0, 0.8f));
    co_await Wait(0.8);

    gm.ActiveOff(Obj(kFallenMouse));
    gm.ActiveOn(Obj(kPipeRoomHoleMouse));
    gm.ActiveOn(Obj(kPipeRoomMouseHole));
    gm.nowPosition = "Pipe Room";
    gm.ScreenArrowBottom();
}

// With both blockers gone the lever turns and the tree sinks; the view stays on the tree
// close-up until the end.
Seq ScreenArrow_Bottom::RemoveTree() {
    GameManager& gm = *GameManager::instance;
    gm.ScreenArrowNone();
    ObjRef bg = gm.backGround_Restroom;
    bg->setLocalPosition(kTreeCloseUpPosition);
    bg->setLocalScale(kTreeCloseUpScale);
    gm.ColliderOn(Obj(kCubicle3TreeZoom));
    co_await Wait(0.15);

    StartSequence(RotateLever());
    // The tree starts to sink one second before the sound ends. With a 5 s sound it sinks from 4 s
    // to 4.65 s, the lever swings back from 4.75 s to 5 s, and the objects below are swapped at 5
    // s, when both movements are over.
    co_await Wait(sound::SFXLength(sfx::kGreatFlush) - 1);

    StartSequence(GoDownTree());
    co_await Wait(1);

    gm.ActiveOn(Obj(kCubicle3EmptyToilet));
    gm.ActiveOff(Obj(kCubicle3FlushLever));
    gm.nowPosition = "Toilet Cubicle 3";
    gm.ScreenArrowBottom();
}

Seq ScreenArrow_Bottom::RotateLever() {
    GameManager& gm = *GameManager::instance;
    sound::SFXPlay(sfx::kGreatFlush);
    StartSequence(gm.Rotate(Obj(kCubicle3FlushLever), 0, 0, 11, 0.25f));
    co_await Wait(sound::SFXLength(sfx::kGreatFlush) - 0.25);
    // The opposite angle undoes the first turn, timed to finish together with the sound.
    StartSequence(gm.Rotate(Obj(kCubicle3FlushLever), 0, 0, -11, 0.25f));
    co_await Wait(0.25);
}

Seq ScreenArrow_Bottom::GoDownTree() {
    GameManager& gm = *GameManager::instance;
    ObjRef tree = Obj(kTree);
    StartSequence(MoveTo(tree, 28, -164, 0.65f));
    // ScaleChange takes a difference, as Move does: from scale 1 to 0.35 is -0.65. Position and
    // scale change over the same 0.65 s, and the leaves go off after that.
    engine::Vec3 s = tree->localScale();
    StartSequence(gm.ScaleChange(tree, 0.35f - s.x, 0.35f - s.y, 0.65f));
    co_await Wait(0.65);
    gm.ActiveOff(Obj(kTreeLeavesAndWound));
}

PORCELAIN_COMPONENT(ScreenArrow_Bottom)

}  // namespace game

/*
 * Holds the way back out of each view as a constant table and carries out one row of it. Find
 * gives the row for the current view, EventDue tells whether the row's animated event applies, and
 * ApplyPlain writes the new view name, then moves background, camera, scroll shadow and objects
 * and sets the arrows. What changes is the GameManager, the main camera and the objects passed in;
 * the table itself is constant. ApplyPlain never looks at the row's event, so choosing between
 * event and plain step is left to the caller.
 */
#include "game/navigation/ViewGraph.h"

#include <cmath>

#include "engine/World.h"
#include "game/core/GameManager.h"
#include "game/navigation/Navigation.h"
#include "game/navigation/RestroomObjects.h"

namespace game::viewgraph {

namespace {
// close-up placements of the background that several rows share
constexpr Background kCubicle2 = Bgd({-1149.5f, 240, 0}, {1.5f, 1.5f, 1});
// Rows 19 to 22 all return to "Toilet Cubicle 3" with this placement, so a change here moves four
// ways back at once. They keep the camera still, and the background's x selects the cubicle:
// -1149.5 for 2, -1663.5 for 3, -2178 for 4.
constexpr Background kCubicle3 = Bgd({-1663.5f, 240, 0}, {1.5f, 1.5f, 1});
constexpr Background kCubicle4 = Bgd({-2178, 240, 0}, {1.5f, 1.5f, 1});
constexpr Background kPlainBg = Bgd({0, 0, 0}, {1, 1, 1});
// Rows 32, 33 and 35 come back to "Pipe Room" by moving the camera here and leaving the background
// alone. Row 34 also returns there, but resets the background and keeps the camera.
constexpr Camera kPipeRoom = Cam(15360, 2160, K);

using A = Arrows;
using namespace restroom;  // the table names the restroomObjects it restores
using E = Event;

// The rows out of the cubicles also switch the cubicle's close-up off (kCubicle1Inside, kCubicle2CloseUp ..): its
// picture is as wide as a screen and its props' click areas lie over the panorama, where they
// would catch the clicks meant for the doors and zooms. Cubicle 1's open leaf swings out over
// cubicle 2's front: cubicle 2's zoom makes it invisible and the way back (16) shows it again.
// clang-format off
constexpr std::array<ViewStep, kRows> kTable{{
//     current view                     also            next view                        background                              camera                       scroll shadow               restroomObjects                                                                                                               arrows
/* 1*/ {"Mirror",                        nullptr,        kPlain,                          kReset,                                 Cam(0, 0, K),                ShadowAt(0),                {On(kMirrorZoom), Activate(kMirrorSteamWriting)},                                                                             A::ScrollLeftHidden},
/* 2*/ {"Mirror Pot",                    nullptr,        "Mirror",                        Bgd({2057, -1162, 0}, {2.7f, 2.7f, 1}), kSameCam,                    kSameShadow,                {On(kMirrorPotZoom)},                                                                                                         A::Bottom},
/* 3*/ {"Sink Faucet",                   nullptr,        kPlain,                          kReset,                                 Cam(0, 0, K),                ShadowAt(0),                {On(kSinkFaucetZoom)},                                                                                                        A::ScrollLeftHidden},
/* 4*/ {"Sink Drawer",                   nullptr,        kPlain,                          kReset,                                 Cam(0, 0, K),                ShadowAt(0),                {On(kSinkDrawerZoom), Opaque(kBasinFrontPanel)},                                                                              A::ScrollLeftHidden},
/* 5*/ {"Mona Lisa",                     nullptr,        kPlain,                          kReset,                                 kSameCam,                    kSameShadow,                {On(kPortraitZoom)},                                                                                                          A::Scroll},
/* 6*/ {"Floor Eyebrow",                 nullptr,        kPlain,                          kSameBg,                                Cam(182, 0, K),              ShadowAt(182),              {},                                                                                                                           A::Scroll},
/* 7*/ {"Mouse Hole",                    nullptr,        kPlain,                          kPlainBg,                               Cam(182, K, K),              ShadowAt(182),              {Place(kMouseHoleHand, 194, 178), On(kMouseHoleZoom)},                                                                        A::Scroll},
/* 8*/ {"Toilet Cubicle Door Lock",      nullptr,        kPlain,                          kReset,                                 Cam(kCubicle1CameraX, 0, K), ShadowAt(kCubicle1CameraX), {},                                                                                                                           A::Scroll},
/* 9*/ {"Cleaning Tool Box Door Lock",   nullptr,        kPlain,                          kReset,                                 Cam(3738, 0, K),             ShadowAt(3738),             {},                                                                                                                           A::ScrollRightHidden},
/*10*/ {"Toilet Cubicle 1",              nullptr,        kPlain,                          kReset,                                 kSameCam,                    kSameShadow,                {On(kCubicle1Zoom), Opaque(kCubicle1DoorLeaf), Opaque(kCubicle1DoorFrame), Opaque(kCubicle1LockOverlay), Off(kCubicle1Inside)}, A::Scroll},
/*11*/ {"Toilet Cubicle 1 Waste Basket", nullptr,        "Toilet Cubicle 1",              kCubicle1CloseUp,                       kSameCam,                    kSameShadow,                {On(kWasteBasket1Zoom), On(kWasteBasket1TeethZoom)},                                                                          A::Bottom},
/*12*/ {"Venus Flytrap",                 nullptr,        "Toilet Cubicle 1",              kCubicle1CloseUp,                       kSameCam,                    kSameShadow,                {On(kFlytrapZoom)},                                                                                                           A::Bottom},
/*13*/ {"Sheep's Mouth",                 nullptr,        "Toilet Cubicle 1 Waste Basket", Bgd({-1323, 1313, K}, {2.8f, 2.8f, 1}), Cam(kCubicle1CameraX, K, K), kSameShadow,                {},                                                                                                                           A::Unchanged, {}, true},
/*14*/ {"Toilet Cubicle Hand",           nullptr,        kPlain,                          kReset,                                 Cam(kCubicle1CameraX, K, K), ShadowAt(kCubicle1CameraX), {Place(kCubicle1Hand, 166.3f, -512.1f)},                                                                                      A::Scroll},
/*15*/ {"Toilet Head",                   nullptr,        "Toilet Cubicle 1",              kCubicle1CloseUp,                       kSameCam,                    kSameShadow,                {On(kToiletHeadZoom)},                                                                                                        A::Bottom},
/*16*/ {"Toilet Cubicle 2",              nullptr,        kPlain,                          kReset,                                 kSameCam,                    kSameShadow,                {On(kCubicle2Zoom), Opaque(kCubicle2DoorLeaf), Opaque(kCubicle2DoorFrame), Off(kCubicle2CloseUp), Opaque(kCubicle1DoorLeaf)}, A::Scroll},
/*17*/ {"Toilet Cubicle 2 Waste Basket", nullptr,        "Toilet Cubicle 2",              kCubicle2,                              kSameCam,                    kSameShadow,                {On(kWasteBasket2Zoom)},                                                                                                      A::Bottom},
/*18*/ {"Toilet Cubicle 3",              nullptr,        kPlain,                          kReset,                                 kSameCam,                    kSameShadow,                {On(kCubicle3Zoom), Opaque(kCubicle3DoorLeaf), Opaque(kCubicle3DoorFrame), Off(kCubicle3CloseUp)},                            A::Scroll},
/*19*/ {"Toilet Cubicle 3 Waste Basket", nullptr,        "Toilet Cubicle 3",              kCubicle3,                              kSameCam,                    kSameShadow,                {On(kWasteBasket3Zoom)},                                                                                                      A::Bottom},
/*20*/ {"Water Puzzle",                  nullptr,        "Toilet Cubicle 3",              kCubicle3,                              kSameCam,                    kSameShadow,                {On(kWaterPuzzleZoom)},                                                                                                       A::Bottom},
/*21*/ {"Toilet Cubicle 3 Arm",          nullptr,        "Toilet Cubicle 3",              kCubicle3,                              kSameCam,                    kSameShadow,                {On(kCubicle3ArmZoom)},                                                                                                       A::Bottom},
/*22*/ {"Toilet Cubicle 3 Tree",         nullptr,        "Toilet Cubicle 3",              kCubicle3,                              kSameCam,                    kSameShadow,                {On(kCubicle3TreeZoom)},                                                                                                      A::Bottom,    InsteadIfBothInactive(E::RemoveTree, kPhotoCornerMarker, kTreeFruit)},
/*23*/ {"Inside Tree1",                  nullptr,        "Toilet Cubicle 3 Tree",         Bgd({-16635.5f, 1342, K}, {6, 6, 1}),   Cam(3567, 0, K),             kSameShadow,                {},                                                                                                                           A::Bottom},
/*24*/ {"Inside Tree2",                  nullptr,        "Inside Tree1",                  kSameBg,                                Cam(15360, -2160, K),        kSameShadow,                {},                                                                                                                           A::Bottom},
/*25*/ {"Inside Tree3",                  nullptr,        "Inside Tree2",                  kSameBg,                                Cam(19200, -2160, K),        kSameShadow,                {},                                                                                                                           A::Bottom},
/*26*/ {"Inside Tree4",                  "Inside Tree5", "Inside Tree3",                  kSameBg,                                Cam(23040, -2160, K),        kSameShadow,                {},                                                                                                                           A::Bottom},
/*27*/ {"Toilet Cubicle 4",              nullptr,        kPlain,                          kReset,                                 Cam(3738, 0, K),             ShadowAt(3738),             {On(kCubicle4Zoom), Opaque(kCubicle4DoorLeaf), Opaque(kCubicle4DoorFrame), Off(kCubicle4CloseUp)},                            A::ScrollRightHidden},
/*28*/ {"Cleaning Supplies",             nullptr,        kPlain,                          kReset,                                 Cam(3738, 0, K),             ShadowAt(3738),             {On(kCleaningSuppliesZoom)},                                                                                                  A::ScrollRightHidden},
/*29*/ {"Cleaning Sink",                 nullptr,        "Toilet Cubicle 4",              kCubicle4,                              kSameCam,                    kSameShadow,                {On(kCleaningSinkZoom)},                                                                                                      A::Bottom,    InsteadIfActive(E::FlyPigeon, kRisenPigeon)},
/*30*/ {"Octopus",                       nullptr,        "Cleaning Sink",                 Bgd({-7840, 680, K}, {2.8f, 2.8f, 1}),  Cam(4595.5f, K, K),          kSameShadow,                {},                                                                                                                           A::Unchanged},
/*31*/ {"Pipe Room Door Password",       nullptr,        "Toilet Cubicle 1",              kCubicle1CloseUpKeptZ,   Cam(kCubicle1CameraX, K, K), kSameShadow,                {},                                                                                                                           A::Unchanged, AfterIfActive(E::RunMouse1, kMouseNotRunYet)},
/*32*/ {"Pipe Room Left",                nullptr,        "Pipe Room",                     kSameBg,                                kPipeRoom,                   kSameShadow,                {},                                                                                                                           A::Unchanged},
/*33*/ {"Pipe Room Right",               nullptr,        "Pipe Room",                     kSameBg,                                kPipeRoom,                   kSameShadow,                {},                                                                                                                           A::Unchanged},
/*34*/ {"Pipe Room Pipe Handle",         nullptr,        "Pipe Room",                     kReset,                                 kSameCam,                    kSameShadow,                {On(kValveHandleZoom)},                                                                                                       A::Bottom},
/*35*/ {"Vent",                          nullptr,        "Pipe Room",                     kSameBg,                                kPipeRoom,                   kSameShadow,                {},                                                                                                                           A::Unchanged, InsteadIfActive(E::RunMouse2, kFallenMouse)},
/*36*/ {"Wire Puzzle",                   nullptr,        "Pipe Room Right",               kSameBg,                                Cam(19200, 2160, K),         kSameShadow,                {},                                                                                                                           A::Bottom},
}};
// clang-format on

bool Matches(const char* name, const std::string& view) { return name && view == name; }
}  // namespace

// The rows last as long as the program, so row pointers from Find stay valid. Each `next` is the
// panorama or a view with its own row, except "Pipe Room", which has none; a renamed view has to
// change in every column that names it, or the walk back stops there. From "Inside Tree5" the
// plain steps run through Tree3, Tree2, Tree1, "Toilet Cubicle 3 Tree" and "Toilet Cubicle 3" to
// the panorama, six in all.
const std::array<ViewStep, kRows>& Table() { return kTable; }

// Returns nullptr for the panorama and for a view with no row, such as "Pipe Room", so callers
// must test the result. Names must match exactly: "Toilet Cubicle 1" does not find "Toilet Cubicle
// 1 Waste Basket".
const ViewStep* Find(const std::optional<std::string>& view) {
    if (!view) return nullptr;
    // No name occurs twice in the two name columns, so the first hit is the only one. "Inside
    // Tree5" is found through alsoView and shares row 26 with "Inside Tree4". Where alsoView is
    // null, Matches refuses it before comparing, since comparing a string with a null pointer is
    // undefined.
    for (const ViewStep& row : kTable)
        if (Matches(row.view, *view) || Matches(row.alsoView, *view)) return &row;
    return nullptr;
}

// Only answers whether the event's condition holds at this moment; it starts nothing. Whether the
// event replaces the plain step or follows it has to be read from e.when, because both "active"
// kinds share one test. In row 29 FlyPigeon is due while kRisenPigeon is active, and takes the
// place of the step to "Toilet Cubicle 4".
bool EventDue(const EventCall& e, const std::vector<engine::ObjRef>& objects) {
    auto active = [&](int n) { return nav::At(objects, n, "restroomObjects")->activeSelf(); };
    switch (e.when) {
        case When::Never: return false;
        case When::InsteadIfActive:
        case When::AfterIfActive: return active(e.a);
        // One object still active is enough to hold the event back: in row 22 RemoveTree is due
        // only when kPhotoCornerMarker and kTreeFruit are both inactive.
        case When::InsteadIfBothInactive: return !active(e.a) && !active(e.b);
    }
    return false;
}

// Merges a target with the current value axis by axis, where NaN in the target means keep. Zero
// cannot be that mark because it is a real coordinate, and the test has to be isnan since NaN is
// unequal even to itself. With c = (500, 30, -10) and p = (182, 0, NaN) the result is (182, 0,
// -10).
engine::Vec3 WithKept(engine::Vec3 c, Pos3 p) {
    return {std::isnan(p.x) ? c.x : p.x, std::isnan(p.y) ? c.y : p.y, std::isnan(p.z) ? c.z : p.z};
}

// The numbers are absolute local values, not offsets, so placing the same background twice gives
// the same result as once.
void PlaceBackground(engine::ObjRef bg, const Background& b) {
    bg->setLocalPosition(WithKept(bg->localPosition(), b.position));
    bg->setLocalScale(WithKept(bg->localScale(), b.scale));
}

// Performs the whole plain step at once, without a wait and without checking that the row fits the
// current view. Parts the row leaves unset keep what the last view gave them. Leaving "Sink
// Faucet" by row 3 empties nowPosition, resets the background, puts the camera and the shadow at x
// 0, calls ColliderOn for kSinkFaucetZoom, and sets the scroll arrows with the left one invisible.
// `objects` must be long enough for each index the row uses.
void ApplyPlain(const ViewStep& row, GameManager& gm, const std::vector<engine::ObjRef>& objects) {
    // A null `next` stands for the panorama and becomes an empty nowPosition, for which Find gives
    // nullptr, so the table offers no further step back from there.
    gm.nowPosition = row.next ? std::optional<std::string>(row.next) : std::nullopt;

    engine::ObjRef bg = gm.backGround_Restroom;
    // Most ways to the panorama use Reset; a way back into another close-up usually needs Set with
    // its numbers; Unchanged suits steps made by the camera alone, such as rows 24 to 26.
    switch (row.background.kind) {
        case Bg::Unchanged: break;
        case Bg::Reset: gm.ResetBackGround(bg); break;
        case Bg::Set: PlaceBackground(bg, row.background); break;
    }

    if (row.camera.set) {
        engine::ObjRef cam = gm.world().mainCamera();
        cam->setLocalPosition(WithKept(cam->localPosition(), row.camera.position));
    }
    // Unlike the camera, the shadow has no kept axes: y and z are written as 0. In each row that
    // sets it, its x equals the camera's x (182 in row 6, 3738 in row 27), so the two numbers have
    // to be changed together.
    if (row.scrollShadow.set) gm.scrollShadow->setLocalPosition({row.scrollShadow.x, 0, 0});

    for (const ObjectOp& o : row.objects) {
        // Empty slots of the row are passed over before the lookup, so their index is never used.
        if (o.op == Op::None) continue;
        engine::ObjRef obj = nav::At(objects, o.index, "restroomObjects");
        switch (o.op) {
            case Op::None: break;
            // On is not the reverse of Deactivate; that pair is Activate and Deactivate. Row 18
            // uses both kinds: ColliderOn for kCubicle3Zoom and ActiveOff for kCubicle3CloseUp.
            case Op::On: gm.ColliderOn(obj); break;
            case Op::Opaque: gm.TransparencyOn(obj); break;
            case Op::Activate: gm.ActiveOn(obj); break;
            case Op::Deactivate: gm.ActiveOff(obj); break;
            // Only x and y come from the row and the depth stays. The place is fixed, so the
            // object ends there wherever it was before: row 14 puts kCubicle1Hand at (166.3,
            // -512.1).
            case Op::Place: {
                engine::Vec3 p = obj->localPosition();
                obj->setLocalPosition({o.x, o.y, p.z});
                break;
            }
        }
    }

    // at an end of the panorama the scroll arrow of that end is invisible (its click area
    // stays on; the arrow ignores presses by its tint)
    switch (row.arrows) {
        case Arrows::Unchanged: break;
        case Arrows::Bottom: gm.ScreenArrowBottom(); break;
        case Arrows::Scroll: gm.ScreenArrowScroll(); break;
        case Arrows::ScrollLeftHidden:
            // The mode is set first and the tint last, so the transparent tint is what remains.
            // The table uses this where the camera returns to x 0, the left end (rows 1, 3 and 4).
            gm.ScreenArrowScroll();
            nav::ScreenArrow(4)->setTint({1, 1, 1, 0});
            break;
        case Arrows::ScrollRightHidden:
            // The same order for the right end: rows 9, 27 and 28, which put the camera at x 3738.
            gm.ScreenArrowScroll();
            nav::ScreenArrow(5)->setTint({1, 1, 1, 0});
            break;
    }

    // Row 13 alone asks for this, so stepping back from "Sheep's Mouth" also clears the text,
    // while the other rows do not touch it.
    if (row.clearsText) gm.TextPrint("", 0);
}

}  // namespace game::viewgraph

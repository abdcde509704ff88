/*
 * Predicts the views one step away from the current one, without moving anything itself.
 * ViewsAhead makes a single pass over the world's objects, finds the bottom arrow and collects a
 * prediction from each component that can take the player elsewhere. The way back goes into the
 * result first, taken from the arrow's own prediction or else from its row through WayBack, and
 * the collected moves follow in scene order, with Same filtering out duplicates. The predictions
 * repeat the arithmetic of the moves they stand for, so a change to how a move places things has
 * to be made here too.
 */
#include "game/navigation/ViewLookahead.h"

#include <algorithm>
#include <cmath>

#include "game/core/GameManager.h"
#include "game/navigation/CameraMove.h"
#include "game/navigation/CameraMoveTargetPos.h"
#include "game/navigation/CameraZoomBase.h"
#include "game/navigation/Navigation.h"
#include "game/navigation/ScreenArrow_Bottom.h"
#include "game/navigation/ViewGraph.h"

namespace game {

namespace {

using engine::LookaheadView;
using engine::Vec3;

// The way back of the current view: where the bottom arrow's plain step puts the background
// and the camera, and the restroomObjects it switches on.
void WayBack(engine::World& world, const GameManager& gm, const std::vector<engine::ObjRef>& restroomObjects,
             std::vector<LookaheadView>& out) {
    // A view without a row, such as the plain panorama, adds nothing to the result.
    const viewgraph::ViewStep* row = viewgraph::Find(gm.nowPosition);
    if (!row) return;
    LookaheadView v;
    engine::ObjRef bg = gm.backGround_Restroom;
    if (!bg.isNone() && world.Get(bg)) {
        switch (row->background.kind) {
            case viewgraph::Bg::Unchanged: break;
            case viewgraph::Bg::Reset: v.moves.push_back({bg, Vec3{0, 0, 0}, Vec3{1, 1, 1}}); break;
            case viewgraph::Bg::Set:
                // WithKept fills the coordinates written K from where the background stands now,
                // so no NaN reaches the prediction.
                v.moves.push_back({bg, viewgraph::WithKept(bg->localPosition(), row->background.position),
                                   viewgraph::WithKept(bg->localScale(), row->background.scale)});
                break;
        }
    }
    if (row->camera.set)
        if (engine::ObjRef cam = world.mainCamera(); world.Get(cam))
            v.camera = viewgraph::WithKept(cam->localPosition(), row->camera.position);
    if (row->scrollShadow.set && world.Get(gm.scrollShadow))
        v.moves.push_back({gm.scrollShadow, Vec3{row->scrollShadow.x, 0, 0}, std::nullopt});
    // Of the row's operations only Activate brings an object into view by switching it on; the
    // others are left out. The index test skips the default -1 of an empty entry and lists shorter
    // than the table expects.
    for (const viewgraph::ObjectOp& o : row->objects)
        if (o.op == viewgraph::Op::Activate && o.index >= 0 && o.index < int(restroomObjects.size()))
            v.shown.push_back(restroomObjects[size_t(o.index)]);
    // A row that moves neither camera, background nor shadow is dropped, even if it activates
    // objects.
    if (v.camera || !v.moves.empty()) out.push_back(std::move(v));
}

// Two predictions are the same when camera, moves and shown objects agree, with moves and objects
// compared in order. Coordinates may differ by less than 0.01, so 10 and 10.005 match.
bool Same(const LookaheadView& a, const LookaheadView& b) {
    auto near = [](const std::optional<Vec3>& x, const std::optional<Vec3>& y) {
        // Comparing has_value first makes two absent values equal and keeps y from being
        // dereferenced when only x is set.
        return x.has_value() == y.has_value() &&
               (!x || (std::fabs(x->x - y->x) < 0.01f && std::fabs(x->y - y->y) < 0.01f && std::fabs(x->z - y->z) < 0.01f));
    };
    if (!near(a.camera, b.camera) || a.moves.size() != b.moves.size() || a.shown != b.shown) return false;
    for (size_t i = 0; i < a.moves.size(); ++i)
        if (!(a.moves[i].object == b.moves[i].object) || !near(a.moves[i].position, b.moves[i].position) ||
            !near(a.moves[i].scale, b.moves[i].scale))
            return false;
    return true;
}

}  // namespace

// Without a main camera v.camera stays as it was, so the prediction says nothing about the camera.
void CameraAt(engine::World& world, LookaheadView& v, float x, float y) {
    if (engine::GameObject* cam = world.Get(world.mainCamera())) v.camera = Vec3{x, y, cam->localPosition().z};
}

void BackgroundAt(engine::World& world, const GameManager& gm, LookaheadView& v, float x, float y, float s) {
    if (engine::GameObject* bg = world.Get(gm.backGround_Restroom))
        v.moves.push_back({gm.backGround_Restroom, Vec3{x, y, bg->localPosition().z}, Vec3{s, s, 1}});
}

std::vector<LookaheadView> ViewsAhead(engine::World& world, const GameManager& gm) {
    std::vector<LookaheadView> out, moves;
    const std::vector<engine::ObjRef>* restroomObjects = nullptr;
    const ScreenArrow_Bottom* bottom = nullptr;
    engine::ObjRef cam = world.mainCamera();
    engine::GameObject* camera = world.Get(cam);
    for (engine::ObjRef r : world.AllObjects()) {
        engine::GameObject* o = world.Get(r);
        if (!o) continue;
        // The bottom arrow is looked for before the active test, so it is found even while its
        // object is switched off. This loop also has to finish before the next one, which uses
        // bottom to leave the arrow out of the ordinary moves.
        for (const auto& c : o->components())
            if (auto* b = dynamic_cast<const ScreenArrow_Bottom*>(c.get())) {
                restroomObjects = &b->restroomObjects;
                bottom = b;
            }
        if (!o->activeInHierarchy()) continue;
        for (const auto& c : o->components())
            if (auto* l = dynamic_cast<const LeadsToView*>(c.get()); l && c.get() != bottom)
                if (std::optional<LookaheadView> v = l->ViewAhead(world, gm)) moves.push_back(std::move(*v));
        // From here on only clickable objects count; the LeadsToView components above were asked
        // before this test because some of their moves are events.
        if (!o->areaEnabled()) continue;
        for (const auto& c : o->components()) {
            if (auto* z = dynamic_cast<const CameraZoomBase*>(c.get())) {
                if (!gm.IsView(z->nowPosition) || z->backGround.isNone() || !world.Get(z->backGround)) continue;
                const Vec3 p = z->backGround->localPosition(), s = z->backGround->localScale();
                LookaheadView v;
                // The hook runs first so that whatever moves it adds come before the zoom's own
                // background move.
                z->BeforeBackgroundAhead(world, gm, v);
                v.moves.push_back({z->backGround, Vec3{z->moveX, z->moveY, p.z}, Vec3{z->zoomX, z->zoomY, s.z}});
                v.shown = z->onObjects;
                moves.push_back(std::move(v));
            } else if (auto* m = dynamic_cast<const CameraMove*>(c.get())) {
                if (!gm.IsView(m->nowPosition) || !camera) continue;
                // whole screens from where the camera stands (the side arrows' slides snapped)
                const Vec3 p = camera->localPosition();
                LookaheadView v;
                // Only x is snapped to a whole screen. With the camera at 1.3 screen widths and
                // moveX 1, x rounds to 1 and the target is 2 widths; y is counted from the present
                // height.
                v.camera = Vec3{std::round(p.x / engine::kScreenWidth) * engine::kScreenWidth + float(m->moveX) * engine::kScreenWidth,
                                p.y + float(m->moveY) * engine::kScreenHeight, p.z};
                moves.push_back(std::move(v));
            } else if (auto* t = dynamic_cast<const CameraMoveTargetPos*>(c.get())) {
                if (!gm.IsView(t->nowPosition) || !camera) continue;
                LookaheadView v;
                v.camera = Vec3{t->targetX, t->targetY, camera->localPosition().z};
                if (engine::ObjRef bg = gm.backGround_Restroom; !bg.isNone() && world.Get(bg))
                    v.moves.push_back({bg, Vec3{0, 0, bg->localPosition().z}, Vec3{1, 1, 1}});
                moves.push_back(std::move(v));
            }
        }
    }
    // the way back first: the bottom arrow's event instead of its plain step where one is due
    if (bottom)
        if (std::optional<LookaheadView> v = bottom->ViewAhead(world, gm)) out.push_back(std::move(*v));
    // The plain row is used only when the arrow itself predicted nothing, so the result does not
    // hold both an event and the step it replaces.
    if (out.empty() && restroomObjects) WayBack(world, gm, *restroomObjects, out);
    // Each move is compared with everything already accepted, so of two equal moves the earlier in
    // scene order stays, and a move equal to the way back is dropped.
    for (LookaheadView& v : moves)
        if (std::none_of(out.begin(), out.end(), [&](const LookaheadView& o) { return Same(o, v); }))
            out.push_back(std::move(v));
    return out;
}

}  // namespace game

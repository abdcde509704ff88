#include "game/navigation/LookaheadCheck.h"

#include <cmath>
#include <cstdio>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace game {

namespace {

using engine::LookaheadView;
using engine::Vec3;

// a world unit (a screen is 3840 of them) and a thousandth of a scale
bool Near(Vec3 a, Vec3 b, float tolerance) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance;
}
bool SamePosition(Vec3 a, Vec3 b) { return Near(a, b, 1.0f); }
bool SameScale(Vec3 a, Vec3 b) { return Near(a, b, 0.001f); }

std::string Quoted(const std::optional<std::string>& v) { return v ? "\"" + *v + "\"" : std::string("null"); }

std::string Fmt(Vec3 p) {
    char b[64];
    std::snprintf(b, sizeof b, "(%.0f, %.0f)", p.x, p.y);
    return b;
}

std::string Named(engine::World& w, engine::ObjRef r) {
    engine::GameObject* o = w.Get(r);
    if (!o) return "(gone)";
    std::string s = o->path(), kinds;
    for (const auto& c : o->components()) kinds += (kinds.empty() ? "" : ", ") + c->className();
    return kinds.empty() ? s : s + " (" + kinds + ")";
}

}  // namespace

std::vector<LookaheadCheck::Place> LookaheadCheck::Snapshot(engine::World& w) const {
    std::vector<Place> out;
    // what the game makes as it goes (a click's ripple) is no view's
    for (engine::ObjRef r : w.Roots())
        if (engine::GameObject* o = w.Get(r); o && o->name().find("(Clone)") == std::string::npos)
            out.push_back({r, o->localPosition(), o->localScale()});
    return out;
}

const LookaheadCheck::Place* LookaheadCheck::Find(const std::vector<Place>& places, engine::ObjRef r) {
    for (const Place& p : places)
        if (p.object == r) return &p;
    return nullptr;
}

Vec3 LookaheadCheck::CameraShift(engine::World& w, const std::vector<Place>& before, const std::vector<Place>& now) const {
    const Place *b = Find(before, w.mainCamera()), *n = Find(now, w.mainCamera());
    return b && n ? n->position - b->position : Vec3{};
}

bool LookaheadCheck::Moved(engine::World& w, const Place& b, const Place& n, Vec3 cameraShift) const {
    if (SamePosition(n.position, b.position) && SameScale(n.scale, b.scale)) return false;
    // a shadow that went with the camera stands where it stood on screen: the same pixels
    if (b.object != w.mainCamera() && SamePosition(n.position, b.position + cameraShift) && SameScale(n.scale, b.scale))
        return false;
    return true;
}

bool LookaheadCheck::Matches(engine::World& w, const LookaheadView& v, const std::vector<Place>& before,
                             const std::vector<Place>& now, bool panning) const {
    const engine::ObjRef cam = w.mainCamera();
    const Vec3 shift = CameraShift(w, before, now);
    const Place* camNow = Find(now, cam);
    for (const Place& b : before) {
        const Place* found = Find(now, b.object);
        if (!found) continue;
        Place n = *found;
        // the player pans the panorama on: where along it the camera is is the player's, and
        // so is the scroll shadow the pan keeps under it
        if (panning && b.object == cam) n.position.x = v.camera ? v.camera->x : b.position.x;
        if (panning && b.object != cam && camNow && std::fabs(n.position.x - camNow->position.x) <= 1.0f &&
            SamePosition({b.position.x, n.position.y, n.position.z}, b.position) && SameScale(n.scale, b.scale))
            continue;
        const Place* o = &n;
        std::optional<Vec3> position, scale;
        if (b.object == cam) position = v.camera;
        for (const LookaheadView::Move& m : v.moves)
            if (m.object == b.object) {
                position = m.position ? m.position : position;
                scale = m.scale ? m.scale : scale;
            }
        if (!position && !scale) {
            if (Moved(w, b, *o, shift)) return false;
        } else if (!SamePosition(o->position, position.value_or(b.position)) ||
                   !SameScale(o->scale, scale.value_or(b.scale))) {
            return false;
        }
    }
    // moved objects below the roots, as they stand
    for (const LookaheadView::Move& m : v.moves) {
        if (Find(before, m.object)) continue;
        engine::GameObject* o = w.Get(m.object);
        if (!o) return false;
        if (m.position && !SamePosition(o->localPosition(), *m.position)) return false;
        if (m.scale && !SameScale(o->localScale(), *m.scale)) return false;
    }
    for (engine::ObjRef s : v.shown) {
        engine::GameObject* o = w.Get(s);
        if (!o || !o->activeSelf()) return false;
    }
    return true;
}

void LookaheadCheck::Conclude(engine::World& w, const std::vector<Place>& now, bool settled) {
    Pending& p = *pending_;
    const std::string change = p.from + " -> " + p.to;
    for (size_t i = 0; i < p.predicted.size(); ++i)
        if (Matches(w, p.predicted[i], p.before, now, p.panning)) {
            engine::Log("lookahead: predicted " + change + " (way " + std::to_string(i + 1) + " of " +
                        std::to_string(p.predicted.size()) + ")");
            pending_.reset();
            return;
        }
    if (!settled) return;  // the move may still come
    if (Matches(w, LookaheadView{}, p.before, now, p.panning)) {
        engine::Log("lookahead: in place " + change);
        pending_.reset();
        return;
    }
    std::string moved;
    const Vec3 shift = CameraShift(w, p.before, now);
    for (const Place& b : p.before) {
        const Place* n = Find(now, b.object);
        engine::GameObject* o = w.Get(b.object);
        if (!n || !o || !Moved(w, b, *n, shift)) continue;
        moved += (moved.empty() ? "" : ", ") + o->path() + " at " + Fmt(n->position);
        if (!SameScale(n->scale, b.scale)) moved += " scale " + std::to_string(n->scale.x);
    }
    engine::Log("lookahead: missed " + change + " by " + p.way + ": " + moved + "; " +
                std::to_string(p.predicted.size()) + " views were predicted");
    pending_.reset();
}

void LookaheadCheck::Frame(engine::World& w, const std::optional<std::string>& view) {
    // a press or a held arrow key after the change ends the wait for its move (the player does
    // something else now: a click, a pan): the change is judged on how things stood before it
    auto& in = w.input();
    const bool keys = in.GetAxisRaw("Horizontal") != 0 || in.GetAxisRaw("Vertical") != 0;
    const bool acts = in.GetButtonDown() || keys;
    // a change made this frame may already have moved things: the one before is judged on how
    // they stood in the last frame
    if (pending_ && *view_ != view) Conclude(w, last_, true);
    const std::vector<Place> now = Snapshot(w);
    if (pending_ && acts && w.frame() > pending_->frame) Conclude(w, last_, true);
    if (pending_) Conclude(w, now, w.time() - pending_->since >= kSettle);
    if (engine::ObjRef r = w.pressed(); !r.isNone()) pressed_ = Named(w, r);
    else if (in.GetButtonDown() && !w.hovered().isNone()) pressed_ = Named(w, w.hovered());
    if (view_ && *view_ != view) {
        pending_ = Pending{Quoted(*view_), Quoted(view),
                           pressed_.empty() ? std::string("no click since the view before") : pressed_,
                           w.lookahead(), last_, w.time(), w.frame(), !view && (keys || in.GetButton())};
        pressed_.clear();
        Conclude(w, now, false);
    }
    view_ = view;
    last_ = now;
}

}  // namespace game

// Click areas and casts: the shapes of click areas in the world, the hit test of a point, the
// ray and line casts, and the click areas a click could reach now.
#include "engine/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The four corners of a box area in world units (m: the object's world matrix).
void WorldBox(const GameObject& o, const Mat4& m, Vec2 (&pts)[4]) {
    const ClickArea& a = *o.area;
    float hx = a.size.x / 2, hy = a.size.y / 2;
    Vec2 loc[4] = {{a.offset.x - hx, a.offset.y - hy}, {a.offset.x + hx, a.offset.y - hy},
                   {a.offset.x + hx, a.offset.y + hy}, {a.offset.x - hx, a.offset.y + hy}};
    for (int i = 0; i < 4; ++i) pts[i] = m.Point({loc[i].x, loc[i].y, 0}).xy();
}
void WorldBox(const GameObject& o, Vec2 (&pts)[4]) { WorldBox(o, o.worldMatrix(), pts); }

std::vector<Vec2> WorldPolygon(const GameObject& o) {
    const ClickArea& a = *o.area;
    if (a.shape == AreaShape::Box) {
        Vec2 box[4];
        WorldBox(o, box);
        return {box[0], box[1], box[2], box[3]};
    }
    Mat4 m = o.worldMatrix();
    std::vector<Vec2> pts;
    pts.reserve(a.points.size());
    for (auto& p : a.points) pts.push_back(m.Point({p.x, p.y, 0}).xy());
    return pts;
}

void WorldCircle(const GameObject& o, const Mat4& m, Vec2& c, float& r) {
    c = m.Point({o.area->offset.x, o.area->offset.y, 0}).xy();
    float sx = Length(Vec2{m.m[0], m.m[1]}), sy = Length(Vec2{m.m[4], m.m[5]});
    r = o.area->radius * std::max(sx, sy);
}
void WorldCircle(const GameObject& o, Vec2& c, float& r) { WorldCircle(o, o.worldMatrix(), c, r); }

// How far the area reaches: a local point d from a reference point lands at most |d.x| |first
// column| + |d.y| |second column| from that point's image, so beyond the farthest such reach
// (and a little slack for rounding) nothing of the area is. ref: that image in world units.
void Reach(const ClickArea& a, const Mat4& m, Vec2& ref, float& lim) {
    const float sx = Length(Vec2{m.m[0], m.m[1]}), sy = Length(Vec2{m.m[4], m.m[5]});
    Vec2 local = a.offset;
    float reach = 0;
    if (a.shape == AreaShape::Circle) {
        reach = a.radius * std::max(sx, sy);
    } else if (a.shape == AreaShape::Box) {
        reach = sx * std::fabs(a.size.x) * 0.5f + sy * std::fabs(a.size.y) * 0.5f;
    } else {
        local = {};  // polygon points are the object's own local points
        for (const Vec2& q : a.points) reach = std::max(reach, sx * std::fabs(q.x) + sy * std::fabs(q.y));
    }
    ref = m.Point({local.x, local.y, 0}).xy();
    lim = reach * 1.001f + 0.01f;
}

// Whether p lies near enough to the area to be in it (never false for a point inside; one
// point and two lengths instead of the whole shape).
bool WithinReach(const ClickArea& a, const Mat4& m, Vec2 p) {
    Vec2 ref;
    float lim;
    Reach(a, m, ref, lim);
    const Vec2 d = p - ref;
    return d.x * d.x + d.y * d.y <= lim * lim;
}

// A box that holds every point WithinReach lets through: the reach round its reference point,
// widened by far more than the rounding of that test and of this sum (a few parts in ten
// million of the numbers involved). Not finite when the matrix or the shape is not.
void ReachBox(const ClickArea& a, const Mat4& m, Vec2& lo, Vec2& hi) {
    Vec2 ref;
    float lim;
    Reach(a, m, ref, lim);
    const float l = lim * 1.001f + 1.0f + (std::fabs(ref.x) + std::fabs(ref.y)) * 1e-6f;
    lo = {ref.x - l, ref.y - l};
    hi = {ref.x + l, ref.y + l};
}

bool PointInPolygon(const Vec2* poly, size_t n, Vec2 p) {
    bool in = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2 &a = poly[i], &b = poly[j];
        if ((a.y > p.y) != (b.y > p.y)) {
            float x = (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x;
            if (p.x < x) in = !in;
        }
    }
    return in;
}

// fraction along a->b where it first crosses segment c->d, or -1
float SegSeg(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    Vec2 r = b - a, s = d - c;
    float den = Cross(r, s);
    if (std::fabs(den) < 1e-12f) return -1;
    float t = Cross(c - a, s) / den;
    float u = Cross(c - a, r) / den;
    if (t >= 0 && t <= 1 && u >= 0 && u <= 1) return t;
    return -1;
}
}  // namespace

bool World::insideClip(const GameObject& o, Vec2 p) const {
    const float hw = o.clip->x * 0.5f, hh = o.clip->y * 0.5f;
    Mat4 m = o.worldMatrix();
    const Vec2 c[4] = {m.Point({-hw, -hh, 0}).xy(), m.Point({hw, -hh, 0}).xy(), m.Point({hw, hh, 0}).xy(),
                       m.Point({-hw, hh, 0}).xy()};
    return PointInPolygon(c, 4, p);
}

bool World::areaContains(const GameObject& o, Vec2 p) const {
    const Mat4 m = o.worldMatrix();
    if (!WithinReach(*o.area, m, p)) return false;  // most areas, every frame: far from the pointer
    if (o.area->shape == AreaShape::Circle) {
        Vec2 c;
        float r;
        WorldCircle(o, m, c, r);
        return Length(p - c) <= r;
    }
    if (o.area->shape == AreaShape::Box) {
        Vec2 box[4];
        WorldBox(o, m, box);
        return PointInPolygon(box, 4, p);
    }
    // a polygon: each corner in world units as it is reached, the same test without a list
    const auto& pts = o.area->points;
    if (pts.size() < 3) return false;
    bool in = false;
    Vec2 b = m.Point({pts.back().x, pts.back().y, 0}).xy();
    for (const Vec2& q : pts) {
        const Vec2 a = m.Point({q.x, q.y, 0}).xy();
        if ((a.y > p.y) != (b.y > p.y)) {
            float x = (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x;
            if (p.x < x) in = !in;
        }
        b = a;
    }
    return in;
}

bool World::segmentHits(const GameObject& o, Vec2 a, Vec2 b, float& frac) const {
    if (areaContains(o, a)) {
        frac = 0;
        return true;
    }
    if (o.area->shape == AreaShape::Circle) {
        Vec2 c;
        float r;
        WorldCircle(o, c, r);
        Vec2 d = b - a, f = a - c;
        float A = Dot(d, d), B = 2 * Dot(f, d), C = Dot(f, f) - r * r;
        float disc = B * B - 4 * A * C;
        if (A <= 0 || disc < 0) return false;
        float t = (-B - std::sqrt(disc)) / (2 * A);
        if (t < 0 || t > 1) return false;
        frac = t;
        return true;
    }
    const auto& poly = WorldPolygon(o);
    float best = 2;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        float t = SegSeg(a, b, poly[j], poly[i]);
        if (t >= 0 && t < best) best = t;
    }
    if (best > 1) return false;
    frac = best;
    return true;
}

ObjRef World::HitTestEveryArea(Vec2 p, uint32_t mask) const {
    ObjRef best;
    float bestZ = 0;
    int bestOrder = 0;
    // depth first in scene order, past an object that is off and everything under it (none of
    // it is active in the hierarchy): the same objects in the same order as AllObjects() with
    // the activeInHierarchy() test, without the list and the walks up to the root
    auto visit = [&](auto&& self, ObjRef r) -> void {
        GameObject* o = Get(r);
        if (!o || !o->activeSelf_ || o->dead_ || o->isStandIn()) return;
        if (o->clip && !insideClip(*o, p)) return;  // nothing under it is clickable outside its box
        if (o->area && o->area->enabled && (mask & (1u << (o->layer & 31))) && areaContains(*o, p)) {
            float z = o->position().z;
            int order = o->sprite ? o->sprite->order : 0;
            if (best.isNone() || z < bestZ || (z == bestZ && order >= bestOrder)) {
                best = r;
                bestZ = z;
                bestOrder = order;
            }
        }
        for (const ObjRef& c : o->children_) self(self, c);
    };
    for (const ObjRef& r : roots_) visit(visit, r);
    return best;
}

// --- the index of click areas ---

void World::noteAreaChanged(GameObject& o) {
    if (o.dead_ || o.isStandIn()) return;
    if (!o.area) {
        dropAreaEntry(o);
        return;
    }
    if (o.areaEntry_ < 0) {
        uint32_t id;
        if (!freeAreaEntries_.empty()) {
            id = freeAreaEntries_.back();
            freeAreaEntries_.pop_back();
        } else {
            id = uint32_t(areaEntries_.size());
            areaEntries_.emplace_back();
        }
        areaEntries_[id] = {o.ref(), false};
        o.areaEntry_ = int32_t(id);
    }
    AreaEntry& e = areaEntries_[uint32_t(o.areaEntry_)];
    if (!e.dirty) {
        e.dirty = true;
        dirtyAreas_.push_back(uint32_t(o.areaEntry_));
    }
}

void World::dropAreaEntry(GameObject& o) {
    if (o.areaEntry_ < 0) return;
    const uint32_t id = uint32_t(o.areaEntry_);
    areaGrid_.remove(id);
    if (areaEntries_[id].moving) std::erase(movingAreas_, id);
    areaEntries_[id] = {};  // a wait in dirtyAreas_ finds no object and passes
    freeAreaEntries_.push_back(id);
    o.areaEntry_ = -1;
}

void World::noteMoved(GameObject& o) {
    // the area of an object with nothing under it, moving already, is asked as it is by the
    // next hit test: it only stays moving (and the object is not noted, so that whatever is
    // put under it later in this round is noted for itself)
    if (o.areaEntry_ >= 0 && o.children_.empty()) {
        AreaEntry& e = areaEntries_[uint32_t(o.areaEntry_)];
        if (e.moving) {
            e.changedAt = int64_t(frame_);
            return;
        }
    }
    o.notedIn_ = GameObject::noteRound_;
    moved_.push_back(o.ref());
}

// Every area at or under o has to be placed again.
void World::markAreasUnder(GameObject& o) const {
    if (o.areaEntry_ >= 0) {
        AreaEntry& e = areaEntries_[uint32_t(o.areaEntry_)];
        if (e.moving) {
            e.changedAt = int64_t(frame_);  // still moving: asked by every hit test as it is
        } else if (!e.dirty) {
            e.dirty = true;
            dirtyAreas_.push_back(uint32_t(o.areaEntry_));
        }
    }
    for (const ObjRef& c : o.children_)
        if (GameObject* co = Get(c)) markAreasUnder(*co);
}

void World::refreshAreaIndex() const {
    if (!moved_.empty()) {
        // an object under another one that moved is placed again with it
        for (const ObjRef& r : moved_) {
            GameObject* o = Get(r);
            if (!o) continue;
            bool under = false;
            for (GameObject* a = Get(o->parent_); a && !under; a = Get(a->parent_))
                under = a->notedIn_ == GameObject::noteRound_;
            if (!under) markAreasUnder(*o);
        }
        moved_.clear();
        ++GameObject::noteRound_;  // one round for every world: a world's object noted in a round
                                   // another world ended is noted again (and looked at twice)
    }
    // An area that changes in two frames running is moving: it leaves the grid for the list
    // of moving areas, which every hit test asks (placing it anew each frame would cost more
    // than asking it); one that has kept still for a whole frame goes back into the grid.
    const int64_t now = int64_t(frame_);
    for (uint32_t id : dirtyAreas_) {
        AreaEntry& e = areaEntries_[id];
        if (!e.dirty) continue;  // dropped, or listed twice
        e.dirty = false;
        const bool moving = e.moving || e.changedAt + 1 >= now;
        e.changedAt = now;
        if (moving) {
            if (!e.moving) {
                areaGrid_.remove(id);
                e.moving = true;
                movingAreas_.push_back(id);
            }
            continue;
        }
        const GameObject* o = Get(e.object);
        if (!o || !o->area) continue;
        Vec2 lo, hi;
        ReachBox(*o->area, o->worldMatrix(), lo, hi);
        areaGrid_.place(id, lo, hi);
    }
    dirtyAreas_.clear();
    for (size_t i = 0; i < movingAreas_.size();) {
        const uint32_t id = movingAreas_[i];
        AreaEntry& e = areaEntries_[id];
        if (e.changedAt + 1 >= now) {
            ++i;
            continue;
        }
        e.moving = false;
        movingAreas_[i] = movingAreas_.back();
        movingAreas_.pop_back();
        if (const GameObject* o = Get(e.object); o && o->area) {
            Vec2 lo, hi;
            ReachBox(*o->area, o->worldMatrix(), lo, hi);
            areaGrid_.place(id, lo, hi);
        }
    }
}

// Whether a click at p reaches o's area: the area is on, of a layer in the mask, and holds p,
// o and everything above it are active, and p lies inside the clip box of each that has one.
bool World::clickableAt(const GameObject& o, Vec2 p, uint32_t mask) const {
    if (!o.area || !o.area->enabled || !(mask & (1u << (o.layer & 31)))) return false;
    if (!areaContains(o, p)) return false;  // first: most moving areas are far from the point
    for (const GameObject* a = &o; a; a = Get(a->parent_))
        if (!a->activeSelf_ || (a->clip && !insideClip(*a, p))) return false;
    return true;
}

// a before b in scene order (depth first, parents before their children, AllObjects()'s order)
bool World::sceneOrderBefore(const GameObject& a, const GameObject& b) const {
    auto chain = [this](const GameObject& o, std::vector<const GameObject*>& out) {
        out.clear();
        for (const GameObject* x = &o; x; x = Get(x->parent_)) out.push_back(x);
        std::reverse(out.begin(), out.end());
    };
    chain(a, orderA_);
    chain(b, orderB_);
    size_t i = 0;
    while (i < orderA_.size() && i < orderB_.size() && orderA_[i] == orderB_[i]) ++i;
    if (i == orderA_.size() || i == orderB_.size()) return orderA_.size() < orderB_.size();  // one holds the other
    const std::vector<ObjRef>& siblings = i == 0 ? roots_ : orderA_[i - 1]->children_;
    for (const ObjRef& s : siblings) {
        if (s == orderA_[i]->self_) return true;
        if (s == orderB_[i]->self_) return false;
    }
    return false;
}

ObjRef World::HitTest(Vec2 p, uint32_t mask) const {
    refreshAreaIndex();
    hitCandidates_.clear();
    auto ask = [&](uint32_t id) {
        const GameObject* o = Get(areaEntries_[id].object);
        if (o && clickableAt(*o, p, mask)) hitCandidates_.push_back(o);
    };
    areaGrid_.forEachAt(p, ask);
    for (uint32_t id : movingAreas_) ask(id);
    if (hitCandidates_.empty()) return {};
    // The walk over every object keeps, in scene order, each area whose (-z, order) is at
    // least the kept one's: the largest, and of those the last in scene order. Comparisons
    // with a z that is not a number hold in no order: then the walk itself, over the
    // candidates in scene order.
    bool nan = false;
    for (const GameObject* o : hitCandidates_) nan |= std::isnan(o->position().z);
    if (nan) {
        std::sort(hitCandidates_.begin(), hitCandidates_.end(),
                  [this](const GameObject* a, const GameObject* b) { return sceneOrderBefore(*a, *b); });
        const GameObject* best = nullptr;
        float bestZ = 0;
        int bestOrder = 0;
        for (const GameObject* o : hitCandidates_) {
            float z = o->position().z;
            int order = o->sprite ? o->sprite->order : 0;
            if (!best || z < bestZ || (z == bestZ && order >= bestOrder)) {
                best = o;
                bestZ = z;
                bestOrder = order;
            }
        }
        return best->ref();
    }
    const GameObject* best = nullptr;
    float bestZ = 0;
    int bestOrder = 0;
    for (const GameObject* o : hitCandidates_) {
        const float z = o->position().z;
        const int order = o->sprite ? o->sprite->order : 0;
        const bool better = !best || z < bestZ || (z == bestZ && order > bestOrder) ||
                            (z == bestZ && order == bestOrder && sceneOrderBefore(*best, *o));
        if (better) {
            best = o;
            bestZ = z;
            bestOrder = order;
        }
    }
    return best->ref();
}

std::vector<ClickSpot> World::ClickableSpots(float maxScreenShare) const {
    std::vector<ClickSpot> out;
    GameObject* cam = Get(mainCamera());
    const Vec2 c = cam ? cam->position().xy() : Vec2{};
    const float halfW = kScreenWidth / 2, halfH = kScreenHeight / 2;
    for (auto& r : AllObjects()) {
        GameObject* o = Get(r);
        if (!o->area || !o->area->enabled || !o->activeInHierarchy()) continue;
        Vec2 centre, lo, hi;
        if (o->area->shape == AreaShape::Circle) {
            float rad;
            WorldCircle(*o, centre, rad);
            lo = centre - Vec2{rad, rad};
            hi = centre + Vec2{rad, rad};
        } else {
            const auto& poly = WorldPolygon(*o);
            if (poly.empty()) continue;
            lo = hi = poly[0];
            for (auto& p : poly) {
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            }
            const Vec2 first = poly[0];
            centre = (lo + hi) * 0.5f;
            // a bent polygon may not hold the middle of its bounds: then its first corner's
            // neighbourhood stands for it
            if (!areaContains(*o, centre)) centre = first + (centre - first) * 0.1f;
        }
        // only what the camera shows, and nothing that covers most of the screen (covers,
        // veils, catchers of stray clicks)
        if (std::fabs(centre.x - c.x) > halfW || std::fabs(centre.y - c.y) > halfH) continue;
        if ((hi.x - lo.x) > maxScreenShare * kScreenWidth && (hi.y - lo.y) > maxScreenShare * kScreenHeight) continue;
        // and only where a click would reach it
        if (!(HitTest(centre) == r)) continue;
        out.push_back({r, centre});
    }
    return out;
}

RayHit World::Raycast(Vec2 origin, Vec2 dir, float distance, uint32_t mask) const {
    float len = Length(dir);
    if (len <= 1e-12f || distance <= 0) {
        RayHit h;
        h.object = HitTest(origin, mask);
        h.point = origin;
        return h;
    }
    return Linecast(origin, origin + dir * (distance / len), mask);
}

RayHit World::Linecast(Vec2 a, Vec2 b, uint32_t mask) const {
    RayHit best;
    float bestFrac = 2;
    for (auto& r : AllObjects()) {
        GameObject* o = Get(r);
        if (!o->area || !o->area->enabled || !o->activeInHierarchy()) continue;
        if (!(mask & (1u << (o->layer & 31)))) continue;
        float f;
        if (segmentHits(*o, a, b, f) && f < bestFrac) {
            bestFrac = f;
            best.object = r;
            best.fraction = f;
            best.point = a + (b - a) * f;
        }
    }
    return best;
}

}  // namespace engine

// The pointer's hit test asks only the click areas the world's index places at the point; the
// walk over every object (HitTestEveryArea) is what it must answer exactly. A stale index, one
// that still places an area where it was before a change, is the fault these tests look for:
// each change between two hit tests must be seen by the second.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <sstream>

#include "engine/AreaGrid.h"
#include "engine/World.h"

using namespace engine;

namespace {

std::string Name(const World& w, ObjRef r) {
    const GameObject* o = w.Get(r);
    return o ? o->path() : "(nothing)";
}

// A random world of nested, turned, scaled, switched and clipped click areas of every shape,
// changed at random between hit tests at random points (most of them near an object).
class RandomWorld {
public:
    explicit RandomWorld(uint32_t seed) : rng_(seed) {
        for (int i = 0; i < 50; ++i) Create();
    }

    void Create() {
        ObjRef parent;
        auto all = w.AllObjects();
        if (!all.empty() && Chance(0.7)) parent = all[Int(0, int(all.size()) - 1)];
        ObjRef r = w.CreateObject("o" + std::to_string(next_++), parent);
        GameObject* o = w.Get(r);
        Place(*o);
        if (Chance(0.75)) o->setArea(Area());
        if (Chance(0.6)) o->sprite = Sprite{"", {}, Int(0, 2)};
        o->layer = Int(0, 3);
        if (Chance(0.08)) o->clip = Vec2{Real(100, 900), Real(100, 900)};
        if (Chance(0.12)) o->SetActive(false);
    }

    // One change of any kind the game makes.
    void Change() {
        auto all = w.AllObjects();
        if (all.empty()) {
            Create();
            return;
        }
        GameObject* o = w.Get(all[Int(0, int(all.size()) - 1)]);
        switch (Int(0, 16)) {
        case 0: o->setLocalPosition({Real(-1500, 1500), Real(-1500, 1500), Z()}); break;
        case 1: o->setPosition({Real(-1500, 1500), Real(-1500, 1500), Z()}); break;
        case 2: o->Translate({Real(-60, 60), Real(-60, 60), 0}); break;  // often within the same cells
        case 3: o->setLocalEulerAngles({0, 0, Real(0, 360)}); break;
        case 4: o->RotateZ(Real(-90, 90)); break;
        case 5: o->setLocalScale({Real(-2, 2), Real(0.2f, 2), 1}); break;
        case 6: Reparent(*o, all); break;
        case 7: o->SetActive(!o->activeSelf()); break;
        case 8: o->setAreaEnabled(!o->areaEnabled()); break;
        case 9: o->setArea(Chance(0.2) ? std::nullopt : std::optional<ClickArea>(Area())); break;
        case 10: o->layer = Int(0, 3); break;
        case 11:
            if (o->sprite) o->sprite->order = Int(0, 2);
            else o->sprite = Sprite{"", {}, Int(0, 2)};
            break;
        case 12: o->clip = Chance(0.5) ? std::nullopt : std::optional<Vec2>(Vec2{Real(100, 900), Real(100, 900)}); break;
        case 13: w.Destroy(o->ref()); break;
        case 14: w.Instantiate(o->ref(), Vec3{Real(-1500, 1500), Real(-1500, 1500), Z()}); break;
        case 15: Create(); break;
        case 16: w.Step(0); break;  // destroyed objects' places are given to new ones after a frame
        }
    }

    // A point where areas are: near an area's centre, or anywhere.
    Vec2 Point() {
        std::vector<const GameObject*> areas;
        for (ObjRef r : w.AllObjects())
            if (w.Get(r)->area) areas.push_back(w.Get(r));
        if (!areas.empty() && Chance(0.8)) {
            const GameObject& o = *areas[Int(0, int(areas.size()) - 1)];
            const Vec3 c = o.worldMatrix().Point({o.area->offset.x, o.area->offset.y, 0});
            return {c.x + Real(-100, 100), c.y + Real(-100, 100)};
        }
        return {Real(-2500, 2500), Real(-2500, 2500)};
    }
    uint32_t Mask() { return Chance(0.8) ? 0xFFFFFFFFu : uint32_t(Int(0, 15)); }
    int Int(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }

    World w;

private:
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    float Real(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }
    float Z() { return std::array<float, 5>{0, 0, 0, -1, 5}[Int(0, 4)]; }  // ties are common

    void Place(GameObject& o) {
        o.setLocalPosition({Real(-800, 800), Real(-800, 800), Z()});
        if (Chance(0.5)) o.setLocalEulerAngles({0, 0, Real(0, 360)});
        if (Chance(0.05)) o.setLocalEulerAngles({0, 180, Real(0, 360)});  // turned over
        if (Chance(0.3)) o.setLocalScale({Real(0.3f, 2.5f) * (Chance(0.2) ? -1 : 1), Real(0.3f, 2.5f), 1});
    }
    ClickArea Area() {
        ClickArea a;
        switch (Int(0, 2)) {
        case 0: a = ClickArea::Box(Real(20, 500), Real(20, 500), {Real(-100, 100), Real(-100, 100)}); break;
        case 1: a = ClickArea::Circle(Real(10, 250), {Real(-100, 100), Real(-100, 100)}); break;
        default:
            a.shape = AreaShape::Polygon;
            for (int i = Int(3, 7); i > 0; --i) a.points.push_back({Real(-300, 300), Real(-300, 300)});
        }
        a.enabled = Chance(0.85);
        return a;
    }
    void Reparent(GameObject& o, const std::vector<ObjRef>& all) {
        ObjRef to;
        if (Chance(0.8)) to = all[Int(0, int(all.size()) - 1)];
        for (const GameObject* p = w.Get(to); p; p = w.Get(p->parent()))
            if (p == &o) return;  // not under itself
        o.SetParent(to, Chance(0.5));
    }

    std::mt19937 rng_;
    int next_ = 0;
};

}  // namespace

TEST(HitIndex, AnswersAsTheWalkOverEveryObjectWhileTheWorldChanges) {
    int hits = 0, asked = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        RandomWorld rw(seed);
        for (int round = 0; round < 150; ++round) {
            for (int k = rw.Int(1, 3); k > 0; --k) rw.Change();
            for (int q = 0; q < 8; ++q) {
                const Vec2 p = rw.Point();
                const uint32_t mask = rw.Mask();
                const ObjRef fast = rw.w.HitTest(p, mask), walk = rw.w.HitTestEveryArea(p, mask);
                ++asked;
                hits += !walk.isNone();
                ASSERT_EQ(fast, walk) << "seed " << seed << ", round " << round << ", at (" << p.x << ", " << p.y
                                      << ") mask " << mask << ": the index found " << Name(rw.w, fast)
                                      << ", the walk " << Name(rw.w, walk);
            }
            // frames pass: an area changed in two frames running is asked as a moving one,
            // one that kept still for a frame goes back into the grid
            for (int k = rw.Int(0, 2); k > 0; --k) rw.w.Step(1.0f / 60);
        }
    }
    // the worlds are dense enough that the answers are mostly objects, not only "nothing"
    EXPECT_GT(hits, asked / 5) << hits << " of " << asked;
}

// Each change moves an area away from where the index last placed it (or brings one where it
// was not): the hit test right after it must see the area at its new place only.
TEST(HitIndex, SeesEachChangeMadeSinceTheLastHitTest) {
    struct Case {
        const char* what;
        std::function<void(World&, ObjRef top, ObjRef area)> change;
        Vec2 now;      // where the area is after the change
        Vec2 before;   // where it was (nothing there now); NaN: not asked
    };
    const float nan = NAN;
    const Case cases[] = {
        {"its own place", [](World& w, ObjRef, ObjRef a) { w.Get(a)->setLocalPosition({900, 0, 0}); }, {900, 0}, {0, 0}},
        {"the place of an object above it", [](World& w, ObjRef t, ObjRef) { w.Get(t)->setLocalPosition({0, 1300, 0}); },
         {0, 1300}, {0, 0}},
        {"the turn of an object above it, off its centre",
         [](World& w, ObjRef t, ObjRef a) {
             w.Get(a)->setLocalPosition({700, 0, 0});
             w.HitTest({700, 0});
             w.Get(t)->setLocalEulerAngles({0, 0, 90});
         },
         {0, 700}, {700, 0}},
        {"the scale of an object above it", [](World& w, ObjRef t, ObjRef) { w.Get(t)->setLocalScale({8, 8, 1}); },
         {390, 0}, {nan, nan}},
        {"a new parent elsewhere",
         [](World& w, ObjRef, ObjRef a) {
             ObjRef far = w.CreateObject("far");
             w.Get(far)->setLocalPosition({-2000, -2000, 0});
             w.Get(a)->SetParent(far);
         },
         {-2000, -2000}, {0, 0}},
        {"a larger shape", [](World& w, ObjRef, ObjRef a) { w.Get(a)->setArea(ClickArea::Box(3000, 60)); }, {1400, 0},
         {nan, nan}},
        {"a shape of another kind, offset",
         [](World& w, ObjRef, ObjRef a) { w.Get(a)->setArea(ClickArea::Circle(40, {600, 600})); }, {600, 600}, {0, 0}},
        {"no shape any more", [](World& w, ObjRef, ObjRef a) { w.Get(a)->setArea(std::nullopt); }, {nan, nan}, {0, 0}},
        {"a copy placed elsewhere", [](World& w, ObjRef t, ObjRef) { w.Instantiate(t, Vec3{1500, 1500, 0}); },
         {1500, 1500}, {nan, nan}},
        {"destroyed, and its slot given to an area elsewhere",
         [](World& w, ObjRef t, ObjRef) {
             w.Destroy(t);
             w.Step(0);
             ObjRef n = w.CreateObject("new");
             w.Get(n)->setLocalPosition({-700, 300, 0});
             w.Get(n)->setArea(ClickArea::Box(50, 50));
         },
         {-700, 300}, {0, 0}},
        {"far beyond the grid", [](World& w, ObjRef, ObjRef a) { w.Get(a)->setLocalPosition({2e8f, -2e8f, 0}); },
         {2e8f, -2e8f}, {0, 0}},
        {"wider than the grid takes",
         [](World& w, ObjRef, ObjRef a) { w.Get(a)->setArea(ClickArea::Box(1e6f, 1e6f)); }, {-4e5f, 3e5f}, {nan, nan}},
    };
    for (const Case& c : cases) {
        World w;
        ObjRef top = w.CreateObject("top");
        ObjRef mid = w.CreateObject("mid", top);
        ObjRef area = w.CreateObject("area", mid);
        w.Get(area)->setArea(ClickArea::Box(100, 100));
        ASSERT_EQ(w.HitTest({0, 0}), area) << c.what;  // the index has placed it
        c.change(w, top, area);
        const auto expectAt = [&](Vec2 p, bool hit) {
            if (std::isnan(p.x)) return;
            const ObjRef got = w.HitTest(p);
            EXPECT_EQ(got, w.HitTestEveryArea(p)) << c.what << " at (" << p.x << ", " << p.y << ")";
            EXPECT_EQ(!got.isNone(), hit) << c.what << " at (" << p.x << ", " << p.y << "): " << Name(w, got);
        };
        expectAt(c.now, true);
        expectAt(c.before, false);
    }
}

// Areas whose z is not a number compare in no order: the walk keeps whichever it met first
// and the index gives the same answer.
TEST(HitIndex, AnAreaWithoutADepthIsChosenAsTheWalkChoosesIt) {
    World w;
    ObjRef a = w.CreateObject("a"), b = w.CreateObject("b"), c = w.CreateObject("c");
    for (ObjRef r : {a, b, c}) w.Get(r)->setArea(ClickArea::Box(100, 100));
    w.Get(b)->setLocalPosition({0, 0, NAN});
    for (ObjRef first : {a, b, c}) {
        w.Get(first)->SetParent({});  // to the end of the roots
        EXPECT_EQ(w.HitTest({0, 0}), w.HitTestEveryArea({0, 0})) << Name(w, first) << " last";
    }
}

// An area moving every frame is asked as it is, not placed; what is put under it while it moves,
// and moves with it, is found where it goes, and both are placed again once they keep still.
TEST(HitIndex, WhatIsPutUnderAMovingAreaMovesWithIt) {
    World w;
    ObjRef mover = w.CreateObject("mover");
    mover->setArea(ClickArea::Box(100, 100));
    ObjRef other = w.CreateObject("something else moving");
    for (int f = 0; f < 5; ++f) {
        other->Translate({0, 10, 0});
        w.HitTest({0, 0});
        mover->Translate({10, 0, 0});
        ASSERT_EQ(w.HitTest(mover->position().xy()), mover);
        w.Step(1.0f / 60);
    }
    ObjRef rider = w.CreateObject("rider");
    rider->setArea(ClickArea::Box(50, 50));
    rider->setLocalPosition({0, 1000, 0});
    ASSERT_EQ(w.HitTest({0, 1000}), rider);
    mover->Translate({10, 0, 0});  // moving on, and then, before the next hit test:
    rider->SetParent(mover);  // local (0, 1000) under the mover: 60 to the right of where it was
    const Vec2 riderAt = rider->position().xy();
    EXPECT_EQ(w.HitTest(riderAt), rider);
    EXPECT_TRUE(w.HitTest({0, 1000}).isNone());
    for (int f = 0; f < 4; ++f) {  // two frames moving, two still
        if (f < 2) mover->Translate({700, 0, 0});
        for (ObjRef o : {mover, rider}) {
            const Vec2 at = o->position().xy();
            EXPECT_EQ(w.HitTest(at), o) << "frame " << f << ": " << o->name();
            EXPECT_EQ(w.HitTest(at), w.HitTestEveryArea(at));
        }
        EXPECT_TRUE(w.HitTest(riderAt).isNone()) << "frame " << f;
        w.Step(1.0f / 60);
    }
}

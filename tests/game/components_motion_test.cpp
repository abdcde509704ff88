// The looping motion components: turning, rocking, dropping into place, leaning lines.
#include <cmath>

#include "GameFixture.h"
#include "game/components/BackgroundLineRotation.h"
#include "game/components/KeepRotate.h"
#include "game/components/KeepShakeRotate.h"
#include "game/components/PlacementBounce.h"
#include "game/components/PlacementBounceCustom.h"

namespace {

using engine::ObjRef;
using engine::Vec3;
using namespace game;

class ComponentsMotion : public gametest::GameFixture {
protected:
    ObjRef holder = MakeSprite("Holder", {}, {-600, 300, -50}, true);
    ObjRef spun = MakeSprite("Spun", {}, {400, -300, 0}, false);

    template <class T> T* On(ObjRef o) { return w.Get(o)->AddComponent<T>(); }
    // The signed difference of two angles in degrees, within -180..180.
    static float AngleBetween(float a, float b) { return std::remainder(a - b, 360.0f); }
    float Z(ObjRef o) const { return AngleBetween(o->localEulerAngles().z, 0); }
    // Steps until `seconds` after `t0` (game time).
    void StepUntil(double t0, double seconds) { StepSeconds(t0 + seconds - w.time()); }
    // The highest (or lowest) local y of `o` over the frames up to `seconds` after `t0`.
    float ExtremeY(ObjRef o, double t0, double seconds, bool highest) {
        float e = o->localPosition().y;
        while (w.time() < t0 + seconds - 1e-9) {
            w.Step(kDt);
            e = highest ? std::max(e, o->localPosition().y) : std::min(e, o->localPosition().y);
        }
        return e;
    }
};

// ---------------------------------------------------------------- BackgroundLineRotation

TEST(ComponentsMotionLines, LeanByDistanceFromTheCamera) {
    struct Case {
        float d, angle;
    };
    const Case cases[] = {
        {-1800, -74},  {-1500, -74}, {-1250, -70.5f}, {-1000, -65}, {-750, -57}, {-500, -44},
        {-250, -25},   {0, 0},       {250, 25},       {500, 44},    {750, 57},   {1000, 65},
        {1250, 70.5f}, {1500, 74},   {1800, 74},      {1e6f, 74},
        {-100, -10},     // -25 + 25 x 150 / 250
        {-600, -49.2f},  // -57 + 13 x 150 / 250
        {125, 12.5f},    {1375, 72.25f},
    };
    for (const Case& c : cases) EXPECT_NEAR(BackgroundLineRotation::LineAngle(c.d), c.angle, 1e-4) << "d " << c.d;
}

TEST_F(ComponentsMotion, LinesLeanEveryFrameAsTheCameraMoves) {
    ObjRef right = MakeSprite("LineRight", {}, {2800, 0, 0}, false);
    ObjRef left = MakeSprite("LineLeft", {}, {400, 0, 0}, false);
    auto* l = On<BackgroundLineRotation>(holder);
    l->mainCamera = camera;
    l->lines = {right, left};
    camera->setLocalPosition({1000, 0, 0});
    StepFrames(1);
    EXPECT_NEAR(AngleBetween(right->eulerAngles().z, 74), 0, 1e-3);
    EXPECT_NEAR(AngleBetween(left->eulerAngles().z, -49.2f), 0, 1e-3);
    camera->setLocalPosition({400, 0, 0});
    StepFrames(1);
    EXPECT_NEAR(AngleBetween(left->eulerAngles().z, 0), 0, 1e-3);
    EXPECT_NEAR(AngleBetween(right->eulerAngles().z, 74), 0, 1e-3);
}

// ---------------------------------------------------------------- KeepShakeRotate

TEST_F(ComponentsMotion, RockingSwingsBetweenTheTwoSides) {
    auto* k = On<KeepShakeRotate>(holder);
    k->startShake = true;
    k->rotateObject = spun;
    k->moveZ = 10;
    k->time = 2;
    StepFrames(1);  // starts; the wait of 0 lasts a frame
    const double t0 = w.time();
    auto at = [&](double s) {
        StepUntil(t0, s);
        return Z(spun);
    };
    EXPECT_NEAR(at(0.5), 5, 0.2);
    EXPECT_NEAR(at(1), 10, 1e-3);
    EXPECT_NEAR(at(2), 0, 0.2);
    EXPECT_NEAR(at(3), -10, 1e-3);
    EXPECT_NEAR(at(5), 10, 1e-3);
    EXPECT_NEAR(at(7), -10, 1e-3);
}

TEST_F(ComponentsMotion, RockingFromAClickWaitsItsDelayAndDoesNotStack) {
    auto* k = On<KeepShakeRotate>(holder);
    k->rotateObject = spun;
    k->moveZ = 20;
    k->time = 1;
    k->delayTime = 0.5f;
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Z(spun), 0);
    Click(holder);
    const double t0 = w.time();
    StepUntil(t0, 0.45);
    EXPECT_FLOAT_EQ(Z(spun), 0);
    Click(holder);  // a second click while it rocks starts nothing more
    StepUntil(t0, 1 - kDt);  // out to +20 in half a swing after the delay
    EXPECT_NEAR(Z(spun), 20, 1e-3);
    StepUntil(t0, 2 - kDt);
    EXPECT_NEAR(Z(spun), -20, 1e-3);
    // the angle stays within the swing: a second swing on top would overshoot it
    float widest = 0;
    for (int i = 0; i < 200; ++i) {
        w.Step(kDt);
        widest = std::max(widest, std::fabs(Z(spun)));
    }
    EXPECT_LE(widest, 20.01f);
}

// ---------------------------------------------------------------- KeepRotate

TEST_F(ComponentsMotion, TurnsAQuarterEverySecondFromTheFirstClick) {
    auto* k = On<KeepRotate>(holder);
    k->rotateObject = spun;
    k->rotateZ = 90;
    k->rotateCycle = 1;
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(Z(spun), 0);  // no motion before the click
    Click(holder);
    const double t0 = w.time();  // the first cycle began with this frame
    for (int turn = 1; turn <= 4; ++turn) {
        StepUntil(t0, turn - kDt);  // the last frame of the cycle
        EXPECT_NEAR(AngleBetween(spun->localEulerAngles().z, 90.0f * turn), 0, 1e-3) << "turn " << turn;
    }
    Click(holder);
    StepUntil(t0, 6 - kDt);
    EXPECT_NEAR(AngleBetween(spun->localEulerAngles().z, 90.0f * 6), 0, 1e-3);
}

// Two dials turned the same way from the same frame; one is clicked again while it turns and
// must go on exactly like the other (a second loop on top would fight the first one's easing).
TEST_F(ComponentsMotion, AClickWhileTurningStartsNoSecondLoop) {
    ObjRef other = MakeSprite("Other", {}, {-600, -300, -50}, true);
    ObjRef spun2 = MakeSprite("Spun2", {}, {400, 300, 0}, false);
    auto* k = On<KeepRotate>(holder);
    auto* ref = On<KeepRotate>(other);
    for (auto [c, o] : {std::pair{k, spun}, std::pair{ref, spun2}}) {
        c->smoothStep = true;
        c->rotateObject = o;
        c->rotateZ = 60;
        c->rotateCycle = 1;
    }
    StepFrames(1);
    k->OnClick();
    ref->OnClick();
    StepSeconds(0.3);
    k->OnClick();
    float worst = 0, widest = 0;
    for (int i = 0; i < 300; ++i) {
        w.Step(kDt);
        worst = std::max(worst, std::fabs(AngleBetween(spun->localEulerAngles().z, spun2->localEulerAngles().z)));
        widest = std::max(widest, std::fabs(Z(spun)));
    }
    EXPECT_LT(worst, 1e-3);
    EXPECT_GT(widest, 90);  // it did turn on
}

TEST_F(ComponentsMotion, TurningStopsWhenHiddenAndAStartedLoopNeverResumes) {
    auto* k = On<KeepRotate>(holder);
    k->startRotate = true;
    k->smoothStep = true;
    k->rotateObject = spun;
    k->rotateZ = 45;
    k->rotateCycle = 0.5f;
    StepFrames(1);
    StepSeconds(1);
    EXPECT_NEAR(AngleBetween(spun->localEulerAngles().z, 90), 0, 2);
    holder->SetActive(false);
    const float held = spun->localEulerAngles().z;
    holder->SetActive(true);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(spun->localEulerAngles().z, held);
    Click(holder);  // a loop that started with the component is not a click's to start
    StepSeconds(1);
    EXPECT_FLOAT_EQ(spun->localEulerAngles().z, held);
}

// ---------------------------------------------------------------- bounces

TEST_F(ComponentsMotion, CustomBounceDropsReboundsAndRestsWhereItWasPlaced) {
    ObjRef cup = MakeSprite("Cup", {}, {100, 200, 5}, true);
    auto* b = On<PlacementBounceCustom>(cup);
    b->colliderOff = true;
    b->bounceY1 = 300;
    b->bounceTime1 = 0.4f;
    b->bounceY2 = 40;
    b->bounceTime2 = 0.1f;
    StepFrames(1);  // starts: drawn 300 units up
    const double t0 = w.time();
    EXPECT_NEAR(cup->localPosition().y, 500, 1);
    EXPECT_FALSE(cup->areaEnabled());
    EXPECT_NEAR(ExtremeY(cup, t0, 0.4, false), 200, 1e-3);  // landed after 0.4 s
    EXPECT_NEAR(ExtremeY(cup, t0, 0.55, true), 240, 1e-3);  // top of the rebound
    StepUntil(t0, 0.62);
    EXPECT_FLOAT_EQ(cup->localPosition().y, 200);
    EXPECT_FLOAT_EQ(cup->localPosition().x, 100);
    EXPECT_FLOAT_EQ(cup->localPosition().z, 5);
    EXPECT_TRUE(cup->areaEnabled());
}

TEST_F(ComponentsMotion, BounceOfAnotherObjectRaisesThatObjectSoItLandsInPlace) {
    ObjRef plate = MakeSprite("Plate", {}, {0, -100, 0}, true);
    auto* b = On<PlacementBounce>(holder);
    b->colliderOff = true;
    b->bounceObject = plate;
    b->bounceY = 200;  // bounceTime keeps its 0.3 s
    EXPECT_FLOAT_EQ(b->bounceTime, 0.3f);
    const Vec3 holderAt = holder->localPosition();
    StepFrames(1);
    const double t0 = w.time();
    EXPECT_NEAR(plate->localPosition().y, 100, 1);
    EXPECT_FALSE(plate->areaEnabled());
    EXPECT_NEAR(ExtremeY(plate, t0, 0.31, false), -100, 1e-3);
    EXPECT_NEAR(ExtremeY(plate, t0, 0.46, true), -50, 1e-3);  // up by a quarter of the drop
    StepUntil(t0, 0.65);
    EXPECT_FLOAT_EQ(plate->localPosition().y, -100);
    EXPECT_TRUE(plate->areaEnabled());
    EXPECT_TRUE(holder->localPosition() == holderAt);
}

}  // namespace

// The animation library: curves at their given points, exact ends, unclamped fades, the
// click area of colliderOff, stopping by deactivating the runner, shakes and speed ramps.
#include <cmath>
#include <functional>

#include "GameFixture.h"

using namespace engine;

namespace gametest {
namespace {

struct ClickCounter : Component {
    int clicks = 0;
    static void Describe(Schema<ClickCounter>&) {}
    void OnClick() override { ++clicks; }
};
PORCELAIN_COMPONENT(ClickCounter)

class AnimationTest : public GameFixture {
protected:
    ObjRef obj = MakeSprite("Animated", {}, {10, 20, 5}, true);

    // Starts the sequence and steps until `seconds` of its time have been counted (its first
    // step, taken at once, counts one frame).
    void RunFor(Seq s, double seconds) {
        runner->StartSequence(std::move(s));
        int frames = int(std::lround(seconds / kDt));
        StepFrames(frames - 1);
    }
};

using Member = std::function<Seq(game::GameManager&, ObjRef)>;
struct CurvePoint {
    const char* name;
    Member start;
    double at;        // seconds into the move
    float fraction;   // of the distance covered
};

TEST_F(AnimationTest, MoveCurvesPassTheirPoints) {
    const CurvePoint cases[] = {
        {"Move half-way", [](auto& g, ObjRef o) { return g.Move(o, 0, -300, 1); }, 0.5, 0.5f},
        {"Move_SmoothStep at a third", [](auto& g, ObjRef o) { return g.Move_SmoothStep(o, 0, -300, 0.75f); }, 0.25,
         0.5f},
        {"Move_SmoothStep at two thirds", [](auto& g, ObjRef o) { return g.Move_SmoothStep(o, 0, -300, 0.75f); },
         0.5, 0.8660254f},
        {"Move_SpeedUp half-way", [](auto& g, ObjRef o) { return g.Move_SpeedUp(o, 0, -300, 1); }, 0.5, 0.125f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        obj->setLocalPosition({10, 20, 5});
        RunFor(c.start(*gm, obj), c.at);
        EXPECT_NEAR(obj->localPosition().y, 20 - 300 * c.fraction, 1e-3);
        EXPECT_EQ(obj->localPosition().x, 10);
        runner->StopAllSequences();
    }
}

TEST_F(AnimationTest, RotateSmoothStepIsAboutFortyEightPercentAtHalfTime) {
    RunFor(gm->Rotate_SmoothStep(obj, 0, 0, 100, 1), 0.5);
    float z = obj->localEulerAngles().z;
    EXPECT_NEAR(z, 100 * (0.5f * 0.25f + 0.5f * std::sqrt(0.5f)), 1e-3);
    EXPECT_NEAR(z, 48, 0.5);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(obj->localEulerAngles().z, 100);
}

TEST_F(AnimationTest, MovesEndExactlyAndKeepZ) {
    runner->StartSequence(gm->Move(obj, 100, 0, 1));
    StepSeconds(1.2, 0.03f);  // frame times that do not divide the duration
    EXPECT_EQ(obj->localPosition(), (Vec3{110, 20, 5}));

    obj->setLocalScale({1, 1, 1});
    runner->StartSequence(gm->ScaleChange(obj, 0, 0.5f, 1));
    StepSeconds(1.2, 0.03f);
    EXPECT_EQ(obj->localScale(), (Vec3{1, 1.5f, 1}));

    runner->StartSequence(gm->ScaleChange_SmoothStep(obj, 1, 0, 0.5f));
    StepSeconds(0.6, 0.03f);
    EXPECT_EQ(obj->localScale(), (Vec3{2, 1.5f, 1}));

    runner->StartSequence(gm->Rotate(obj, 0, 0, 90, 0.4f));
    StepSeconds(0.5, 0.03f);
    EXPECT_FLOAT_EQ(obj->localEulerAngles().z, 90);
}

TEST_F(AnimationTest, FadeInTurnsWhiteAtOnceAndSmoothFadeKeepsTheColour) {
    obj->setTint({1, 0, 0, 1});
    runner->StartSequence(gm->ObjectFadeIn(obj, 1));
    EXPECT_EQ(obj->tint(), (Color{1, 1, 1, kDt}));
    StepSeconds(1.1);
    EXPECT_GE(obj->tint().a, 1.0f);

    obj->setTint({1, 0, 0, 1});
    runner->StartSequence(gm->ObjectFadeIn_SmoothStep(obj, 1, false));
    Color c = obj->tint();
    EXPECT_EQ(c.g, 0.0f);
    EXPECT_LT(c.a, 0.01f);  // from alpha 0 whatever it was
    RunFor(gm->ObjectFadeIn_SmoothStep(obj, 1, false), 0.5);
    EXPECT_NEAR(obj->tint().a, 0.5f, 1e-5);
    StepSeconds(0.6);
    EXPECT_EQ(obj->tint(), (Color{1, 0, 0, 1}));  // ends exactly on the end colour

    obj->setTint({0, 0, 1, 0.5f});
    runner->StartSequence(gm->ObjectFadeOut_SmoothStep(obj, 0.5f));
    StepSeconds(0.6);
    EXPECT_EQ(obj->tint(), (Color{0, 0, 1, 0}));
}

TEST_F(AnimationTest, PlainFadesOvershootTheirEndValue) {
    // 0.03 s frames: the last step passes the end by part of a frame and is not clamped back
    struct Case {
        const char* name;
        Member start;
        float end;
        bool above;
    };
    const Case cases[] = {
        {"ObjectFadeOut", [](auto& g, ObjRef o) { return g.ObjectFadeOut(o, 0.5f); }, 0, false},
        {"ObjectFadeIn", [](auto& g, ObjRef o) { return g.ObjectFadeIn(o, 0.5f); }, 1, true},
        {"ObjectFadeIn_ControlAlpa", [](auto& g, ObjRef o) { return g.ObjectFadeIn_ControlAlpa(o, 0.6f, 0.5f); },
         0.6f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StepFrames(1, 0.03f);
        runner->StartSequence(c.start(*gm, obj));
        StepSeconds(0.7, 0.03f);
        float a = obj->tint().a;
        if (c.above) EXPECT_GT(a, c.end);
        else EXPECT_LT(a, c.end);
        EXPECT_NEAR(a, c.end, 0.03 * 1.2 / 0.5);
    }
    // a text fades its colour
    runner->StartSequence(gm->TextFadeOut(middleText, 0.5f));
    StepSeconds(0.7, 0.03f);
    EXPECT_LT(middleText->text->color.a, 0.0f);
}

TEST_F(AnimationTest, ColliderOffBlocksClicksUntilOneFrameAfterArrival) {
    auto* counter = w.Get(obj)->AddComponent<ClickCounter>();
    StepFrames(1);
    runner->StartSequence(gm->Move(obj, 0, 0, 0.5f, true));  // stays in place: clicks aim true
    EXPECT_FALSE(obj->areaEnabled());
    Click(obj);
    EXPECT_EQ(counter->clicks, 0);
    runner->StopAllSequences();

    runner->StartSequence(gm->Move(obj, 300, 0, 0.5f, true));
    while (obj->localPosition().x != 310) {
        EXPECT_FALSE(obj->areaEnabled());
        StepFrames(1);
    }
    EXPECT_FALSE(obj->areaEnabled());  // arrived this frame
    StepFrames(1);
    EXPECT_TRUE(obj->areaEnabled());
    Click(obj);
    EXPECT_EQ(counter->clicks, 1);

    // a zero duration disables and enables in the same step, without moving
    obj->setAreaEnabled(true);
    runner->StartSequence(gm->Move_SmoothStep(obj, 50, 0, 0, true));
    EXPECT_TRUE(obj->areaEnabled());
    EXPECT_EQ(obj->localPosition().x, 310);
}

TEST_F(AnimationTest, DeactivatingTheRunnerStopsTheAnimationWhereItIs) {
    runner->StartSequence(gm->Rotate(obj, 0, 0, 90, 1, true));
    StepSeconds(0.5);
    runnerObject->SetActive(false);
    float z = obj->localEulerAngles().z;
    EXPECT_GT(z, 30);
    EXPECT_LT(z, 60);
    runnerObject->SetActive(true);
    StepSeconds(1);
    EXPECT_EQ(obj->localEulerAngles().z, z);
    EXPECT_FALSE(obj->areaEnabled());  // left disabled by the stopped sequence
}

TEST_F(AnimationTest, TimedShakeRunsWholeCyclesAndEndsInPlace) {
    const float dt = 1.0f / 80;  // divides the 0.05 s cycle
    StepFrames(1, dt);
    const Vec3 start = obj->localPosition();
    const double t0 = w.time();
    SeqHandle h = runner->StartSequence(gm->StartShake(obj, 10, 5, 0.05f, 0.25f));
    int offsets = 0;
    bool wasAway = !(obj->localPosition() == start);
    offsets += wasAway;
    while (runner->IsRunning(h) && w.time() < t0 + 1) {
        StepFrames(1, dt);
        Vec3 p = obj->localPosition();
        EXPECT_LE(std::fabs(p.x - start.x), 10.0f);
        EXPECT_LE(std::fabs(p.y - start.y), 5.0f);
        EXPECT_EQ(p.z, start.z);
        bool away = !(p == start);
        offsets += away && !wasAway;
        wasAway = away;
    }
    EXPECT_EQ(offsets, 3);
    EXPECT_NEAR(w.time() - t0, 0.3, dt / 2);
    EXPECT_EQ(obj->localPosition(), start);

    // without a duration it goes on until its runner stops it
    SeqHandle forever = runner->StartSequence(gm->StartShake(obj, 10, 5, 0.05f));
    StepSeconds(5, dt);
    EXPECT_TRUE(runner->IsRunning(forever));
    runner->StopSequence(forever);
}

TEST_F(AnimationTest, RotateChangeSpeedRunsItsThreePhases) {
    obj->setLocalEulerAngles({0, 0, 0});
    runner->StartSequence(gm->RotateChangeSpeed(obj, 0.5f, 2, 1, 1, 1, true));
    auto angle = [&] { return obj->localEulerRaw().z; };
    auto stepDelta = [&] {
        float a = angle();
        StepFrames(1);
        return angle() - a;
    };
    // steps counted from the start, which takes the first one at once
    StepFrames(31);
    EXPECT_NEAR(stepDelta(), -180 * kDt, 1e-3);  // clockwise at 180 degrees a second
    StepFrames(31);
    EXPECT_NEAR(angle(), -180, 1e-2);             // 64 steps: one second
    StepFrames(31);
    EXPECT_NEAR(stepDelta(), -450 * kDt, 12 * kDt);  // half-way up the ramp
    StepFrames(32);
    EXPECT_NEAR(angle(), -180 - 450, 720 * kDt);  // the ramp integrates frame by frame
    StepFrames(31);
    EXPECT_NEAR(stepDelta(), -720 * kDt, 1e-3);
    StepFrames(32);
    EXPECT_NEAR(angle(), -180 - 450 - 720, 720 * kDt);
    float end = angle();
    StepSeconds(0.5);
    EXPECT_EQ(angle(), end);  // stopped, keeping its angle
}

TEST_F(AnimationTest, MoveTowardsDirectionFollowsTheObjectsOwnAxes) {
    obj->setLocalEulerAngles({0, 0, 90});  // up points to -x, right to +y
    runner->StartSequence(gm->MoveTowardsDirection(obj, 100, 0.5f));
    EXPECT_EQ(obj->localPosition(), (Vec3{10, 20, 5}));  // its first step does not move
    StepSeconds(0.6);
    EXPECT_NEAR(obj->localPosition().x, -90, 1e-3);
    EXPECT_NEAR(obj->localPosition().y, 20, 1e-3);

    obj->setLocalPosition({0, 0, 5});
    RunFor(gm->MoveTowardsDirection_SmoothStep(obj, 100, 0.75f), 0.25);
    EXPECT_NEAR(obj->localPosition().y, 50, 1e-2);
    StepSeconds(0.6);
    EXPECT_NEAR(obj->localPosition().y, 100, 1e-3);
    EXPECT_NEAR(obj->localPosition().x, 0, 1e-3);

    obj->setLocalPosition({0, 0, 5});
    RunFor(gm->MoveTowardsDirection_SpeedUp(obj, 80, 1), 0.5);
    EXPECT_NEAR(obj->localPosition().y, 10, 1e-2);

    // no duration: a jump along the direction of the z angle
    obj->setLocalPosition({0, 0, 5});
    runner->StartSequence(gm->MoveTowardsDirection_SmoothStep(obj, 30, 0));
    EXPECT_NEAR(obj->localPosition().y, 30, 1e-3);
}

}  // namespace
}  // namespace gametest

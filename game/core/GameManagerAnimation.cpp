// The library of timed animations. Every member is a sequence started by its caller on the
// caller's own component; each drives one property of one object, relative to the value it has
// at the first step. The first step runs at once when the sequence is started and already adds
// that frame's time.
#include <algorithm>
#include <cmath>

#include "engine/World.h"
#include "game/core/GameManager.h"

namespace game {

using engine::Color;
using engine::ObjRef;
using engine::Quat;
using engine::Seq;
using engine::Vec3;

namespace {
// The shape of a movement over time: Eval turns the share of time passed into the share of the way
// covered.
enum class Curve { Linear, SmoothStep, SpeedUp, RotateSmooth };

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Halfway through (u = 0.5) Linear gives 0.5, SmoothStep 0.71 and SpeedUp 0.125. SmoothStep here
// is a quarter sine wave, so it starts at full pace and only slows towards the end.
float Eval(Curve c, float u) {
    switch (c) {
        case Curve::Linear: return Clamp01(u);
        case Curve::SmoothStep: return Clamp01(std::sin(u * engine::kPi / 2));
        case Curve::SpeedUp: return Clamp01(u * u * u);
        case Curve::RotateSmooth:
            // Blends u squared into the square root of u, with u itself as the weight, for a slow
            // start and a quicker middle: u = 0.25 gives 0.75 * 0.0625 + 0.25 * 0.5 = 0.17, and u
            // = 0.5 gives 0.48.
            return Clamp01((1 - u) * std::min(u * u, 1.0f) + u * std::min(std::sqrt(u), 1.0f));
    }
    return 0;
}

// The property a Tween drives; Read and Write must handle the same set, so a new value needs a
// case in both.
enum class Prop { Position, Euler, Scale };

Vec3 Read(ObjRef o, Prop p) {
    switch (p) {
        case Prop::Position: return o->localPosition();
        case Prop::Euler: return o->localEulerAngles();
        case Prop::Scale: return o->localScale();
    }
    return {};
}

void Write(ObjRef o, Prop p, Vec3 v) {
    switch (p) {
        case Prop::Position: o->setLocalPosition(v); break;
        case Prop::Euler: o->setLocalEulerAngles(v); break;
        case Prop::Scale: o->setLocalScale(v); break;
    }
}

// The one loop of Move, Rotate, ScaleChange and their curves: e is clamped to lerpTime, so the
// last step sets the end value exactly; the click area (colliderOff) returns one frame later.
Seq Tween(ObjRef obj, Prop prop, Vec3 delta, float lerpTime, Curve curve, bool colliderOff) {
    if (colliderOff) obj->setAreaEnabled(false);
    float e = 0;
    // Read once, before the loop. Each step is computed from this value and not from the current
    // one, so whatever else writes the same property meanwhile is overwritten, and two tweens of
    // one property do not add up.
    Vec3 start = Read(obj, prop);
    Vec3 end = start + delta;
    // With a lerpTime of 0 or less no step runs, and the property keeps its start value.
    while (e < lerpTime) {
        e += engine::TheWorld().deltaTime();
        if (e >= lerpTime) e = lerpTime;
        float c = Eval(curve, e / lerpTime);
        // Angles are blended as plain numbers, so a delta of 360 sweeps through a whole turn.
        // Writing end itself at c = 1 avoids the rounding of the blend.
        Write(obj, prop, c >= 1 ? end : start + (end - start) * c);
        co_await engine::NextFrame();
    }
    // Reached only when the sequence runs to its end; one stopped midway leaves the click area
    // off.
    if (colliderOff) obj->setAreaEnabled(true);
}

// Fades of a tint or a text colour: the colour becomes white at the first step; the alpha is
// not clamped, so the last one set is the first at or past the end value, and the sequence ends
// on the frame after it.
enum class FadeKind { In, Out, ControlAlpha };

Seq Fade(ObjRef obj, bool textColour, FadeKind kind, float alpa, float lerpTime, bool colliderOff) {
    auto set = [obj, textColour](float a) {
        Color c{1, 1, 1, a};
        if (!textColour) {
            obj->setTint(c);
        } else if (auto& t = obj->text) {
            t->color = c;
        }
    };
    if (colliderOff) obj->setAreaEnabled(false);
    float e = 0;
    set(kind == FadeKind::Out ? 1.0f : 0.0f);
    // With a lerpTime of 1 and frames of 0.3 s, a fade-in sets 0.3, 0.6, 0.9 and then 1.2, after
    // which the loop ends.
    while (e < lerpTime) {
        e += engine::TheWorld().deltaTime();
        switch (kind) {
            case FadeKind::In: set(e / lerpTime); break;
            case FadeKind::Out: set(1 - e / lerpTime); break;
            // Rises evenly to alpa instead of 1: with alpa 0.5 and lerpTime 2 the alpha is 0.25
            // after one second.
            case FadeKind::ControlAlpha: set(e * alpa / lerpTime); break;
        }
        co_await engine::NextFrame();
    }
    if (colliderOff) obj->setAreaEnabled(true);
}

// Smooth fades: ease-in-out 3p^2 - 2p^3 from the current colour (a fade-in from alpha 0),
// ending exactly on the end colour.
Seq SmoothFade(ObjRef obj, bool fadeIn, float time, bool colliderOff) {
    if (colliderOff) obj->setAreaEnabled(false);
    Color now = obj->tint();
    // A fade-out starts from the alpha the object has now, so a half-faded object does not jump
    // back to opaque first. From 0.8, a quarter of the way in time, c is 0.156 and the alpha
    // 0.675.
    Color from{now.r, now.g, now.b, fadeIn ? 0.0f : now.a};
    Color to{now.r, now.g, now.b, fadeIn ? 1.0f : 0.0f};
    float e = 0, p = 0;
    while (p < 1) {
        e += engine::TheWorld().deltaTime();
        // A time of 0 or less counts as finished, so the first step sets the end colour and
        // nothing is divided by zero.
        p = time > 0 ? e / time : 1;
        float q = std::min(p, 1.0f);
        float c = Clamp01(3 * q * q - 2 * q * q * q);
        obj->setTint(c >= 1 ? to
                            : Color{from.r + (to.r - from.r) * c, from.g + (to.g - from.g) * c,
                                    from.b + (to.b - from.b) * c, from.a + (to.a - from.a) * c});
        co_await engine::NextFrame();
    }
    if (colliderOff) obj->setAreaEnabled(true);
}

// Moves along the object's own axis (up or right), the direction taken anew every step from
// the blend of its start rotation and its current one.
Seq Towards(ObjRef obj, Vec3 axis, float distance, float lerpTime, Curve curve, bool incrementFirst) {
    Vec3 p0 = obj->localPosition();
    Quat r0 = obj->localRotation();
    // Without a duration the object jumps the whole distance at once, along the axis turned by its
    // z angle alone; this also keeps the division by lerpTime below from meeting zero.
    if (lerpTime <= 0) {
        Vec3 d = Quat::Euler({0, 0, r0.ToEuler().z}).Rotate(axis);
        obj->setLocalPosition(p0 + d * distance);
        co_return;
    }
    float e = 0;
    Vec3 target = p0;
    while (e < lerpTime) {
        if (incrementFirst) {
            e += engine::TheWorld().deltaTime();
            if (e >= lerpTime) e = lerpTime;
        }
        float u = e / lerpTime;
        // If nothing else turns the object, both rotations are equal and the path is straight. If
        // it turns during the move, the direction swings from the start heading towards the
        // current one as u grows.
        Quat r = engine::Nlerp(r0, obj->localRotation(), u);
        // The full distance is laid out anew from p0 each step and the object put at share c of
        // it, so earlier steps leave no trace in the position.
        target = p0 + r.Rotate(axis) * distance;
        float c = Eval(curve, u);
        obj->setLocalPosition(p0 + (target - p0) * c);
        // In this mode the first step still shows the start position and u stays below 1 inside
        // the loop.
        if (!incrementFirst) e += engine::TheWorld().deltaTime();
        co_await engine::NextFrame();
    }
    // Closes the gap left when time is added after the step: with lerpTime 1 and frames of 0.25 s
    // the loop stops at 0.75 of the way. With incrementFirst the object is already there.
    obj->setLocalPosition(target);
}

constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kRight{1, 0, 0};
}  // namespace

Seq GameManager::Move(ObjRef obj, float x, float y, float lerpTime, bool colliderOff) {
    return Tween(obj, Prop::Position, {x, y, 0}, lerpTime, Curve::Linear, colliderOff);
}
Seq GameManager::Move_SmoothStep(ObjRef obj, float x, float y, float lerpTime, bool colliderOff) {
    return Tween(obj, Prop::Position, {x, y, 0}, lerpTime, Curve::SmoothStep, colliderOff);
}
Seq GameManager::Move_SpeedUp(ObjRef obj, float x, float y, float lerpTime, bool colliderOff) {
    return Tween(obj, Prop::Position, {x, y, 0}, lerpTime, Curve::SpeedUp, colliderOff);
}
// Moves along the object's up axis, while the two curved variants below move along its right axis.
Seq GameManager::MoveTowardsDirection(ObjRef moveObject, float movingDistance, float lerpTime) {
    return Towards(moveObject, kUp, movingDistance, lerpTime, Curve::Linear, false);
}
Seq GameManager::MoveTowardsDirection_SmoothStep(ObjRef moveObject, float movingDistance, float lerpTime) {
    return Towards(moveObject, kRight, movingDistance, lerpTime, Curve::SmoothStep, true);
}
Seq GameManager::MoveTowardsDirection_SpeedUp(ObjRef moveObject, float movingDistance, float lerpTime) {
    return Towards(moveObject, kRight, movingDistance, lerpTime, Curve::SpeedUp, true);
}
Seq GameManager::Rotate(ObjRef obj, float x, float y, float z, float lerpTime, bool colliderOff) {
    return Tween(obj, Prop::Euler, {x, y, z}, lerpTime, Curve::Linear, colliderOff);
}
Seq GameManager::Rotate_SmoothStep(ObjRef obj, float x, float y, float z, float lerpTime, bool colliderOff) {
    return Tween(obj, Prop::Euler, {x, y, z}, lerpTime, Curve::RotateSmooth, colliderOff);
}
// x and y are added to the scale, not multiplied: a scale of 2 with x = 0.5 ends at 2.5.
Seq GameManager::ScaleChange(ObjRef obj, float x, float y, float lerpTime, bool colliderOff) {
    return Tween(obj, Prop::Scale, {x, y, 0}, lerpTime, Curve::Linear, colliderOff);
}
Seq GameManager::ScaleChange_SmoothStep(ObjRef obj, float x, float y, float lerpTime, bool colliderOff) {
    return Tween(obj, Prop::Scale, {x, y, 0}, lerpTime, Curve::SmoothStep, colliderOff);
}

Seq GameManager::RotateChangeSpeed(ObjRef rotateObject, float startSpeed, float targetSpeed, float changeTime,
                                   float beforeTime, float afterTime, bool rotateRight) {
    // speeds are given in turns per second
    startSpeed *= 360;
    targetSpeed *= 360;
    float e = 0;
    const float s = rotateRight ? -1.0f : 1.0f;
    while (e < beforeTime) {
        float dt = world().deltaTime();
        rotateObject->RotateZ(s * startSpeed * dt);
        e += dt;
        co_await engine::NextFrame();
    }
    // e runs on from the first phase, so time overshot there counts towards the change of speed.
    while (e < beforeTime + changeTime) {
        float dt = world().deltaTime();
        float k = changeTime > 0 ? std::clamp((e - beforeTime) / changeTime, 0.0f, 1.0f) : 1.0f;
        // From 1 to 3 turns per second, k = 0.5 gives 360 + 0.5 * 720 = 720 degrees per second.
        rotateObject->RotateZ(s * (startSpeed + k * (targetSpeed - startSpeed)) * dt);
        e += dt;
        co_await engine::NextFrame();
    }
    e = 0;
    while (e < afterTime) {
        float dt = world().deltaTime();
        rotateObject->RotateZ(s * targetSpeed * dt);
        e += dt;
        co_await engine::NextFrame();
    }
}

Seq GameManager::StartShake(ObjRef shakeObject, float shakeX, float shakeY, float shakeCycle) {
    for (;;) {
        // Taken anew each cycle, so a move made while the object rests is kept; one made while it
        // is displaced is undone when p is restored.
        Vec3 p = shakeObject->localPosition();
        float r1 = world().Random01(), r2 = world().Random01();
        // Maps each draw to an offset between minus and plus the shake width: 0.75 with shakeX 10
        // gives 15 - 10 = 5.
        shakeObject->setLocalPosition({p.x + r1 * 2 * shakeX - shakeX, p.y + r2 * 2 * shakeY - shakeY, p.z});
        co_await engine::Wait(shakeCycle);
        shakeObject->setLocalPosition(p);
        co_await engine::Wait(shakeCycle);
    }
}

Seq GameManager::StartShake(ObjRef shakeObject, float shakeX, float shakeY, float shakeCycle, float lerpTime) {
    float e = 0;
    while (e < lerpTime) {
        Vec3 p = shakeObject->localPosition();
        float r1 = world().Random01(), r2 = world().Random01();
        shakeObject->setLocalPosition({p.x + r1 * 2 * shakeX - shakeX, p.y + r2 * 2 * shakeY - shakeY, p.z});
        co_await engine::Wait(shakeCycle);
        shakeObject->setLocalPosition(p);
        // Counts the nominal cycle, not measured time: lerpTime 1 with shakeCycle 0.2 runs three
        // cycles, 1.2 s. shakeCycle must be above 0, or e never grows.
        e += 2 * shakeCycle;
        co_await engine::Wait(shakeCycle);
    }
}

// Fade reads alpa only for ControlAlpha, so the 1 passed here, like the 0 in ObjectFadeOut, has no
// effect.
Seq GameManager::ObjectFadeIn(ObjRef obj, float lerpTime, bool colliderOff) {
    return Fade(obj, false, FadeKind::In, 1, lerpTime, colliderOff);
}
Seq GameManager::ObjectFadeOut(ObjRef obj, float lerpTime, bool colliderOff) {
    return Fade(obj, false, FadeKind::Out, 0, lerpTime, colliderOff);
}
Seq GameManager::ObjectFadeIn_ControlAlpa(ObjRef obj, float alpa, float lerpTime, bool colliderOff) {
    return Fade(obj, false, FadeKind::ControlAlpha, alpa, lerpTime, colliderOff);
}
Seq GameManager::TextFadeIn(ObjRef text1, float lerpTime) {
    return Fade(text1, true, FadeKind::In, 1, lerpTime, false);
}
Seq GameManager::TextFadeOut(ObjRef text1, float lerpTime) {
    return Fade(text1, true, FadeKind::Out, 0, lerpTime, false);
}
// Unlike ObjectFadeIn, this keeps the object's own tint colour and changes only its alpha.
Seq GameManager::ObjectFadeIn_SmoothStep(ObjRef obj, float time, bool colliderOff) {
    return SmoothFade(obj, true, time, colliderOff);
}
Seq GameManager::ObjectFadeOut_SmoothStep(ObjRef obj, float time, bool colliderOff) {
    return SmoothFade(obj, false, time, colliderOff);
}

}  // namespace game

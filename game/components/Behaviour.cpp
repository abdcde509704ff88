/*
 * Free functions through which components reach the game manager without testing for it
 * themselves. Those that need it look it up through Manager() at the time of the call, and do
 * nothing, or give back false or an empty sequence, when there is none. MoveBy and RotateBy only
 * hand back the manager's sequence, which the caller has to start. The two coroutines at the end
 * wait first and act afterwards, so what they act on must still make sense by then.
 */
#include "game/components/Behaviour.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"

namespace game::behaviour {

using engine::ObjRef;
using engine::Seq;

GameManager* Manager() {
    if (!GameManager::instance) engine::LogOnce("no game manager: a component's action does nothing");
    return GameManager::instance;
}

bool InView(const std::optional<std::string>& view) {
    GameManager* gm = Manager();
    return gm && gm->IsView(view);
}

bool SwitchedOff(const engine::Component& c) { return !c.gameObject().activeInHierarchy(); }

void Activate(ObjRef o) {
    if (GameManager* gm = Manager()) gm->ActiveOn(o);
}
void Deactivate(ObjRef o) {
    if (GameManager* gm = Manager()) gm->ActiveOff(o);
}
void ActivateAll(const ObjList& objects) {
    for (const ObjRef& o : objects) Activate(o);
}
void DeactivateAll(const ObjList& objects) {
    for (const ObjRef& o : objects) Deactivate(o);
}
void ColliderOn(ObjRef o) {
    if (GameManager* gm = Manager()) gm->ColliderOn(o);
}
void ColliderOff(ObjRef o) {
    if (GameManager* gm = Manager()) gm->ColliderOff(o);
}
void CollidersOn(const ObjList& objects) {
    for (const ObjRef& o : objects) ColliderOn(o);
}
void CollidersOff(const ObjList& objects) {
    for (const ObjRef& o : objects) ColliderOff(o);
}
// The manager's names read the other way round here: TransparencyOn is the call that makes an
// object opaque, TransparencyOff the one that makes it invisible.
void MakeOpaque(const ObjList& objects) {
    if (GameManager* gm = Manager())
        for (const ObjRef& o : objects) gm->TransparencyOn(o);
}
void MakeInvisible(const ObjList& objects) {
    if (GameManager* gm = Manager())
        for (const ObjRef& o : objects) gm->TransparencyOff(o);
}

void ShowText(int textNumber, float time) {
    if (GameManager* gm = Manager()) gm->TextPrintNumber(textNumber, time);
}
void ShowTextUnlessZero(int textNumber, float time) {
    if (textNumber != 0) ShowText(textNumber, time);
}

void ShowBubble(const ObjList& bubbles, const std::string& owner) {
    if (bubbles.empty()) return;
    if (bubbles.size() < 2) {
        engine::LogOnce(owner + ": bubbles needs a bubble and its picture (2 entries), has 1");
        return;
    }
    // Entries after the second are ignored.
    if (GameManager* gm = Manager()) gm->ThoughtSpeechBubble(bubbles[0], bubbles[1]);
}

void ShowSelfBubble(int imageNumber) {
    if (GameManager* gm = Manager()) gm->SelfThoughtSpeechBubble(imageNumber);
}


Easing MoveEasing(bool smoothStep, bool speedUp) {
    if (smoothStep) return Easing::SmoothStep;
    if (speedUp) return Easing::SpeedUp;
    return Easing::Linear;
}

// x and y are distances from where the object stands, not a target position; ItemMove, for one,
// subtracts the current position before it calls.
Seq MoveBy(ObjRef o, float x, float y, float time, Easing easing, bool colliderOff) {
    GameManager* gm = Manager();
    if (!gm) return {};
    switch (easing) {
        case Easing::SmoothStep: return gm->Move_SmoothStep(o, x, y, time, colliderOff);
        case Easing::SpeedUp: return gm->Move_SpeedUp(o, x, y, time, colliderOff);
        // Leaves the switch for the linear move below, so every easing reaches a return.
        case Easing::Linear: break;
    }
    return gm->Move(o, x, y, time, colliderOff);
}

Seq RotateBy(ObjRef o, engine::Vec3 d, float time, bool smoothStep, bool colliderOff) {
    GameManager* gm = Manager();
    if (!gm) return {};
    if (smoothStep) return gm->Rotate_SmoothStep(o, d.x, d.y, d.z, time, colliderOff);
    return gm->Rotate(o, d.x, d.y, d.z, time, colliderOff);
}

// The coroutine holds its own copy of act through the wait, but anything act captures by reference
// or pointer must still exist when the delay is over.
Seq AfterDelay(float delay, std::function<void()> act) {
    co_await engine::Wait(delay);
    act();
}

// Never takes the click area away itself: colliderOff only decides whether the area is switched on
// at the end, so a caller that wants it off during the sound does that first.
Seq SoundThenColliderOn(int sfxNumber, float earlier, bool colliderOff, ObjRef object) {
    sound::SFXPlay(sfxNumber);
    // A clip of 2 seconds with earlier = 0.3 gives the area back after 1.7 seconds.
    co_await engine::Wait(sound::SFXLength(sfxNumber) - earlier);
    if (colliderOff) ColliderOn(object);
}

}  // namespace game::behaviour

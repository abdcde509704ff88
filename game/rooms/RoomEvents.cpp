/*
 * Helpers shared by the room components: tests of the view, the selection and object states, and
 * setters for positions, camera and background. GM() is the guard for a missing game manager: with
 * none, InView and Selected answer false, and Swap and Text do nothing. The movers and the
 * background helpers use the manager directly, so call them where it is known to exist, as in a
 * click handler once InView has passed.
 */
#include "game/rooms/RoomEvents.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"

namespace game::rooms {

using engine::ObjRef;
using engine::Seq;
using engine::Vec3;

GameManager* GM() {
    if (!GameManager::instance) engine::LogOnce("no game manager: a room event does nothing");
    return GameManager::instance;
}

bool InView(const std::optional<std::string>& view) {
    GameManager* gm = GM();
    return gm && gm->IsView(view);
}

bool Selected(const std::string& item) {
    GameManager* gm = GM();
    return gm && gm->inventory.inventorySelectString == item;
}

// An empty list counts as all active; a caller for whom that would be wrong has to test for it
// first.
bool AllActive(const ObjList& objects) {
    for (ObjRef o : objects)
        if (!IsActive(o)) return false;
    return true;
}

// The object to show comes first: Swap(chirp, rest) shows chirp and hides rest.
void Swap(ObjRef on, ObjRef off) {
    GameManager* gm = GM();
    if (!gm) return;
    gm->ActiveOn(on);
    gm->ActiveOff(off);
}

// Turns a target into the offset that Move takes: from x 30 to x 10 it passes -20. As a plain
// function and not a coroutine, it reads the position at the call, so the offset is fixed from
// then on.
Seq MoveTo(ObjRef o, float x, float y, float time, bool colliderOff) {
    Vec3 p = o->localPosition();
    return GameManager::instance->Move(o, x - p.x, y - p.y, time, colliderOff);
}

Seq MoveTo_SmoothStep(ObjRef o, float x, float y, float time) {
    Vec3 p = o->localPosition();
    return GameManager::instance->Move_SmoothStep(o, x - p.x, y - p.y, time);
}

void SetLocalXY(ObjRef o, float x, float y) {
    Vec3 p = o->localPosition();
    o->setLocalPosition({x, y, p.z});
}

void SetLocalX(ObjRef o, float x) {
    Vec3 p = o->localPosition();
    o->setLocalPosition({x, p.y, p.z});
}

void SetLocalY(ObjRef o, float y) {
    Vec3 p = o->localPosition();
    o->setLocalPosition({p.x, y, p.z});
}

// A negative amount raises the object: y 50 lowered by -30 gives 80.
void Lower(ObjRef o, float by) {
    Vec3 p = o->localPosition();
    o->setLocalPosition({p.x, p.y - by, p.z});
}

void SetAngleZ(ObjRef o, float z) {
    Vec3 e = o->localEulerAngles();
    o->setLocalEulerAngles({e.x, e.y, z});
}

float AngleZ(ObjRef o) { return o->localEulerAngles().z; }

void SetDrawOrder(ObjRef o, int order) {
    if (o->sprite) o->sprite->order = order;
}

void CameraTo(float x, float y) {
    ObjRef cam = engine::TheWorld().mainCamera();
    Vec3 p = cam->localPosition();
    cam->setLocalPosition({x, y, p.z});
}

void CameraToX(float x) {
    ObjRef cam = engine::TheWorld().mainCamera();
    SetLocalX(cam, x);
}

// Keeps the background's present z and leaves the rest to the overload with four arguments.
void BackgroundTo(float x, float y, float scale) {
    ObjRef bg = GameManager::instance->backGround_Restroom;
    BackgroundTo(x, y, bg->localPosition().z, scale);
}

void BackgroundTo(float x, float y, float z, float scale) {
    ObjRef bg = GameManager::instance->backGround_Restroom;
    bg->setLocalPosition({x, y, z});
    bg->setLocalScale({scale, scale, 1});
}

void Text(int n, float time) {
    if (GameManager* gm = GM()) gm->TextPrintNumber(n, time);
}

}  // namespace game::rooms

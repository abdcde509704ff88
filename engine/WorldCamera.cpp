// The camera: the main camera, and the mapping between screen points and world points through
// its viewport.
#include "engine/World.h"

namespace engine {

// Finds the main camera and converts between screen points and world points through its viewport,
// whose position and size are shares of the screen. Active root objects are searched first; the
// second pass takes an object marked main whether active or not. ScreenToWorld and WorldToScreen
// undo each other in x and y while the viewport's sizes are positive, so they must change
// together.
ObjRef World::mainCamera() const {
    for (auto& r : roots_) {
        GameObject* o = Get(r);
        if (o && o->camera && o->camera->main && o->activeInHierarchy()) return r;
    }
    for (auto& r : AllObjects()) {
        GameObject* o = Get(r);
        if (o->camera && o->camera->main) return r;
    }
    return {};
}

Vec3 World::ScreenToWorld(Vec2 s) const {
    GameObject* cam = Get(mainCamera());
    Vec3 c = cam ? cam->position() : Vec3{};
    CameraPart vp = (cam && cam->camera) ? *cam->camera : CameraPart{};
    // With a screen 800 wide, viewportX 0.25 and viewportW 0.5, s.x = 400 gives (0.5 - 0.25) / 0.5
    // = 0.5, the camera's own x; 200 gives 0, half of kScreenWidth below it.
    float u = (s.x / float(screenW_) - vp.viewportX) / (vp.viewportW > 0 ? vp.viewportW : 1);
    float v = (s.y / float(screenH_) - vp.viewportY) / (vp.viewportH > 0 ? vp.viewportH : 1);
    return {c.x + (u - 0.5f) * kScreenWidth, c.y + (v - 0.5f) * kScreenHeight, c.z};
}

bool World::onScreen(Vec2 s) const {
    GameObject* cam = Get(mainCamera());
    CameraPart vp = (cam && cam->camera) ? *cam->camera : CameraPart{};
    float u = (s.x / float(screenW_) - vp.viewportX) / (vp.viewportW > 0 ? vp.viewportW : 1);
    float v = (s.y / float(screenH_) - vp.viewportY) / (vp.viewportH > 0 ? vp.viewportH : 1);
    return u >= 0 && u <= 1 && v >= 0 && v <= 1;
}

Vec2 World::WorldToScreen(Vec3 w) const {
    GameObject* cam = Get(mainCamera());
    Vec3 c = cam ? cam->position() : Vec3{};
    CameraPart vp = (cam && cam->camera) ? *cam->camera : CameraPart{};
    float u = (w.x - c.x) / kScreenWidth + 0.5f;
    float v = (w.y - c.y) / kScreenHeight + 0.5f;
    return {(vp.viewportX + u * vp.viewportW) * float(screenW_), (vp.viewportY + v * vp.viewportH) * float(screenH_)};
}

}  // namespace engine

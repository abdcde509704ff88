/*
 * Writes local positions straight to the restroom background and the main camera, in one step and
 * without animation; each function reads the current position first, so that the coordinates it is
 * not given survive.
 */
#include "game/puzzles/ViewPlacement.h"

#include "engine/World.h"
#include "game/core/GameManager.h"

namespace game::puzzles {

void PlaceBackground(float x, float y, float scale) {
    engine::ObjRef bg = GameManager::instance->backGround_Restroom;
    bg->setLocalPosition({x, y, bg->localPosition().z});
    bg->setLocalScale({scale, scale, 1});
}

void PlaceCameraX(float x) {
    engine::ObjRef cam = engine::TheWorld().mainCamera();
    engine::Vec3 p = cam->localPosition();
    cam->setLocalPosition({x, p.y, p.z});
}

void PlaceCamera(float x, float y) {
    engine::ObjRef cam = engine::TheWorld().mainCamera();
    cam->setLocalPosition({x, y, cam->localPosition().z});
}

}  // namespace game::puzzles

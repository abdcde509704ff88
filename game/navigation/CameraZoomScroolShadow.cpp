#include "game/navigation/CameraZoomScroolShadow.h"

#include "engine/World.h"
#include "game/core/GameManager.h"
#include "game/navigation/Navigation.h"
#include "game/navigation/ViewLookahead.h"

namespace game {

void CameraZoomScroolShadow::BeforeBackground() {
    GameManager& gm = *GameManager::instance;
    // switching the scroll arrows off and on stops their pans and clears their hold flags
    if (nav::Shown(nav::ScreenArrow(4))) {
        gm.ActiveOff(nav::ScreenArrow(4));
        gm.ActiveOff(nav::ScreenArrow(5));
        gm.ActiveOn(nav::ScreenArrow(4));
        gm.ActiveOn(nav::ScreenArrow(5));
    }
    engine::ObjRef cam = world().mainCamera();
    cam->setPosition({CameraX(), 0, cam->localPosition().z});
    gm.scrollShadow->setLocalPosition({cam->localPosition().x, 0, 0});
}

float CameraZoomScroolShadow::CameraX() const { return gameObject().position().x + kCentreOffset; }

void CameraZoomScroolShadow::BeforeBackgroundAhead(engine::World& w, const GameManager& gm, engine::LookaheadView& v) const {
    // the camera is a root: its world place is its local one
    CameraAt(w, v, CameraX(), 0);
    if (w.Get(gm.scrollShadow)) v.moves.push_back({gm.scrollShadow, engine::Vec3{CameraX(), 0, 0}, std::nullopt});
}

void CameraZoomScroolShadow::SetArrows() {
    GameManager::instance->ScreenArrowByNumber(arrowNuber_Bottom1_Middle2_Top3_None4_Scroll5, true);
}

PORCELAIN_COMPONENT(CameraZoomScroolShadow)

}  // namespace game

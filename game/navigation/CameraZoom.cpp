/*
 * Supplies the arrow step that CameraZoomBase::Zoom calls once the background is placed.
 */
#include "game/navigation/CameraZoom.h"

#include "game/core/GameManager.h"

namespace game {

void CameraZoom::SetArrows() { GameManager::instance->ScreenArrowByNumber(arrowNuber_Bottom1_Middle2_Top3_None4); }

PORCELAIN_COMPONENT(CameraZoom)

}  // namespace game

#include "game/persistence/SaveData.h"

#include "engine/Log.h"
#include "game/core/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/SaveFiles.h"

namespace game {

void SaveData::Describe(engine::Schema<SaveData>& s) { s.field("nowPosition", &SaveData::nowPosition); }

void SaveData::Start() { nowPosition = NullIfEmpty(nowPosition); }

void SaveData::OnClick() {
    GameManager* gm = GameManager::instance;
    if (!gm || !gm->IsView(nowPosition)) return;
    gm->TextPrintNumber(3, 3);
    if (DataManager::instance) DataManager::instance->SaveData(kGameSlot);
    else engine::LogOnce("save point: no data manager");
}

PORCELAIN_COMPONENT(SaveData)

}  // namespace game

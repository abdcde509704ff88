#include "game/persistence/SaveData.h"

#include "engine/Log.h"
#include "game/core/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/SaveFiles.h"

namespace game {

void SaveData::Describe(engine::Schema<SaveData>& s) {
    s.summary("A save point in a view: a click there prints \"saved\" (text 3) and writes the game file; `savedShown` are saved as shown, as the way out of the view will show them.");
    s.field("nowPosition", &SaveData::nowPosition);
    s.field("savedShown", &SaveData::savedShown);
}

void SaveData::OnClick() {
    GameManager* gm = GameManager::instance;
    if (!gm || !gm->IsView(nowPosition)) return;
    // "(Saved)" only once it is saved; a failure says why on the same line (the data manager)
    if (!DataManager::instance) engine::LogOnce("save point: no data manager");
    else if (DataManager::instance->SaveData(kGameSlot, savedShown)) gm->TextPrintNumber(3, 3);
}

PORCELAIN_COMPONENT(SaveData)

}  // namespace game

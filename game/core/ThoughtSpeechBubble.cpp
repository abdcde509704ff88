/*
 * Answers a click by comparing the game manager's selection with itemString, then hands the
 * showing to that manager; the component keeps no state of its own between clicks.
 */
#include "game/core/ThoughtSpeechBubble.h"

#include "engine/Log.h"
#include "game/core/GameManager.h"

namespace game {

void ThoughtSpeechBubble::OnClick() {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    // no selection counts as a different item
    if (gm->inventory.inventorySelectString == itemString) return;
    // self wins: Bubbles is not looked at then and may be empty.
    if (self) {
        gm->SelfThoughtSpeechBubble(selfBubbleImageNumber);
    } else if (Bubbles.size() >= 2) {
        gm->ThoughtSpeechBubble(Bubbles[0], Bubbles[1]);
    } else {
        engine::LogOnce("\"" + gameObject().path() + "\": ThoughtSpeechBubble needs a bubble and its picture");
    }
}

PORCELAIN_COMPONENT(ThoughtSpeechBubble)

}  // namespace game

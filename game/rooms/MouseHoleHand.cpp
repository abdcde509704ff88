/*
 * Handles clicks on the hand and closes the loop that MouseHole opens. The accepted item is used
 * up, item and given come on, and the hand stays where it is. Any other click moves the hand away
 * and, 0.15 s later, turns the hole's collider back on.
 */
#include "game/rooms/MouseHoleHand.h"

#include "game/core/GameManager.h"
#include "game/rooms/MouseHole.h"
#include "game/rooms/RoomEvents.h"

namespace game {

using namespace rooms;

void MouseHoleHand::Describe(engine::Schema<MouseHoleHand>& s) {
    s.summary("The hand in the mouse hole: it takes the cigar (and something is shown for it); any other click sends it out of the hole and makes the hole clickable again.");
    s.field("nowPosition", &MouseHoleHand::nowPosition);
    s.field("mouseHole", &MouseHoleHand::mouseHole);
    s.field("itemStrings", &MouseHoleHand::itemStrings);
    s.field("item", &MouseHoleHand::item);
    s.field("given", &MouseHoleHand::given);
    s.field("wrongItemTextNumber", &MouseHoleHand::wrongItemTextNumber);
    s.field("selfBubble", &MouseHoleHand::selfBubble);
    s.field("selfBubbleImageNumber", &MouseHoleHand::selfBubbleImageNumber);
}

void MouseHoleHand::OnClick() {
    if (!InView(nowPosition)) return;
    if (Selected(itemStrings)) {
        StartSequence(TakeItem());
        return;
    }
    // out of the hole, not clickable while it moves; the hole answers again shortly after
    StartSequence(MoveTo(object(), 194, 178, 0.1f, true));
    StartSequence(HoleAnswersAgain());
    // The accepted item has already returned above, so whatever is selected here is a wrong one.
    // The bubble below does not look at the selection, so a wrong item can bring both the text and
    // the bubble.
    if (GameManager::instance->inventory.inventorySelectString && wrongItemTextNumber != 0) Text(wrongItemTextNumber);
    if (selfBubble && !IsActive(given) && !IsActive(item)) GameManager::instance->SelfThoughtSpeechBubble(selfBubbleImageNumber);
}

engine::Seq MouseHoleHand::HoleAnswersAgain() {
    co_await engine::Wait(0.15);
    GameManager::instance->ColliderOn(mouseHole);
    // The mark is cleared only if mouseHole resolves to an object with a MouseHole whose waitMark
    // is set; the collider call above does not depend on that.
    if (auto* hole = mouseHole.get() ? mouseHole->GetComponent<MouseHole>() : nullptr)
        if (!hole->waitMark.isNone()) GameManager::instance->ActiveOff(hole->waitMark);
}

engine::Seq MouseHoleHand::TakeItem() {
    auto* gm = GameManager::instance;
    sound::SFXPlay(sfx::kSuccess);
    gm->ActiveOn(item);
    gm->ActiveOn(given);
    gm->useItem();
    // Without this pause a quick second click would no longer find the item selected and would
    // send the hand away at once.
    gm->ColliderOff(object());
    co_await engine::Wait(0.8);
    gm->ColliderOn(object());
}

PORCELAIN_COMPONENT(MouseHoleHand)

}  // namespace game

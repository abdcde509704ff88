/*
 * Compares the item selected in the inventory with the expected one on a click in the right view,
 * and sends the click to Success or Failure. Clicks in another view are dropped before the
 * inventory is looked at. Both ways give a sound and a text.
 */
#include "game/components/UseItem.h"

#include "engine/World.h"
#include "game/components/Behaviour.h"
#include "game/core/GameManager.h"

namespace game {

using namespace behaviour;

void UseItem::Describe(engine::Schema<UseItem>& s) {
    s.summary("On click in its view, accepts the selected item when it is the expected one (consumes it, plays a sound, shows a text, switches objects), and refuses any other.");
    s.field("useItem", &UseItem::useItem);
    s.field("nowPosition", &UseItem::nowPosition);
    s.field("itemString", &UseItem::itemString);
    s.field("trueSoundNumber", &UseItem::trueSoundNumber);
    s.field("trueTextNumber", &UseItem::trueTextNumber);
    s.field("trueTextTime", &UseItem::trueTextTime);
    s.field("trueOnObjects", &UseItem::trueOnObjects);
    s.field("trueOffObjects", &UseItem::trueOffObjects);
    s.field("falseSoundNumber", &UseItem::falseSoundNumber);
    s.field("falseTextNumber", &UseItem::falseTextNumber);
    s.field("falseTextTime", &UseItem::falseTextTime);
    s.field("falseOnObjects", &UseItem::falseOnObjects);
    s.field("falseOffObjects", &UseItem::falseOffObjects);
    s.field("bubbles", &UseItem::bubbles);
    s.field("selfBubble", &UseItem::selfBubble);
    s.field("selfBubbleImageNumber", &UseItem::selfBubbleImageNumber);
    s.field("wrongItemTextNumber", &UseItem::wrongItemTextNumber);
}

void UseItem::OnClick() {
    if (!InView(nowPosition)) return;
    // nothing selected never matches
    if (Manager()->inventory.inventorySelectString == itemString) Success();
    else Failure();
}

void UseItem::Success() {
    // With useItem false the item is accepted but stays in the inventory.
    if (useItem) Manager()->useItem();
    sound::SFXPlayUnlessZero(trueSoundNumber);
    ShowTextUnlessZero(trueTextNumber, trueTextTime);
    ActivateAll(trueOnObjects);
    // Hiding comes after showing, so an object in both lists ends hidden, the reverse of
    // StartObjectOnOff.
    DeactivateAll(trueOffObjects);
}

void UseItem::Failure() {
    // The wrong-item text needs both a number and a selected item; a click with nothing selected
    // gets the ordinary failure text. A falseTextTime of 0 shows it for 3 s, one of 1.5 for 1.5 s.
    if (wrongItemTextNumber != 0 && Manager()->inventory.inventorySelectString)
        ShowText(wrongItemTextNumber, falseTextTime > 0 ? falseTextTime : 3.0f);
    else
        ShowTextUnlessZero(falseTextNumber, falseTextTime);
    sound::SFXPlayUnlessZero(falseSoundNumber);
    ShowBubble(bubbles, "UseItem on \"" + gameObject().path() + "\"");
    if (selfBubble) ShowSelfBubble(selfBubbleImageNumber);
    // The false lists take effect only when this constant is true.
    if (kFailureSwitchesObjects) {
        ActivateAll(falseOnObjects);
        DeactivateAll(falseOffObjects);
    }
}

PORCELAIN_COMPONENT(UseItem)

}  // namespace game

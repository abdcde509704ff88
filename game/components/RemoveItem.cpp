#include "game/components/RemoveItem.h"

#include "game/components/Behaviour.h"
#include "game/core/GameManager.h"

namespace game {

using namespace behaviour;

void RemoveItem::Describe(engine::Schema<RemoveItem>& s) {
    s.summary("On click in its view, takes a named item out of the inventory (when the player holds it).");
    s.field("nowPosition", &RemoveItem::nowPosition);
    s.field("itemString", &RemoveItem::itemString);
    s.field("itemImage", &RemoveItem::itemImage);
    s.field("sfxPlay", &RemoveItem::sfxPlay);
    s.field("sfxNumber", &RemoveItem::sfxNumber);
}

void RemoveItem::OnClick() {
    if (!InView(nowPosition)) return;
    if (sfxPlay) sound::SFXPlay(sfxNumber);
    // selected or not; an item the player does not hold leaves the inventory as it is
    Manager()->RemoveItem(itemString, itemImage);
}

PORCELAIN_COMPONENT(RemoveItem)

}  // namespace game

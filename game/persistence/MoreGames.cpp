/*
 * Opens one of two store addresses on a click. The edition is looked up through steamManager at
 * each click, not once at the start, and both addresses come from the component's fields.
 */
#include "game/persistence/MoreGames.h"

#include "engine/World.h"
#include "game/persistence/Platform.h"

namespace game {

void MoreGames::Describe(engine::Schema<MoreGames>& s) {
    s.summary("Opens the store page of the makers' other games: the desktop store in the desktop edition, the phone store otherwise.");
    s.field("steamManager", &MoreGames::steamManager);
    s.field("steamUrl", &MoreGames::steamUrl);
    s.field("appStoreUrl", &MoreGames::appStoreUrl);
}

void MoreGames::OnClick() { OpenWebAddress(world(), IsDesktopEdition(steamManager) ? steamUrl : appStoreUrl); }

PORCELAIN_COMPONENT(MoreGames)

}  // namespace game

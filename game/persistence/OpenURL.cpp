/*
 * A click passes the `url` field, unchanged, to OpenWebAddress together with the component's
 * world.
 */
#include "game/persistence/OpenURL.h"

#include "engine/World.h"
#include "game/persistence/Platform.h"

namespace game {

void OpenURL::Describe(engine::Schema<OpenURL>& s) {
    s.summary("A web-link button: a click opens `url` in the system's browser.");
    s.field("url", &OpenURL::url);
}

void OpenURL::OnClick() { OpenWebAddress(world(), url); }

PORCELAIN_COMPONENT(OpenURL)

}  // namespace game

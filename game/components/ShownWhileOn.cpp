/*
 * Copies the switch state of the source's chain of parents onto the shown objects, on enable and
 * at each update.
 */
#include "game/components/ShownWhileOn.h"

namespace game {

void ShownWhileOn::Describe(engine::Schema<ShownWhileOn>& s) {
    s.summary("Shows some objects while another object is switched on (with the objects above it up to a given one), and hides them while it is off.");
    s.field("source", &ShownWhileOn::source);
    s.field("within", &ShownWhileOn::within);
    s.field("shown", &ShownWhileOn::shown);
}

bool ShownWhileOn::SourceOn() const {
    engine::ObjRef at = source;
    // Without this check an empty source would skip the loop and count as on.
    if (!at.get()) return false;
    // An empty within lets the walk run up to the topmost object.
    for (; at.get() && at != within; at = at->parent())
        if (!at->activeSelf()) return false;
    return true;
}

void ShownWhileOn::Follow() {
    const bool on = SourceOn();
    for (engine::ObjRef& o : shown)
        if (engine::GameObject* g = o.get(); g && g->activeSelf() != on) g->SetActive(on);
}

PORCELAIN_COMPONENT(ShownWhileOn)

}  // namespace game

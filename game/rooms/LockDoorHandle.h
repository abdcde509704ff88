// A door handle that rattles (with a text and a sound where configured) unless its item is
// selected; with the item selected it does not react.
#pragma once
#include <optional>
#include <string>

#include "engine/Registry.h"

namespace game {

class LockDoorHandle : public engine::Component {
public:
    std::optional<std::string> nowPosition;  // empty: the plain panorama
    std::string itemString;                  // the item with which the handle does not rattle
    engine::ObjRef doorknob;
    int sfxNumber = 0;   // 0 plays nothing
    int textNumber = 0;  // 0 shows nothing

    static void Describe(engine::Schema<LockDoorHandle>& s);
    void OnClick() override;

private:
    engine::Seq Rattle();
};

}  // namespace game

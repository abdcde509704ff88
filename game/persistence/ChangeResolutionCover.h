// The cover over the resolution buttons: it stays in the phone edition and removes itself in
// the desktop edition.
#pragma once
#include "engine/Registry.h"

namespace game {

class ChangeResolutionCover : public engine::Component {
public:
    engine::ObjRef steamManager;

    static void Describe(engine::Schema<ChangeResolutionCover>& s);
    void Start() override;
};

}  // namespace game

// Shows a picture while the pointer is over this object.
#pragma once
#include "engine/Registry.h"

namespace game {

class OnEnterActiveImage : public engine::Component {
public:
    engine::ObjRef image;

    static void Describe(engine::Schema<OnEnterActiveImage>& s);
    void OnPointerEnter() override;
    void OnPointerExit() override;
};

}  // namespace game

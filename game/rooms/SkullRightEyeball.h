// The skull's right eye: the lighter lights a small fire in it, once.
#pragma once
#include <optional>
#include <string>

#include "engine/Registry.h"

namespace game {

class SkullRightEyeball : public engine::Component {
public:
    std::optional<std::string> nowPosition;
    std::string itemString;
    engine::ObjRef fire;

    static void Describe(engine::Schema<SkullRightEyeball>& s);
    void OnClick() override;
};

}  // namespace game

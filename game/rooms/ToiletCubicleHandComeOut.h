// The hand under cubicle 1's door slides out to its place; neither it nor its trigger takes
// clicks while it moves.
#pragma once
#include <optional>
#include <string>

#include "engine/Registry.h"

namespace game {

class ToiletCubicleHandComeOut : public engine::Component {
public:
    std::optional<std::string> nowPosition;
    engine::ObjRef hand;
    float targetX = 0;  // the hand's local end position
    float targetY = 0;
    float moveTime = 0;

    static void Describe(engine::Schema<ToiletCubicleHandComeOut>& s);
    void OnClick() override;

private:
    engine::Seq ComeOut();
};

}  // namespace game

// The uvula of the mouth behind the mirror: a click empties the message line, which wipes the
// letters the teeth have typed so far (while the teeth puzzle is not solved).
#pragma once
#include <optional>
#include <string>

#include "engine/Registry.h"

namespace game {

class UvulaText : public engine::Component {
public:
    std::optional<std::string> nowPosition;
    engine::ObjRef clear;  // the teeth puzzle's solve mark; while active, the uvula leaves the line

    static void Describe(engine::Schema<UvulaText>& s);
    void OnClick() override;
};

}  // namespace game

// A save point in a view: a click there prints "saved" (text 3) and writes the game file.
#pragma once
#include <optional>
#include <string>

#include "engine/Registry.h"

namespace game {

class SaveData : public engine::Component {
public:
    std::optional<std::string> nowPosition;

    static void Describe(engine::Schema<SaveData>& s);
    void OnClick() override;
};

}  // namespace game

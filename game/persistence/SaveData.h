// A save point in a view: a click there prints "saved" (text 3) and writes the game file. The
// objects of `savedShown` are saved as shown: the way out of the view shows them, and a game
// continued from the save starts out of it (the mirror's steam writing, after the first look).
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class SaveData : public engine::Component {
public:
    std::optional<std::string> nowPosition;
    std::vector<engine::ObjRef> savedShown;

    static void Describe(engine::Schema<SaveData>& s);
    void OnClick() override;
};

}  // namespace game

// One language's texts, indexed by text number. The game manager holds one table per language.
#pragma once
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

struct TextClass {
    std::vector<std::string> text;

    static void Describe(engine::Schema<TextClass>& s) { s.field("text", &TextClass::text); }
};

}  // namespace game

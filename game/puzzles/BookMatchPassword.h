// A digit wheel of the book's lock: each click in its view shows the next digit, sliding it in
// from moveY units away.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class BookMatchPassword : public engine::Component {
public:
    std::optional<std::string> nowPosition;  // compared as is
    std::vector<engine::ObjRef> numbers;      // the wheel's digits, one active at a time
    float moveY = -28.8f;
    float moveTime = 0.3f;

    static void Describe(engine::Schema<BookMatchPassword>& s);
    void OnClick() override;
};

}  // namespace game

// A web-link button.
#pragma once
#include <string>

#include "engine/Registry.h"

namespace game {

class OpenURL : public engine::Component {
public:
    std::string url;

    static void Describe(engine::Schema<OpenURL>& s);
    void OnClick() override;
};

}  // namespace game

// On click in its view, shows a text of the current language.
#pragma once
#include <optional>
#include <string>

#include "engine/Registry.h"

namespace game {

class OnClickTextPrint : public engine::Component {
public:
    std::optional<std::string> nowPosition;  // the view it acts in; empty: the plain screens
    int textNumber = 0;                      // text 0 is shown too
    float textTime = 0;

    static void Describe(engine::Schema<OnClickTextPrint>& s);
    void OnClick() override;
};

}  // namespace game

// The beetle on the basin's rim crawls to its end place when clicked, where it can be taken.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class SinkInsect : public engine::Component {
public:
    std::optional<std::string> nowPosition;
    std::vector<engine::ObjRef> insects;  // [0] the moving insect, [1] the insect at its end place
    float moveTime = 0;

    static void Describe(engine::Schema<SinkInsect>& s);
    void OnClick() override;

private:
    engine::Seq Crawl();
};

}  // namespace game

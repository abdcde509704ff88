// Opens the store page of the makers' other games: the desktop store in the desktop edition,
// the phone store otherwise.
#pragma once
#include <string>

#include "engine/Registry.h"

namespace game {

class MoreGames : public engine::Component {
public:
    engine::ObjRef steamManager;
    std::string steamUrl;
    std::string appStoreUrl;

    static void Describe(engine::Schema<MoreGames>& s);
    void OnClick() override;
};

}  // namespace game

// The clogged toilet bowl: the plunger item used on it goes in, pumps three times, uncovers the
// cheese and replaces the clogged lever by another one; the plunger stays, back in its place.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class CloggedToilet : public engine::Component {
public:
    static constexpr int kStrokes = 3;

    std::optional<std::string> nowPosition;
    std::string itemString;  // identity name of the plunger item
    engine::ObjRef plunger;
    engine::ObjRef cheese;
    std::vector<engine::ObjRef> levers;  // [0] the clogged lever, [1] the lever replacing it
    float delayTime1 = 0;  // before the plunger goes in
    float moveY1 = 0;      // how deep it goes into the bowl
    float moveTime1 = 0;   // of the way in, and of the way out
    float delayTime2 = 0;  // after it is in, and after the cheese shows
    float moveY2 = 0;      // depth of one stroke
    float moveTime2 = 0;   // of each half stroke
    int sfxNumber = 0;     // played at the start of every stroke
    float delayTime3 = 0;  // after every stroke
    float delayTime4 = 0;  // after the plunger is back out

    static void Describe(engine::Schema<CloggedToilet>& s);
    void OnClick() override;

private:
    engine::Seq Pump();
};

}  // namespace game

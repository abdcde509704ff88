// Cubicle 1's door while it is locked: every knock is answered "occupied", except the tenth,
// which someone inside knocks back, and the thirtieth, which they answer with three kicks that
// bulge the door. Each of those two happens once, while its object is active. Knocks while the
// door is busy are neither answered nor counted.
#pragma once
#include "engine/Registry.h"

namespace game {

class LockDoorAchievement : public engine::Component {
public:
    float waitTime = 0;
    float AchievementClear1Time1 = 0;
    float AchievementClear1Time2 = 0;
    float AchievementClear2Time1 = 0;
    float AchievementClear2Time2 = 0;
    engine::ObjRef achievementClear1;  // active while the tenth-knock reaction is still to come
    engine::ObjRef achievementClear2;  // active while the thirtieth-knock reaction is still to come
    float doorScaleChangeX = 0;        // the door's bulge per kick, added to its local scale
    float doorScaleChangeY = 0;

    static void Describe(engine::Schema<LockDoorAchievement>& s);
    void Start() override;
    void OnClick() override;

    int count() const { return count_; }  // accepted knocks

private:
    engine::Seq KnockBack();
    engine::Seq Kicked();
    engine::Seq Kicks();
    engine::Seq PlainKnock();

    bool work_ = false;
    int count_ = 0;
};

}  // namespace game

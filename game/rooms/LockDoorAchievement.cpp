/*
 * Counts the knocks it accepts and picks one of three reactions from the count. Each reaction
 * raises work_ until it is over, and OnClick drops clicks meanwhile, so the count stands still
 * during a reaction. The two special ones also switch off their own object, which keeps them from
 * repeating even after Start has set the count back to 0.
 */
#include "game/rooms/LockDoorAchievement.h"

#include "game/core/GameManager.h"
#include "game/rooms/RoomEvents.h"

namespace game {

using namespace rooms;

void LockDoorAchievement::Describe(engine::Schema<LockDoorAchievement>& s) {
    s.summary("Cubicle 1's locked door: every knock is answered \"occupied\", except the tenth, knocked back from inside, and the thirtieth, answered with three kicks that bulge the door.");
    s.field("waitTime", &LockDoorAchievement::waitTime);
    s.field("AchievementClear1Time1", &LockDoorAchievement::AchievementClear1Time1);
    s.field("AchievementClear1Time2", &LockDoorAchievement::AchievementClear1Time2);
    s.field("AchievementClear2Time1", &LockDoorAchievement::AchievementClear2Time1);
    s.field("AchievementClear2Time2", &LockDoorAchievement::AchievementClear2Time2);
    s.field("achievementClear1", &LockDoorAchievement::achievementClear1);
    s.field("achievementClear2", &LockDoorAchievement::achievementClear2);
    s.field("doorScaleChangeX", &LockDoorAchievement::doorScaleChangeX);
    s.field("doorScaleChangeY", &LockDoorAchievement::doorScaleChangeY);
}

void LockDoorAchievement::Start() {
    work_ = false;
    count_ = 0;
}

void LockDoorAchievement::OnClick() {
    if (!InView(std::nullopt) || work_) return;
    ++count_;
    // The count must match exactly: if achievementClear1 is inactive at knock 10, that knock gets
    // the plain answer and knock 11 does not make up for it.
    if (count_ == 10 && IsActive(achievementClear1)) StartSequence(KnockBack());
    else if (count_ == 30 && IsActive(achievementClear2)) StartSequence(Kicked());
    else StartSequence(PlainKnock());
}

engine::Seq LockDoorAchievement::KnockBack() {
    work_ = true;
    GameManager::instance->ActiveOff(achievementClear1);
    sound::SFXPlay(sfx::kThreeKnocks);
    co_await engine::Wait(waitTime + AchievementClear1Time1);
    sound::SFXPlay(sfx::kKnocksBack);
    co_await engine::Wait(AchievementClear1Time2);
    work_ = false;
}

engine::Seq LockDoorAchievement::Kicked() {
    work_ = true;
    GameManager::instance->ActiveOff(achievementClear2);
    sound::SFXPlay(sfx::kThreeKnocks);
    co_await engine::Wait(waitTime + AchievementClear2Time1);
    // Kicks runs beside this sequence and takes about 1.1 s (0.1 + 0.4 + 0.4 + 0.1 + 0.1).
    // AchievementClear2Time2 alone decides when the door answers again, so a shorter value lets a
    // knock in while the door still moves.
    StartSequence(Kicks());
    co_await engine::Wait(AchievementClear2Time2);
    work_ = false;
}

// three kicks from inside; the door bulges and comes back each time, ending at its own scale
engine::Seq LockDoorAchievement::Kicks() {
    auto* gm = GameManager::instance;
    sound::SFXPlay(sfx::kThreeKicks);
    co_await engine::Wait(0.1);
    for (int kick = 0; kick < 3; ++kick) {
        StartSequence(gm->ScaleChange(object(), doorScaleChangeX, doorScaleChangeY, 0.1f));
        co_await engine::Wait(0.1);
        // Adds the opposite amount, so each pair cancels out: a scale of 1 with a change of 0.2
        // goes to 1.2 and back to 1. The 0.3 s below covers the 0.1 s return and 0.2 s of rest.
        StartSequence(gm->ScaleChange(object(), -doorScaleChangeX, -doorScaleChangeY, 0.1f));
        if (kick < 2) co_await engine::Wait(0.3);
    }
}

engine::Seq LockDoorAchievement::PlainKnock() {
    work_ = true;
    Text(13);
    sound::SFXPlay(sfx::kThreeKnocks);
    co_await engine::Wait(waitTime);
    work_ = false;
}

PORCELAIN_COMPONENT(LockDoorAchievement)

}  // namespace game

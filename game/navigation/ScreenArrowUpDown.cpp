/*
 * Runs a view change in the dark for a key or a click. FadeTime returns one of two constants, and
 * FadeStep compares with the same constant to choose Work_1 or Work_015, so a third fade time
 * would run the long step.
 */
#include "game/navigation/ScreenArrowUpDown.h"

#include "engine/World.h"
#include "game/core/GameManager.h"
#include "game/navigation/Navigation.h"

namespace game {

void ScreenArrowUpDown::Update() {
    // ArrowReady comes first because it also proves that a game manager exists, which KeyWentDown
    // may rely on.
    if (nav::ArrowReady(object()) && KeyWentDown()) Work();
}

void ScreenArrowUpDown::OnClick() {
    if (nav::ArrowReady(object())) Work();
}

float ScreenArrowUpDown::FadeTime() const {
    const auto& view = GameManager::instance->nowPosition;
    for (const auto& place : longFadePlace)
        if (view && *view == place) return kLongFade;  // the plain panorama (null) is never listed
    return kShortFade;
}

void ScreenArrowUpDown::Work() {
    if (!GameManager::instance) return;
    StartSequence(FadeSequence(FadeTime()));
}

engine::Seq ScreenArrowUpDown::FadeStep(float t) {
    StartSequence(GameManager::instance->FadeIn(t));
    co_await engine::Wait(t);
    if (t != kShortFade) Work_1();
    else Work_015();
    if (GameManager* gm = GameManager::instance) StartSequence(gm->FadeOut(t));
}

}  // namespace game

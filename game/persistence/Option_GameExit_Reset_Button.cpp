/*
 * Opens a confirmation box with a fade. OnClick starts OnSure, which shows the box, turns off the
 * colliders of Yes and No, and turns them on again after the fade time.
 */
#include "game/persistence/Option_GameExit_Reset_Button.h"

#include "game/core/GameManager.h"
#include "game/persistence/Buttons.h"

namespace game {

namespace {
constexpr float kBoxFadeTime = 0.5f;
}

void Option_GameExit_Reset_Button::Describe(engine::Schema<Option_GameExit_Reset_Button>& s) {
    s.summary("The quit or reset button of the options: opens its confirmation box, whose Yes and No take clicks only once the box has faded in.");
    s.field("sure", &Option_GameExit_Reset_Button::sure);
    s.field("Yes", &Option_GameExit_Reset_Button::Yes);
    s.field("No", &Option_GameExit_Reset_Button::No);
}

void Option_GameExit_Reset_Button::OnClick() {
    // A click while the box is open would restart the fade and block Yes and No again.
    if (sure->activeSelf()) return;
    PlayButtonSound();
    StartSequence(OnSure());
}

engine::Seq Option_GameExit_Reset_Button::OnSure() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    gm->ActiveOn(sure);
    gm->ColliderOff(Yes);
    gm->ColliderOff(No);
    // The fade runs as its own sequence beside this one, so the wait below must use the same
    // duration.
    StartSequence(gm->ObjectFadeIn(sure, kBoxFadeTime));
    co_await engine::Wait(kBoxFadeTime);
    gm->ColliderOn(Yes);
    gm->ColliderOn(No);
}

PORCELAIN_COMPONENT(Option_GameExit_Reset_Button)

}  // namespace game

/*
 * A click plays the button sound and starts a sequence that blocks both answers, fades the box out
 * over half a second and then hides it.
 */
#include "game/persistence/Option_GameExit_Reset_No_Button.h"

#include "game/core/GameManager.h"
#include "game/persistence/Buttons.h"

namespace game {

namespace {
constexpr float kBoxFadeTime = 0.5f;
}

void Option_GameExit_Reset_No_Button::Describe(engine::Schema<Option_GameExit_Reset_No_Button>& s) {
    s.summary("No in a confirmation box: the box fades out and hides; its buttons take no clicks meanwhile.");
    s.field("sure", &Option_GameExit_Reset_No_Button::sure);
    s.field("Yes", &Option_GameExit_Reset_No_Button::Yes);
    s.field("No", &Option_GameExit_Reset_No_Button::No);
}

void Option_GameExit_Reset_No_Button::OnClick() {
    PlayButtonSound();
    StartSequence(OffSure());
}

engine::Seq Option_GameExit_Reset_No_Button::OffSure() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    gm->ColliderOff(Yes);
    gm->ColliderOff(No);
    // The fade runs as a sequence of its own, so this one waits the same kBoxFadeTime; a shorter
    // wait would hide the box in mid-fade.
    StartSequence(gm->ObjectFadeOut(sure, kBoxFadeTime));
    co_await engine::Wait(kBoxFadeTime);
    gm->ColliderOn(Yes);
    gm->ColliderOn(No);
    gm->ActiveOff(sure);
}

PORCELAIN_COMPONENT(Option_GameExit_Reset_No_Button)

}  // namespace game

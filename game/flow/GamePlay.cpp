/*
 * Starts one of three sequences on a click and, for a new game, lets the player cut the intro
 * short. NewGame starts each animation as a sequence of its own and waits for its duration, so
 * animation times and waits must be changed together. Before its first fade it stores the volume,
 * font size and text position that SkipIntro later restores. Update watches for a skip only while
 * skippable_ is set and intro_ runs. SkipIntro stops the sequences and sets the final state
 * directly, so a change to how NewGame ends must be made there too.
 */
#include "game/flow/GamePlay.h"

#include <cmath>

#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/flow/MiddleText.h"
#include "game/persistence/Buttons.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/SaveFiles.h"

namespace game {

using engine::Seq;
using engine::Wait;

namespace {
// Relative to the full opening, not the current one: a blink changes the y scale by 3500 / 32 =
// 109.375 and moves each mask by 900 / 32 = 28.125.
constexpr float kBlink = 32;                  // a blink closes and opens 1/32 of the full opening
// 1.5 + 0.25 = 1.75 s from the start of the fade-in.
constexpr double kTextShown = GamePlay::textFadeInTime + GamePlay::textDelayTime;  // before the fade-out

// Dereferences without a test; OnClick and SkipIntro check the instance before they lead here.
GameManager& GM() { return *GameManager::instance; }
}  // namespace

void GamePlay::Describe(engine::Schema<GamePlay>& s) {
    s.summary("The title menu's play button: a new game with the eye-opening intro, continue from the game file, or a fast start.");
    s.field("fast", &GamePlay::fast);
    s.field("eyeOpeningEffectParent", &GamePlay::eyeOpeningEffectParent);
    s.field("ghost", &GamePlay::ghost);
    s.field("onObjects", &GamePlay::onObjects);
    s.field("offObjects", &GamePlay::offObjects);
    s.field("topMask", &GamePlay::topMask);
    s.field("bottomMask", &GamePlay::bottomMask);
    s.field("migraine", &GamePlay::migraine);
    s.field("skipHint", &GamePlay::skipHint);
}

std::optional<engine::LookaheadView> GamePlay::ViewAhead(engine::World& w, const GameManager&) const {
    engine::GameObject* cam = w.Get(w.mainCamera());
    // A fast button, a missing camera or a switched-off click area gives no view to prepare.
    if (fast || !cam || !gameObject().areaEnabled()) return std::nullopt;
    // only while the title is on screen (in play it stands off the screens of the game)
    const engine::Vec3 p = cam->localPosition(), at = gameObject().position();
    if (std::fabs(at.x - p.x) > engine::kScreenWidth / 2 || std::fabs(at.y - p.y) > engine::kScreenHeight / 2)
        return std::nullopt;
    engine::LookaheadView v;
    // GameManager::CameraMove(2, 1): sorted, then two screens right and one up
    v.camera = engine::Vec3{GameManager::SortedCameraX(p.x) + 2 * engine::kScreenWidth, p.y + engine::kScreenHeight, p.z};
    // NewGame activates this object just before it moves the camera, so the view is reported with
    // it shown although it may still be inactive now.
    if (eyeOpeningEffectParent.get()) v.shown.push_back(eyeOpeningEffectParent);
    return v;
}

void GamePlay::OnClick() {
    if (!GameManager::instance) {
        engine::LogOnce("play button: no game manager");
        return;
    }
    PlayButtonSound();
    // fast wins over a game file, and a file that is not usable leads to a new game. Only the new
    // game's handle is kept, because only the intro can be skipped.
    if (fast) StartSequence(Fast());
    else if (DataManager::instance && DataManager::instance->GameFileUsable(kGameSlot)) StartSequence(LoadGame());
    else intro_ = StartSequence(NewGame());
}

// ---------------------------------------------------------------- skipping the intro

void GamePlay::Update() {
    if (!skippable_ || !IsRunning(intro_)) {
        // Hides the hint only when a hold or the skippable stretch has just ended; on idle frames
        // nothing is touched.
        if (held_ > 0 || skippable_) ShowSkipHint(0);
        held_ = 0;
        // Drops the flag when the intro was stopped by other means, so it cannot apply to a later
        // run.
        skippable_ = skippable_ && IsRunning(intro_);
        return;
    }
    const engine::Input& in = world().input();
    if (in.GetKeyDown(engine::Key::Escape)) {
        SkipIntro();
        return;
    }
    // Letting go starts the count over: two holds of 0.5 s do not add up to the 0.8 s needed.
    if (!in.GetButton()) {
        if (held_ > 0) ShowSkipHint(0);
        held_ = 0;
        return;
    }
    held_ += world().deltaTime();
    // The hint's opacity shows the progress: after 0.4 s of 0.8 s it is 0.5.
    ShowSkipHint(std::min(1.0f, held_ / skipHoldTime));
    if (held_ >= skipHoldTime) SkipIntro();
}

void GamePlay::ShowSkipHint(float amount) {
    if (!skipHint.get()) return;
    skipHint->SetActive(amount > 0);
    // The same amount sets visibility and opacity, so 0 both hides the mark and leaves it
    // transparent for the next hold.
    if (auto& sp = skipHint->sprite) sp->tint.a = amount;
}

void GamePlay::SkipIntro() {
    if (!GameManager::instance) return;
    GameManager& gm = GM();
    // Cleared before the work starts, so Update does not call this a second time.
    skippable_ = false;
    held_ = 0;
    ShowSkipHint(0);
    // the intro and every fade, text, shake and eye movement it started run on this component
    StopAllSequences();
    engine::Log("intro skipped");
    // The volume was read before the intro faded the music and must be back before BGMPlay, or the
    // new music could play too quietly.
    world().mixer().SetFloat("BGMVolume", musicDecibels_);
    // what the steps leave behind when they run out
    SetMiddleTextFontSize(middleFontSize_);
    // Text 23 is the last one the intro shows; its alpha is set to 0 below, as after its fade-out.
    SetMiddleText(CurrentTextOrEmpty(23));
    if (gm.middleText.get()) {
        // A shake stopped halfway would otherwise leave the text off its place.
        gm.middleText->setLocalPosition(middlePosition_);
        if (auto& t = gm.middleText->text) t->color.a = 0;
    }
    migraine->SetActive(false);
    ghost->SetActive(true);
    ResetEyeMaskPosScale();
    ActiveOnOffObjects();
    eyeOpeningEffectParent->SetActive(false);
    gm.scrollShadow->SetActive(true);
    sound::BGMPlay(bgm::kPlay);
    // Has to come after StopAllSequences, which would end this fade as well.
    StartSequence(gm.FadeOut(0.5f));
    ShowScrollArrowsAtLeftEnd();
    gm.nowPosition.reset();
    // Saved last, once the view, objects and position are those of play. NewGame has been stopped
    // by then, so its own save does not follow.
    if (DataManager::instance) DataManager::instance->SaveData(kGameSlot);
}

// ---------------------------------------------------------------- helpers

void GamePlay::ActiveOnOffObjects() {
    for (auto& o : onObjects) o->SetActive(true);
    // Runs after the first loop, so an object in both lists ends up inactive.
    for (auto& o : offObjects) o->SetActive(false);
}

void GamePlay::ResetEyeMaskPosScale() {
    // Zero offset and zero y scale is the closed eye. The eye movements are relative, so a reset
    // before an opening removes small errors left by earlier ones.
    for (engine::ObjRef m : {topMask, bottomMask}) {
        m->setLocalPosition({0, 0, 0});
        m->setLocalScale({maskMaxScale, 0, 1});
    }
}

void GamePlay::EyeMasks(float degree, float time, float sign) {
    // With degree 4 and sign 1, y is -900 / 4 = -225 and scale is 3500 / 4 = 875. The same degree
    // with sign -1 gives 225 and -875, which returns the masks to where they were.
    const float y = sign * maskMaxY / degree, scale = sign * maskMaxScale / degree;
    StartSequence(GM().Move(topMask, 0, y, time));
    StartSequence(GM().ScaleChange(topMask, 0, scale, time));
    // The lower mask mirrors the movement but takes the same scale change, so the opening stays
    // symmetrical.
    StartSequence(GM().Move(bottomMask, 0, -y, time));
    StartSequence(GM().ScaleChange(bottomMask, 0, scale, time));
}

void GamePlay::EyeOpeningEffectEyeOpen(float degree, float eyeOpenTime) { EyeMasks(degree, eyeOpenTime, 1); }

void GamePlay::EyeOpeningEffectEyeClose(float degree, float eyeCloseTime) { EyeMasks(degree, eyeCloseTime, -1); }

void GamePlay::TextIn(int number) {
    // Replaces the words at once, so the previous text must have faded out before this is called.
    SetMiddleText(CurrentTextOrEmpty(number));
    StartSequence(GM().TextFadeIn(GM().middleText, textFadeInTime));
}

void GamePlay::TextOut() { StartSequence(GM().TextFadeOut(GM().middleText, textFadeOutTime)); }

// ---------------------------------------------------------------- the intro

Seq GamePlay::NewGame() {
    GameManager& gm = GM();

    // what a skip puts back
    {
        // Read before the first fade below. m starts at 0 in case the mixer does not write a
        // value.
        float m = 0;
        world().mixer().GetFloat("BGMVolume", m);
        musicDecibels_ = m;
        middleFontSize_ = MiddleTextFontSize();
        if (gm.middleText.get()) middlePosition_ = gm.middleText->localPosition();
    }

    // 1. the title goes dark and quiet
    StartSequence(gm.FadeIn(2));
    StartSequence(gm.BGMFadeOut(2, 0.1f));
    co_await Wait(2);

    // 2. behind the closed eye, on the first view of play
    sound::StopBGM();
    // The eye is closed before its parent is shown and the camera moves, so the first view is not
    // seen open for a moment.
    ResetEyeMaskPosScale();
    eyeOpeningEffectParent->SetActive(true);
    gm.scrollShadow->SetActive(false);
    gm.nowPosition = "EyeOpeningEffect";
    gm.CameraMove(2, 1);
    // Not earlier: SkipIntro does not move the camera, so a skip before CameraMove would begin
    // play on the title's view.
    skippable_ = true;
    StartSequence(gm.FadeOut(0.15f));
    co_await Wait(2);

    // 3. a quarter open, one blink, closed
    EyeOpeningEffectEyeOpen(4, 0.8f);
    co_await Wait(0.8);
    for (int b = 0; b < 1; ++b) {
        // Closes by 1/32 and opens by the same amount, so the eye is back at a quarter: y scale
        // 875, then 765.625, then 875.
        EyeOpeningEffectEyeClose(kBlink, 0.125f);
        co_await Wait(0.125);
        EyeOpeningEffectEyeOpen(kBlink, 0.125f);
        co_await Wait(0.125);
    }
    EyeOpeningEffectEyeClose(4, 0.8f);
    // The closing takes 0.8 s and the pause 1.25 s, 2.05 s in all. The degree matches the opening
    // above, or the eye would not end closed.
    co_await Wait(eye_textDelayTime + 0.8);

    // 4. text 4
    TextIn(4);
    co_await Wait(kTextShown);
    TextOut();
    co_await Wait(textFadeOutTime + text_EyeDelayTime);

    // 5. half open, one blink, closed
    ResetEyeMaskPosScale();
    EyeOpeningEffectEyeOpen(2, 1);
    co_await Wait(1);
    for (int b = 0; b < 1; ++b) {
        EyeOpeningEffectEyeClose(kBlink, 0.125f);
        co_await Wait(0.125);
        EyeOpeningEffectEyeOpen(kBlink, 0.125f);
        co_await Wait(0.125);
    }
    EyeOpeningEffectEyeClose(2, 1);
    co_await Wait(eye_textDelayTime + 1);

    // 6. text 11, then at once 7. text 18
    TextIn(11);
    co_await Wait(kTextShown);
    TextOut();
    co_await Wait(textFadeOutTime + text_TextDelayTime);
    TextIn(18);
    co_await Wait(kTextShown);
    TextOut();
    co_await Wait(textFadeOutTime + text_EyeDelayTime);

    // 8. and 9. two quick glimpses
    ResetEyeMaskPosScale();
    EyeOpeningEffectEyeOpen(4, 0.45f);
    co_await Wait(0.45);
    EyeOpeningEffectEyeClose(4, 0.45f);
    // 0.45 s for the closing, then 0.4 s of dark.
    co_await Wait(0.45 + 0.4);
    ResetEyeMaskPosScale();
    // Half the opening in half the time of the glimpse before, so the lids move at the same speed.
    EyeOpeningEffectEyeOpen(8, 0.225f);
    co_await Wait(0.225);
    EyeOpeningEffectEyeClose(8, 0.225f);
    co_await Wait(0.225 + 0.2);

    // 10. wide open, five blinks, closed
    ResetEyeMaskPosScale();
    EyeOpeningEffectEyeOpen(1, 0.65f);
    co_await Wait(0.65);
    // Each blink takes 0.2 s, so the five take one second.
    for (int b = 0; b < 5; ++b) {
        EyeOpeningEffectEyeClose(kBlink, 0.1f);
        co_await Wait(0.1);
        EyeOpeningEffectEyeOpen(kBlink, 0.1f);
        co_await Wait(0.1);
    }
    EyeOpeningEffectEyeClose(1, 0.65f);
    co_await Wait(eye_textDelayTime + 0.65);

    // 11. text 19
    TextIn(19);
    co_await Wait(kTextShown);
    TextOut();
    co_await Wait(textFadeOutTime + text_EyeDelayTime);

    // 12. a glimpse; 13. wide open
    ResetEyeMaskPosScale();
    EyeOpeningEffectEyeOpen(4, 0.35f);
    co_await Wait(0.35);
    EyeOpeningEffectEyeClose(4, 0.35f);
    co_await Wait(0.35 + 0.15);
    ResetEyeMaskPosScale();
    // Stays open into the next step, where a closing with the same degree 1 undoes it in 0.1 s.
    EyeOpeningEffectEyeOpen(1, 0.5f);
    co_await Wait(0.5);

    // 14. the migraine flashes and the eye shuts
    sound::SFXPlay(sfx::kMigraine);
    // Made transparent before it is activated, so it does not show at full strength before its
    // fade begins.
    migraine->setTint({1, 1, 1, 0});
    migraine->SetActive(true);
    StartSequence(gm.ObjectFadeIn_SmoothStep(migraine, 0.1f, false));
    EyeOpeningEffectEyeClose(1, 0.1f);
    co_await Wait(0.1 + 0.25);

    // 15. text 22, large and shaking
    const float fontSize = MiddleTextFontSize();
    SetMiddleTextFontSize(60);
    SetMiddleText(CurrentTextOrEmpty(22));
    // The shake lasts 3.35 s: the 3 s wait below plus the 0.35 s fade-out, so the text shakes
    // until it is gone.
    StartSequence(gm.StartShake(gm.middleText, 1.4f, 1.4f, 0.03f, 0.35f + 3));
    StartSequence(gm.TextFadeIn(gm.middleText, 0.5f));
    co_await Wait(3);

    // 16.
    StartSequence(gm.TextFadeOut(gm.middleText, 0.35f));
    // The fade-out's 0.35 s and a pause of 0.3 s.
    co_await Wait(0.65);

    // 17. the migraine fades
    StartSequence(gm.ObjectFadeOut_SmoothStep(migraine, 1 + 0.35f + 3));
    // The fade takes 4.35 s and the wait 4.85 s, which leaves half a second before the next text.
    co_await Wait(0.35 + 1 + 3.5);

    // 18. text 24 at the usual size
    SetMiddleTextFontSize(fontSize);
    TextIn(24);
    co_await Wait(kTextShown);
    TextOut();
    co_await Wait(textFadeOutTime + text_EyeDelayTime + 0.25);

    // 19. the ghost; half open, four blinks, closed
    ghost->SetActive(true);
    ResetEyeMaskPosScale();
    EyeOpeningEffectEyeOpen(2, 1.5f);
    co_await Wait(1.5);
    for (int b = 0; b < 4; ++b) {
        EyeOpeningEffectEyeClose(kBlink, 0.125f);
        co_await Wait(0.125);
        EyeOpeningEffectEyeOpen(kBlink, 0.125f);
        co_await Wait(0.125);
    }
    // Undoes the half opening in 0.8 s, faster than the 1.5 s it took; only the degree has to
    // match, not the time.
    EyeOpeningEffectEyeClose(2, 0.8f);
    co_await Wait(eye_textDelayTime + 0.8);

    // 20. text 23
    migraine->SetActive(false);
    TextIn(23);
    co_await Wait(kTextShown);
    TextOut();
    co_await Wait(textFadeOutTime);

    // 21.
    StartSequence(gm.FadeIn(0.1f));
    // The cover is down after 0.1 s; the other 1.4 s pass in the dark, and the objects are
    // switched only after that.
    co_await Wait(1.5);

    // 22. the view of play under the cover
    ActiveOnOffObjects();
    eyeOpeningEffectParent->SetActive(false);
    gm.scrollShadow->SetActive(true);
    gm.ScreenArrowNone();
    co_await Wait(0.25);

    // 23.
    sound::BGMPlay(bgm::kPlay);
    // The music plays for 4 s under the cover before the picture appears.
    co_await Wait(4);

    // 24.
    StartSequence(gm.FadeOut(3));
    co_await Wait(3);

    // 25. play begins; the first game file is written here
    skippable_ = false;
    // Arrows come only after the cover has lifted, so the player cannot scroll while the fade
    // runs.
    ShowScrollArrowsAtLeftEnd();
    // Ends the "EyeOpeningEffect" position set in step 2, before the save, so the file is written
    // from the state of play.
    gm.nowPosition.reset();
    if (DataManager::instance) DataManager::instance->SaveData(kGameSlot);
    else engine::LogOnce("intro: no data manager, the game is not saved");
}

// ---------------------------------------------------------------- continue and fast start

Seq GamePlay::LoadGame() {
    GameManager& gm = GM();
    StartSequence(gm.FadeIn(2));
    co_await Wait(2);
    // Loaded only when the screen is dark, so the change of view is not seen.
    if (DataManager::instance) DataManager::instance->LoadData(kGameSlot);
    // After the load, so the two lists have the last word on the objects in them.
    ActiveOnOffObjects();
    // Not waited for: this sequence ends while the fade goes on, so the button must stay active
    // until it is done.
    StartSequence(gm.FadeOut(3));
}

Seq GamePlay::Fast() {
    GameManager& gm = GM();
    StartSequence(gm.FadeIn(0.15f));
    co_await Wait(0.15);
    // The same camera step as in the new game, taken under a short cover; this path neither reads
    // nor writes a game file.
    gm.CameraMove(2, 1);
    sound::BGMPlay(bgm::kPlay);
    ActiveOnOffObjects();
    ShowScrollArrowsAtLeftEnd();
    StartSequence(gm.FadeOut(0.15f));
}

PORCELAIN_COMPONENT(GamePlay)

}  // namespace game

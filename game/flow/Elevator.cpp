/*
 * Plays one of three timed sequences per accepted click, chosen from which door and whether the
 * character is active. Each sequence starts moves, fades and sounds side by side and then waits
 * for their durations, so the waits must follow the times passed to the animations. While a
 * sequence runs, the game manager's nowPosition holds another name, which makes OnClick ignore
 * further clicks; the first two sequences put the room's name back at their end. Start must have
 * stored the doors' resting places before a sequence uses them.
 */
#include "game/flow/Elevator.h"

#include "engine/Log.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/flow/MiddleText.h"

namespace game {

using engine::Seq;
using engine::Wait;

namespace {
// the closing lines of the ending
constexpr float kTextFadeIn = 1.5f;
constexpr float kTextFadeOut = 1.5f;
// The dark second after each of the first three closing lines; the last two have pauses of their
// own.
constexpr float kTextPause = 1;
constexpr float kEndingFontSize = 40;
constexpr float kRise = 1835;
// OpenDoor and OnCharacter set this name last, which lets an elevator configured with it take the
// next click.
constexpr const char* kPipeRoom = "Pipe Room";
}  // namespace

void Elevator::Describe(engine::Schema<Elevator>& s) {
    s.summary("The pipe room's elevator, in three clicks: the door opens, the character steps in, the door closes and the ending plays.");
    s.field("nowPosition", &Elevator::nowPosition).KeepEmpty();
    s.field("doors", &Elevator::doors).Length(2);
    s.field("doorMoveTime", &Elevator::doorMoveTime);
    s.field("fadeInTime", &Elevator::fadeInTime);
    s.field("sfxPlayDelayTime", &Elevator::sfxPlayDelayTime);
    s.field("character", &Elevator::character);
    s.field("takeElevatorSfxDelayTime", &Elevator::takeElevatorSfxDelayTime);
    s.field("fadeOutTime", &Elevator::fadeOutTime);
    s.field("elevatorMoveDelayTime", &Elevator::elevatorMoveDelayTime);
    s.field("elevatorMoveTime", &Elevator::elevatorMoveTime);
    s.field("elevatorFadeDelayTime", &Elevator::elevatorFadeDelayTime);
    s.field("clearFadeInTime", &Elevator::clearFadeInTime);
    s.field("clearBgmFadeOutTime", &Elevator::clearBgmFadeOutTime);
    s.field("hideObjects", &Elevator::hideObjects);
}

void Elevator::Start() {
    // Taken before a door moves, because both door slides are computed from the difference of
    // these two heights.
    for (size_t i = 0; i < 2 && i < doors.size(); ++i) doorsPos_[i] = doors[i]->localPosition();
}

void Elevator::OnClick() {
    GameManager* gm = GameManager::instance;
    // Also the lock against a second click: the sequences change the manager's nowPosition before
    // their first wait.
    if (!gm || gm->nowPosition != nowPosition) return;
    if (doors.size() < 2) {
        engine::LogOnce("elevator \"" + gameObject().path() + "\" needs its two doors");
        return;
    }
    // Closed door active: open it. Neither door active: nothing to do. Open door active: the
    // character steps in, or, when already inside, the ending starts.
    if (doors[0]->activeSelf()) StartSequence(OpenDoor());
    else if (!doors[1]->activeSelf()) return;
    else if (character->activeSelf()) StartSequence(Ending());
    else StartSequence(OnCharacter());
}

Seq Elevator::OpenDoor() {
    GameManager& gm = *GameManager::instance;
    // 1. the closed door slides to the open door's height
    gm.nowPosition = "Open Door";
    gm.ScreenArrowNone();
    // The distance is relative: with the closed door at y 100 and the open one at y 700, the
    // closed door moves by 600.
    StartSequence(gm.Move_SmoothStep(doors[0], 0, doorsPos_[1].y - doorsPos_[0].y, doorMoveTime));
    sound::SFXPlay(sfx::kElevatorDoor);
    co_await Wait(doorMoveTime);
    // 2.
    doors[1]->SetActive(true);
    // Both switches happen without a wait between them, so no frame is left with neither door
    // active.
    doors[0]->SetActive(false);
    gm.ScreenArrowBottom();
    // The arrow is already back, but the elevator still ignores clicks for this quarter second.
    co_await Wait(0.25);
    // 3.
    gm.nowPosition = kPipeRoom;
}

Seq Elevator::OnCharacter() {
    GameManager& gm = *GameManager::instance;
    // 1. dark
    gm.nowPosition = "On Character";
    gm.ScreenArrowNone();
    StartSequence(gm.FadeIn(fadeInTime));
    // The character may appear only once the screen is fully dark, so the wait covers the whole
    // fade plus the sound's delay.
    co_await Wait(fadeInTime + sfxPlayDelayTime);
    // 2. the character steps in
    sound::SFXPlay(sfx::kBoarding);
    // From here on the scene says the character is inside, so the next accepted click leads to
    // Ending.
    character->SetActive(true);
    gm.ScreenArrowBottom();
    const float clip = sound::SFXLength(sfx::kBoarding);
    // The dark lasts as long as the boarding sound plus the configured delay, so a longer clip
    // needs no change here.
    co_await Wait(clip + takeElevatorSfxDelayTime);
    // 3. light again
    StartSequence(gm.FadeOut(fadeOutTime));
    co_await Wait(fadeOutTime);
    // 4.
    gm.nowPosition = kPipeRoom;
}

Seq Elevator::Ending() {
    GameManager& gm = *GameManager::instance;
    // 0. the door closes
    if (gm.inventory.inventorySelectString) EndingInventory();
    // This sequence does not set the room's name again, so the elevator stays deaf to clicks from
    // here on.
    gm.nowPosition = "Ending";
    gm.ScreenArrowNone();
    // The opening slide in reverse: the open door moves from its own height to the closed door's,
    // by -600 in the example of heights 100 and 700.
    StartSequence(gm.Move_SmoothStep(doors[1], 0, doorsPos_[0].y - doorsPos_[1].y, doorMoveTime));
    sound::SFXPlay(sfx::kElevatorDoor);
    co_await Wait(doorMoveTime + elevatorMoveDelayTime);
    // 1. the cabin rises
    StartSequence(gm.Move_SmoothStep(object(), 0, kRise, elevatorMoveTime));
    sound::SFXPlay(sfx::kElevatorRises);
    // With the default times the fade starts 1 s into the 3 s rise and takes 2 s, so the screen is
    // dark just as the cabin stops.
    co_await Wait(elevatorFadeDelayTime);
    // 2. the screen and the music fade out
    StartSequence(gm.FadeIn(clearFadeInTime));
    StartSequence(gm.BGMFadeOut(clearBgmFadeOutTime, 0.1f));
    // Waits for the music, not the picture. If clearFadeInTime is made longer than
    // clearBgmFadeOutTime, the camera jumps before the screen is dark.
    co_await Wait(clearBgmFadeOutTime);
    // 3. on to the end picture, still dark
    sound::StopBGM();
    gm.CameraMove(5, -1);
    for (auto& o : hideObjects) o->SetActive(false);
    co_await Wait(1.5);

    // 4. to 13. five closing lines
    const float fontSize = MiddleTextFontSize();
    // The former size is kept in fontSize and put back in step 14, since the middle text is shared
    // with other code.
    SetMiddleTextFontSize(kEndingFontSize);
    SetMiddleText(CurrentTextOrEmpty(25));
    StartSequence(gm.TextFadeIn(gm.middleText, kTextFadeIn));
    // The wait includes the fade-in: 1.5 + 2 = 3.5 s, of which the line stands fully visible for
    // 2.
    co_await Wait(kTextFadeIn + 2);
    StartSequence(gm.TextFadeOut(gm.middleText, kTextFadeOut));
    // The next text may be set only after the fade-out has ended, or the words would change while
    // still visible.
    co_await Wait(kTextFadeOut + kTextPause);

    SetMiddleText(WithLineBreaks(CurrentTextOrEmpty(26)));
    StartSequence(gm.TextFadeIn(gm.middleText, kTextFadeIn));
    co_await Wait(kTextFadeIn + 3);
    StartSequence(gm.TextFadeOut(gm.middleText, kTextFadeOut));
    co_await Wait(kTextFadeOut + kTextPause);

    SetMiddleText(CurrentTextOrEmpty(27));
    StartSequence(gm.TextFadeIn(gm.middleText, kTextFadeIn));
    co_await Wait(kTextFadeIn + 2);
    StartSequence(gm.TextFadeOut(gm.middleText, kTextFadeOut));
    co_await Wait(kTextFadeOut + kTextPause);

    SetMiddleText(CurrentTextOrEmpty(28));
    StartSequence(gm.TextFadeIn(gm.middleText, kTextFadeIn));
    co_await Wait(kTextFadeIn + 0.25);
    StartSequence(gm.TextFadeOut(gm.middleText, kTextFadeOut));
    co_await Wait(kTextFadeOut + 0.5);

    SetMiddleText(CurrentTextOrEmpty(29));
    StartSequence(gm.TextFadeIn(gm.middleText, kTextFadeIn));
    co_await Wait(kTextFadeIn + 3.5);
    StartSequence(gm.TextFadeOut(gm.middleText, kTextFadeOut));
    co_await Wait(kTextFadeOut + 3);

    // 14. the end picture with the closing text, to new music
    SetMiddleTextFontSize(fontSize);
    const int l = gm.languageNumber;
    // A language number outside the table gives an empty closing text instead of a bad index.
    std::string closing = l >= 0 && l < int(gm.clearTexts.size()) ? gm.clearTexts[l] : std::string();
    // Seven line breaks follow the closing text, so blank lines stand below it.
    if (auto& t = gm.endText->text) t->text = WithLineBreaks(closing) + std::string(7, '\n');
    else engine::LogOnce("the game manager's endText is not a text element");
    sound::BGMPlay(bgm::kPlay);
    // The cover lifts last, when the picture, its text and the music are in place.
    StartSequence(gm.FadeOut(3));
}

void Elevator::EndingInventory() {
    GameManager& gm = *GameManager::instance;
    Inventory& inv = gm.inventory;
    const int k = inv.inventorySelectInt;
    // The two lists are checked separately, as their lengths may differ. The chosen slot's
    // highlighted object goes off and its plain one comes on.
    if (k >= 0 && k < int(gm.inventorys_choise.size())) gm.inventorys_choise[k]->SetActive(false);
    if (k >= 0 && k < int(gm.inventorys.size())) gm.inventorys[k]->SetActive(true);
    for (auto& slot : gm.inventorys) gm.ColliderOff(slot);
    // An empty selection string is what counts as nothing selected; Ending tests the same string
    // before it calls this method.
    inv.inventorySelectString.reset();
    gm.ItemTextPrint(std::nullopt);
    StartSequence(gm.OffInventoryArrow());
}

PORCELAIN_COMPONENT(Elevator)

}  // namespace game

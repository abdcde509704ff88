// The elevator: the door, the character, and the ending's timeline.
#include <algorithm>

#include "GameFixture.h"
#include "engine/Log.h"
#include "game/flow/Elevator.h"

namespace gametest {
namespace {

using engine::ObjRef;
using engine::Vec3;

// Puts a cabin with two doors, a character and one outside object in the scene. All waits are
// short multiples of a quarter second, so the tests can add them up by hand.
class FlowElevator : public GameFixture {
protected:
    ObjRef cabin, closedDoor, openDoor, character, hidden;
    game::Elevator* elevator = nullptr;

    FlowElevator() {
        // The highest clip index assigned is 85, so the list needs 86 entries before the
        // assignments below.
        audio->sfxClip.resize(86);
        audio->sfxClip[27] = {"sfx/01"};  // 0.5 s
        audio->sfxClip[77] = {"sfx/02"};
        audio->sfxClip[85] = {"sfx/03"};  // 1 s

        BeginBuild();
        cabin = MakeSprite("Elevator", {}, {0, -200, 0}, true, {600, 600});
        closedDoor = MakeSprite("DoorClosed", cabin, {0, 0, -1}, false);
        // Its local y of 400 is the height the closed door has to slide up to. It starts inactive,
        // so the cabin begins closed.
        openDoor = MakeSprite("DoorOpen", cabin, {0, 400, -1}, false);
        openDoor->SetActive(false);
        character = MakeSprite("Character", cabin, {0, 0, -2}, false);
        character->SetActive(false);
        hidden = MakeSprite("PipeRoomThing", {}, {0, 900, 0}, false);
        elevator = w.Get(cabin)->AddComponent<game::Elevator>();
        elevator->nowPosition = "Pipe Room";
        elevator->doors = {closedDoor, openDoor};
        elevator->doorMoveTime = 0.5f;
        elevator->fadeInTime = 0.5f;
        elevator->sfxPlayDelayTime = 0.25f;
        elevator->character = character;
        elevator->takeElevatorSfxDelayTime = 0.25f;
        elevator->fadeOutTime = 0.5f;
        elevator->elevatorMoveDelayTime = 0.25f;
        elevator->elevatorMoveTime = 2;
        elevator->elevatorFadeDelayTime = 1;
        elevator->clearFadeInTime = 1;
        elevator->clearBgmFadeOutTime = 1.5f;
        elevator->hideObjects = {hidden};
        EndBuild();
        StepFrames(1);
        // Set after the first frame, so nothing run in that frame can overwrite it. It equals the
        // elevator's own nowPosition, which is what lets a click on the cabin through.
        gm->nowPosition = "Pipe Room";
    }

    // Counts over the whole list of sounds the world has played, so the result is a running total
    // and not the number since the last check.
    int Played(const std::string& clip) const {
        return int(std::count(w.soundsPlayed().begin(), w.soundsPlayed().end(), clip));
    }
    // Jumps to the state with the door open without running the first click. The closed door
    // therefore stays at y 0 and no sound is counted.
    void Open() {
        closedDoor->SetActive(false);
        openDoor->SetActive(true);
    }
};

TEST_F(FlowElevator, ClicksInAnotherViewDoNothing) {
    // "Pipe Room2" begins with the accepted name, so a comparison by prefix would wrongly let it
    // through.
    for (const char* view : {"Pipe Room2", "", "Ending"}) {
        gm->nowPosition = view;
        Click(cabin);
        StepSeconds(1);
        EXPECT_TRUE(Active(closedDoor)) << view;
        EXPECT_EQ(gm->nowPosition, std::optional<std::string>(view));
    }
    gm->nowPosition.reset();
    Click(cabin);
    EXPECT_TRUE(Active(closedDoor));
    // Checked once at the end: the total covers the clicks of the loop as well as this one.
    EXPECT_EQ(Played("sfx/01"), 0);
}

TEST_F(FlowElevator, TheFirstClickOpensTheDoor) {
    Click(cabin);
    EXPECT_EQ(gm->nowPosition, std::optional<std::string>("Open Door"));
    for (auto& a : arrows) EXPECT_FALSE(Shown(a));
    EXPECT_EQ(Played("sfx/01"), 1);
    Click(cabin);  // during the step: refused by its own view
    EXPECT_EQ(Played("sfx/01"), 1);
    StepSeconds(0.5);
    EXPECT_FALSE(Active(closedDoor));
    EXPECT_TRUE(Active(openDoor));
    EXPECT_EQ(closedDoor->localPosition().y, 400);  // slid up to the open door's height
    EXPECT_TRUE(Shown(arrows[1]));
    EXPECT_EQ(gm->nowPosition, std::optional<std::string>("Open Door"));
    // The doors change places at 0.5 s, but the view is held for another 0.25 s. Until then
    // further clicks are still refused.
    StepSeconds(0.25);
    EXPECT_EQ(gm->nowPosition, std::optional<std::string>("Pipe Room"));
    EXPECT_FALSE(Active(character));
}

TEST_F(FlowElevator, TheSecondClickPutsTheCharacterIn) {
    Open();
    const double t0 = w.time() + 2 * kDt;  // the click lands in the second frame of Click
    Click(cabin);
    EXPECT_EQ(gm->nowPosition, std::optional<std::string>("On Character"));
    EXPECT_TRUE(Active(fade));
    while (!Active(character)) StepFrames(1);
    EXPECT_NEAR(w.time() - t0, 0.75, 1e-6);  // fade in + the delay
    EXPECT_EQ(Played("sfx/03"), 1);
    EXPECT_TRUE(Shown(arrows[1]));
    while (gm->nowPosition != std::optional<std::string>("Pipe Room")) StepFrames(1);
    EXPECT_NEAR(w.time() - t0, 0.75 + 1 + 0.25 + 0.5, 1e-6);  // clip, delay, fade out
    EXPECT_FALSE(Active(fade));
}

TEST_F(FlowElevator, WithBothDoorsGoneAClickDoesNothing) {
    // The open door is already inactive from the fixture, so now neither door is active and the
    // click has no door state to act on.
    closedDoor->SetActive(false);
    Click(cabin);
    StepSeconds(1);
    EXPECT_EQ(gm->nowPosition, std::optional<std::string>("Pipe Room"));
    EXPECT_FALSE(Active(character));
    EXPECT_FALSE(Active(fade));
}

TEST_F(FlowElevator, TheEndingKeepsItsTextTimeline) {
    Open();
    character->SetActive(true);
    gm->languageNumber = 2;
    // In C++ the doubled backslash gives two characters, a backslash and an n. Text 25 must reach
    // the screen with them unchanged, while text 26 and the clear text must have them turned into
    // real line breaks.
    gm->textArr[2].text[25] = "kept\\nas is";
    gm->textArr[2].text[26] = "two\\nlines";
    gm->clearTexts[2] = "the\\nend";
    // Differs from the 40 expected during the ending, so the check after the loop can tell that
    // the old size was put back.
    middleText->text->fontSize = 52;
    audio->BGMPlay(1);
    Give("apple", 0);
    Click(slots[0]);
    ASSERT_EQ(gm->inventory.inventorySelectString, std::optional<std::string>("apple"));

    const double t0 = w.time() + 2 * kDt;  // the click lands in the second frame of Click
    // Taken before the click, because the final positions are checked as offsets from these.
    const Vec3 cabinAt = cabin->localPosition(), cam = camera->position();
    Click(cabin);
    // step 0: the selection is put away first
    EXPECT_FALSE(gm->inventory.inventorySelectString);
    EXPECT_EQ(Line(itemText), "");
    EXPECT_FALSE(Active(slotsChoise[0]));
    EXPECT_TRUE(Active(slots[0]));
    for (auto& s : slots) EXPECT_FALSE(s->areaEnabled());
    EXPECT_EQ(gm->nowPosition, std::optional<std::string>("Ending"));

    // A line is recorded when it is not empty and differs from the last one recorded. Gaps between
    // lines add no entries.
    std::vector<std::pair<double, std::string>> lines;
    std::vector<float> sizes;
    double endAt = -1, stoppedAt = -1;
    // The end text is due at 4.75 + 32.25 = 37 s, so 45 s leaves 8 s for what follows it.
    while (w.time() - t0 < 45) {
        const std::string& s = Line(middleText);
        if (!s.empty() && (lines.empty() || lines.back().second != s)) {
            lines.push_back({w.time() - t0, s});
            sizes.push_back(middleText->text->fontSize);
        }
        if (stoppedAt < 0 && audio->PlayingBGM() == -1) stoppedAt = w.time() - t0;
        if (endAt < 0 && !Line(endText).empty()) endAt = w.time() - t0;
        StepFrames(1);
    }
    // step 3 begins after 0.5 + 0.25, 1 and 1.5 seconds; step 4 after 1.5 more
    EXPECT_NEAR(stoppedAt, 3.25, 1e-6);
    const double step4 = 3.25 + 1.5;
    ASSERT_EQ(lines.size(), 5u);
    // Seconds from the start of step 4. The last line, for example, is due 4.75 + 22.75 = 27.5 s
    // after the click.
    const double at[5] = {0, 6, 13, 19, 22.75};
    const char* text[5] = {"kept\\nas is", "two\nlines", "L2:27", "L2:28", "L2:29"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(lines[i].first - step4, at[i], 1e-6) << i;
        EXPECT_EQ(lines[i].second, text[i]);
        EXPECT_EQ(sizes[i], 40);
    }
    EXPECT_NEAR(endAt - step4, 32.25, 1e-6);
    EXPECT_EQ(Line(endText), "the\nend" + std::string(7, '\n'));
    EXPECT_EQ(middleText->text->fontSize, 52);

    EXPECT_EQ(gm->nowPosition, std::optional<std::string>("Ending"));
    EXPECT_EQ(openDoor->localPosition().y, 0);  // closed again
    EXPECT_EQ(cabin->localPosition(), (cabinAt + Vec3{0, 1835, 0}));
    // The camera ends 5 * 3840 = 19200 to the right and 2160 down from where it stood at the
    // click.
    EXPECT_EQ(camera->position(), (cam + Vec3{5 * 3840.0f, -2160, 0}));
    EXPECT_FALSE(Active(hidden));
    EXPECT_EQ(audio->PlayingBGM(), 1);
    EXPECT_FALSE(Active(fade));
    for (auto& a : arrows) EXPECT_FALSE(Shown(a));
}

TEST_F(FlowElevator, AnEndingWithoutASelectionLeavesTheSlotsAlone) {
    Open();
    character->SetActive(true);
    // The item is given but its slot is not clicked, the one difference that matters from the
    // ending above. With nothing selected, the slots must stay clickable.
    Give("apple", 0);
    Click(cabin);
    EXPECT_EQ(gm->nowPosition, std::optional<std::string>("Ending"));
    for (auto& s : slots) EXPECT_TRUE(s->areaEnabled());
}

}  // namespace
}  // namespace gametest

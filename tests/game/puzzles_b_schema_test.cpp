// The glass tube, pipe room, door and face components as scene data sees them: field names in
// their order, the defaults that are not zero, and the array lengths the scene check refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Registry.h"
#include "game/puzzles/PipeHandle.h"
#include "game/puzzles/PipeRoomDoorPassword.h"

namespace {

// Checks the registered description of each puzzle component against tables written out by hand,
// so a renamed, moved, added or dropped field fails here and not when a scene is read. Classes are
// looked up in the registry by name, and their fields are compared by name and order. Two defaults
// are read from freshly built components instead. The last test asks each field's length rule
// directly which array sizes it accepts. No world or scene is loaded for any of this.
TEST(PuzzlesBSchema, EveryClassWithItsFieldsInOrder) {
    struct ClassFields {
        const char* name;
        std::vector<std::string> fields;
    };
    // Names are compared letter for letter, so spellings such as "clearObejcts" and
    // "answerFinders" have to stay exactly as the classes register them. A change to a class's
    // fields needs the same change in its row.
    const ClassFields table[] = {
        {"GlassTube", {"nowPosition", "itemString", "dropper", "liquidTime", "glassTubes", "answerColors", "clearObject",
                       "clearOnLiquids", "delayTime1", "blood", "bloodOnTime", "formalin", "eyeball", "delayTime2",
                       "bloodFadeOutTime", "levers", "arm"}},
        {"PipeHandle", {"nowPosition", "rotateZ", "rotateTime", "handlesScript", "rotateNumber", "answerRotateNumber",
                        "anotherHandles", "delayTime1", "delayTime2", "blood", "faucets", "handleParents"}},
        {"PipeRoomWallSculpture", {"rotateTime", "moveTime", "afterWall", "clearPosGap", "clearWalls", "wallParents",
                                   "frontalWalls", "steamManager", "mobilePosControlX", "mobilePosControlY"}},
        {"PipeRoomDoorPassword", {"nowPosition", "numbers", "moveY", "moveTime", "buttons", "answers", "clearDelayTime",
                                  "doors", "mouseHoleHand", "ifOffClear"}},
        {"PipeRoomDoorMove", {"nowPosition", "changePosition", "targetX", "targetY", "pigeonParent", "pigeon", "moveTime",
                              "mouse"}},
        {"PipeRoomDoorClose", {"nowPosition", "doors", "arm", "armMoveX", "armMoveTime", "delayTime1", "moveX1", "moveX2",
                               "moveTime", "delayTime2", "mouse", "pipeRoomDoors"}},
        {"PipeRoomVent", {"nowPosition", "mouse", "moveTime", "delayTime"}},
        {"PipeRoomMouseHole", {"nowPosition", "eyes", "eyeChangeGapTime", "delayTime1", "pupil", "pupilMoveTime1",
                               "pupilMoveTime2", "delayTime2"}},
        {"SinkDrawerFace", {"nowPosition", "faces", "answers", "answerFaces", "clearOnObject", "clearoffObject", "ifOnClear"}},
        {"ToiletHead", {"nowPosition", "leftEye", "rightEye", "nose", "mouse", "face", "faceChangeTime", "answerCount",
                        "clearObejcts", "ifOnClear"}},
        {"HandModel", {"nowPosition", "frameHand", "fingers", "answerFinders", "middleFinger"}},
        {"TeethText", {"nowPosition", "addText", "clear", "delayTime1", "delayTime2", "sheeps", "sheepMoveY", "sheepMoveTime",
                       "zooms", "wastedBaskets", "ifOnClear"}},
        {"TeethShake", {"nextTooth_UpTrue_DownFalse", "nowPosition"}},
        {"UvulaText", {"nowPosition", "clear"}},
    };
    for (const ClassFields& c : table) {
        const engine::ComponentClass* k = engine::Registry::Get().Find(c.name);
        // ASSERT ends the test at the first class that is not registered, because k is
        // dereferenced just below. A wrong field list is merely an EXPECT, so the remaining
        // classes are still compared.
        ASSERT_NE(k, nullptr) << c.name;
        std::vector<std::string> names;
        for (auto& f : k->fields) names.push_back(f.name);
        // Vector equality covers length and order as well as names: an extra field at the end
        // fails just as two swapped ones do.
        EXPECT_EQ(names, c.fields) << c.name;
    }
}

TEST(PuzzlesBSchema, DefaultsThatAreNotZero) {
    // The valve handle tests rely on this value: their fixture leaves rotateZ unset and expects
    // -45 degrees per click, which makes eight clicks a full circle.
    EXPECT_FLOAT_EQ(game::PipeHandle{}.rotateZ, -45);
    EXPECT_FLOAT_EQ(game::PipeRoomDoorPassword{}.moveTime, 0.3f);
}

// Arrays whose entries the code reads by place: the scene check refuses other lengths.
TEST(PuzzlesBSchema, TheSceneCheckRefusesArraysOfTheWrongLength) {
    struct Case {
        const char* cls;
        const char* field;
        std::vector<size_t> allowed, refused;
    };
    // Two kinds of rule appear. Where the code needs a fixed number of entries, one length is
    // allowed and its neighbours are refused, as with 3 against 2 and 4 for "handlesScript". Where
    // it needs at least one entry, 0 is refused and both 1 and a larger size pass, as with 1 and
    // 10 for "numbers".
    const Case cases[] = {
        {"GlassTube", "levers", {2}, {0, 1, 3}},
        {"PipeHandle", "handlesScript", {3}, {0, 2, 4}},
        {"PipeHandle", "answerRotateNumber", {3}, {0, 2, 4}},
        {"PipeHandle", "faucets", {2}, {1, 3}},
        {"PipeHandle", "handleParents", {2}, {1, 3}},
        {"PipeRoomWallSculpture", "wallParents", {3}, {2, 4}},
        {"PipeRoomWallSculpture", "frontalWalls", {2}, {1, 3}},
        {"PipeRoomDoorPassword", "numbers", {1, 10}, {0}},
        {"PipeRoomDoorPassword", "answers", {1, 4}, {0}},
        {"PipeRoomDoorPassword", "doors", {2}, {1, 3}},
        {"PipeRoomDoorClose", "doors", {2}, {1, 3}},
        {"PipeRoomDoorClose", "pipeRoomDoors", {2}, {1, 3}},
        {"PipeRoomVent", "mouse", {3}, {0, 2, 4}},
        {"PipeRoomMouseHole", "eyes", {1, 6}, {0}},
        {"SinkDrawerFace", "faces", {4}, {0, 3, 5}},
        {"SinkDrawerFace", "answers", {1, 4}, {0}},
        {"ToiletHead", "face", {2}, {1, 3}},
        {"ToiletHead", "answerCount", {6}, {5, 7}},
        {"ToiletHead", "clearObejcts", {2}, {1, 3}},
        {"HandModel", "fingers", {4}, {3, 5}},
        {"HandModel", "answerFinders", {5}, {4, 6}},
        {"HandModel", "middleFinger", {2}, {1, 3}},
        {"TeethText", "sheeps", {2}, {1, 3}},
        {"TeethText", "zooms", {2}, {1, 3}},
        {"TeethText", "wastedBaskets", {2}, {1, 3}},
    };
    for (const Case& c : cases) {
        const engine::ComponentClass* k = engine::Registry::Get().Find(c.cls);
        ASSERT_NE(k, nullptr) << c.cls;
        const engine::FieldInfo* f = k->Field(c.field);
        // Stops at a field name the class does not have, since f is dereferenced next. The message
        // gives class and field, because many rows share this line.
        ASSERT_NE(f, nullptr) << c.cls << "." << c.field;
        for (size_t n : c.allowed) EXPECT_TRUE(f->LengthAllowed(n)) << c.cls << "." << c.field << " " << n;
        // The rule is asked about a number and no array is built. Lists assigned in code do not
        // pass through this call, which is how the pipe room tests can give a handle one entry or
        // a wheel none, and why those components must cope with short lists themselves.
        for (size_t n : c.refused) EXPECT_FALSE(f->LengthAllowed(n)) << c.cls << "." << c.field << " " << n;
    }
}

}  // namespace

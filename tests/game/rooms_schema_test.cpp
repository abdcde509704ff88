// The room events as scene data sees them: every class with its fields in order, and the scene
// check refusing the arrays the events would otherwise read past.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/Files.h"
#include "engine/Registry.h"
#include "engine/SceneLoader.h"

namespace {

// One row of the expected schema: the name a class is looked up by in the registry, and its fields
// in the order the registry lists them. Both are plain text, so the test needs no header of the
// event classes themselves.
struct ClassFields {
    const char* name;
    std::vector<std::string> fields;
};

// Finds each row's class in the registry and compares the complete field list by exact string
// equality. A field that is renamed, added, dropped or moved fails its row. Spellings such as
// schaleChangeTime and AchievementClear1Time1 must stay here just as the classes register them.
TEST(RoomsSchema, EveryClassWithItsFieldsInOrder) {
    const ClassFields table[] = {
        {"ToiletCubicleHand", {"nowPosition", "itemString", "toiletPaper", "delayTime1", "delayTime2", "doors", "toiletShadow"}},
        {"ToiletCubicleHandComeOut", {"nowPosition", "hand", "targetX", "targetY", "moveTime"}},
        {"ToiletArm", {"nowPosition", "itemString", "arms", "delayTime1", "moveY", "moveTime", "delayTime2", "tree"}},
        {"ToiletDoorOpen", {"onDoor", "offDoor"}},
        {"ToiletHeadDown", {"delayTime", "moveY", "moveTime", "headParent", "levers"}},
        {"WasteBasketSheepUp", {"nowPosition", "sheep", "paper", "zooms", "delayTime1", "cameraMoveTime", "delayTime2", "moveY", "moveTime"}},
        {"SheepMouseCameraMove", {"nowPosition", "changePosition", "targetX", "targetY"}},
        {"VenusFlytrap1", {"nowPosition", "itemString", "leftHeads", "rightHeads", "insect", "delayTime1", "delayTime2", "toiletLever"}},
        {"VenusFlytrap2", {"nowPosition", "itemString", "leftHeads", "rightHeads", "fly", "delayTime1", "delayTime2", "eyeball"}},
        {"BloodDrop", {"nowPosition", "bloods", "delayTime1", "bloodMoveY", "bloodMoveTime", "delayTime2", "fingerParent", "finger",
                       "fingerMoveTime"}},
        {"SinkFinger", {"nowPosition", "itemString", "finger", "ring", "delayTime1", "moveTime", "delayTime2", "insectParent", "insect",
                        "insectMoveTime", "delayTime3"}},
        {"SinkInsect", {"nowPosition", "insects", "moveTime"}},
        {"SinkFaucet", {"nowPosition", "anotherFaucet", "blood", "finger", "insect"}},
        {"CleaningSinkFaucet", {"nowPosition", "itemString", "faucets", "cleaningSinkZoom"}},
        {"CleaningSinkPigeon", {"nowPosition", "pigeons", "delayTime1", "cigarettes", "cigaretteMoveTime", "itemString", "delayTime2",
                                "smoke", "delayTime3", "delayTime4", "cigar"}},
        {"CleaningSinkPigeon2", {"nowPosition", "itemString", "pigeons", "flyTime", "wrongItemTextNumber", "selfBubble", "selfBubbleImageNumber"}},
        {"OctopusSucker", {"nowPosition", "suckers", "schaleChangeTime", "answers", "delayTime1", "faucets", "delayTime2", "pigeon",
                           "pigeonMoveTime"}},
        {"MonaLisaCigar", {"nowPosition", "itemString", "fire", "ashesParent", "ashes", "delayTime1", "ashesMask", "burnTime",
                           "offObjects", "lastOffObject"}},
        {"MonaLisaEyebrow", {"nowPosition", "itemString", "anotherButton", "eyebrows", "floorEyebrows", "monaLisas", "dropEyebrowY",
                             "dropEyebrowRotateZ", "dropEyebrowTime", "clearTime1", "clearTime2", "hand", "ring", "handMoveY",
                             "handMoveTime", "scriptParent"}},
        {"FloorEyebrowCameraMove", {"nowPosition", "changePosition", "eyebrows"}},
        {"EyeBallMove", {"moveY", "moveTime", "rotateZ", "rotateTime"}},
        {"SkullEye", {"nowPosition", "itemString", "eyes", "delayTime1", "skullTop", "skullMoveTime", "notes", "noteMoveTime",
                      "scriptParent"}},
        {"SkullRightEyeball", {"nowPosition", "itemString", "fire"}},
        {"Uvula", {"nowPosition", "leftMoves", "rightMoves", "moveTimes"}},
        {"MouseHole", {"nowPosition", "cheese", "reward", "hand", "outMark", "waitMark"}},
        {"MouseHoleHand", {"nowPosition", "mouseHole", "itemStrings", "item", "given", "wrongItemTextNumber", "selfBubble",
                           "selfBubbleImageNumber"}},
        {"TreeWound", {"nowPosition", "itemString", "wounds"}},
        {"TreeZoom", {"nowPosition"}},
        {"LockDoor", {"textNumber", "sfxNumber", "waitTime"}},
        {"LockDoorAchievement", {"waitTime", "AchievementClear1Time1", "AchievementClear1Time2", "AchievementClear2Time1",
                                 "AchievementClear2Time2", "achievementClear1", "achievementClear2", "doorScaleChangeX",
                                 "doorScaleChangeY"}},
        {"LockDoorHandle", {"nowPosition", "itemString", "doorknob", "sfxNumber", "textNumber"}},
        {"CleaningToolBoxDoorLock", {"itemString", "textNumber", "textImage", "locks", "cleaningSupplies", "rotateTime", "delayTime1"}},
    };
    for (const ClassFields& c : table) {
        const engine::ComponentClass* k = engine::Registry::Get().Find(c.name);
        // ASSERT rather than EXPECT, because k is dereferenced on the next lines. A class that is
        // not registered ends the test here, with its name in the message.
        ASSERT_NE(k, nullptr) << c.name;
        std::vector<std::string> names;
        for (auto& f : k->fields) names.push_back(f.name);
        // Comparing the two vectors checks length, spelling and order at once. EXPECT lets the
        // loop go on, so one run reports every class whose fields differ.
        EXPECT_EQ(names, c.fields) << c.name;
    }
    // the family's shared piece is not a component of its own
    EXPECT_EQ(engine::Registry::Get().Find("VenusFlytrap"), nullptr);
}

// A one-object scene with one component whose array field has `n` entries (null objects, or
// zeros for numbers); returns the scene check's errors on that field.
std::vector<std::string> ArrayErrors(const char* cls, const char* field, int n, bool numbers) {
    namespace fs = std::filesystem;
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's files. Calls within one process reuse the same path, which works because each call
    // removes the folder before it returns.
    const fs::path root = fs::temp_directory_path() / ("porcelain-rooms-scene-" + std::to_string(::getpid()));
    fs::create_directories(root / "scenes" / "Rooms");
    std::string list = "[";
    // The separator goes before every entry but the first. With n = 2 and numbers false the list
    // becomes [null, null]; with n = 0 the loop adds nothing and the list is [], which the
    // OctopusSucker rows need for their short length of 0.
    for (int i = 0; i < n; ++i) list += std::string(i ? ", " : "") + (numbers ? "0" : "null");
    list += "]";
    // Both files are written through temporary streams, which close at the end of their statement.
    // The text is therefore on disk before CheckScene reads it; a named stream still open at that
    // point could leave the file incomplete.
    std::ofstream(root / "scenes" / "Rooms" / "scene.json") << R"({"files": ["rooms.json"]})";
    // For ToiletArm, arms and n = 1 this writes [{"name": "Event", "components": [{"type":
    // "ToiletArm", "arms": [null]}]}]. The component carries no other field.
    std::ofstream(root / "scenes" / "Rooms" / "rooms.json")
        << R"([{"name": "Event", "components": [{"type": ")" << cls << R"(", ")" << field << R"(": )" << list << "}]}]";
    // A copy of the current asset folders, taken before they are replaced by the temporary root.
    // They are put back right after the check, so that later tests in this process find their own
    // assets again.
    const std::vector<std::string> oldDirs = engine::AssetDirs();
    engine::SetAssetDirs({root.string()});
    std::vector<engine::SceneError> errors;
    engine::CheckScene("Rooms", errors);
    engine::SetAssetDirs(oldDirs);
    fs::remove_all(root);
    std::vector<std::string> out;
    // Keeps the messages of errors whose field text contains the wanted name and drops warnings.
    // The component leaves its other fields out, so whatever the check reports about those must
    // not count against the array under test.
    for (auto& e : errors)
        if (e.field.find(field) != std::string::npos && !e.warning) out.push_back(e.message);
    return out;
}

// One length rule. In every row of the table below rightLength is shortLength + 1, so each pair
// marks the exact limit: one entry fewer is refused, and the limit itself is accepted.
struct ArrayRule {
    const char* cls;
    const char* field;
    int shortLength;  // refused
    int rightLength;  // accepted
    bool numbers;
};

// Runs each rule twice through ArrayErrors, once just below the limit and once on it. For
// ToiletCubicleHand.doors, two entries must give an error and three must give none. When an event
// starts to read further into an array, both lengths of its row have to move up together.
TEST(RoomsSchema, TheSceneCheckRefusesArraysTooShortForTheEvents) {
    const ArrayRule rules[] = {
        {"ToiletCubicleHand", "doors", 2, 3, false},
        {"ToiletArm", "arms", 1, 2, false},
        {"ToiletHeadDown", "levers", 1, 2, false},
        {"WasteBasketSheepUp", "zooms", 1, 2, false},
        {"VenusFlytrap1", "leftHeads", 1, 2, false},
        {"VenusFlytrap2", "rightHeads", 1, 2, false},
        {"BloodDrop", "bloods", 1, 2, false},
        {"SinkInsect", "insects", 1, 2, false},
        {"CleaningSinkFaucet", "faucets", 3, 4, false},
        {"CleaningSinkPigeon", "pigeons", 3, 4, false},
        {"CleaningSinkPigeon", "cigarettes", 1, 2, false},
        {"CleaningSinkPigeon2", "pigeons", 4, 5, false},
        {"OctopusSucker", "suckers", 0, 1, false},
        {"OctopusSucker", "answers", 0, 1, false},
        {"OctopusSucker", "faucets", 1, 2, false},
        {"MonaLisaEyebrow", "floorEyebrows", 1, 2, false},
        {"MonaLisaEyebrow", "monaLisas", 1, 2, false},
        {"FloorEyebrowCameraMove", "eyebrows", 1, 2, false},
        {"SkullEye", "eyes", 1, 2, false},
        {"SkullEye", "skullTop", 1, 2, false},
        {"SkullEye", "notes", 1, 2, false},
        {"Uvula", "leftMoves", 2, 3, true},
        {"Uvula", "rightMoves", 1, 2, true},
        {"Uvula", "moveTimes", 4, 5, true},
        {"TreeWound", "wounds", 1, 2, false},
        {"CleaningToolBoxDoorLock", "textImage", 2, 3, false},
        {"CleaningToolBoxDoorLock", "locks", 1, 2, false},
        {"CleaningToolBoxDoorLock", "cleaningSupplies", 1, 2, false},
    };
    // Each pass builds, checks and removes two small scenes, one for each length, so the rows do
    // not depend on one another or on their order.
    for (const ArrayRule& r : rules) {
        const auto refused = ArrayErrors(r.cls, r.field, r.shortLength, r.numbers);
        // Exactly one error is wanted, not one for each absent entry. ASSERT also guards the
        // refused[0] below, which would read past an empty vector if the check had accepted the
        // short array.
        ASSERT_EQ(refused.size(), 1u) << r.cls << "." << r.field;
        // The message has to state the length that was found, as in "has 2" for a doors array of
        // two entries, so that whoever edits the scene can see what is there.
        EXPECT_NE(refused[0].find("has " + std::to_string(r.shortLength)), std::string::npos) << refused[0];
        // The accepted array still holds nulls or zeros, so this also pins that such entries are
        // no error on the field: the rule is about length alone.
        EXPECT_TRUE(ArrayErrors(r.cls, r.field, r.rightLength, r.numbers).empty()) << r.cls << "." << r.field;
    }
}

}  // namespace

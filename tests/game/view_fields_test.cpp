// Empty view names in scene data. A component's view field configured "" means the plain screens
// (the current view null), for every component with such a field, except the few whose view is
// compared exactly as given: there "" is a view of that name, which a plain screen never is.
#include <functional>
#include <set>

#include "engine/Files.h"
#include "engine/Registry.h"
#include "engine/SceneLoader.h"
#include "game/components/OnClickTextPrint.h"
#include "game/flow/Elevator.h"
#include "game/puzzles/BookMatchPassword.h"
#include "game/puzzles/BookZoom.h"
#include "game/puzzles/MatchPasswordClick.h"
#include "game/puzzles/ToiletHead.h"
#include "game/puzzles/ToiletLeverNomal.h"
#include "game/puzzles/WirePuzzleData.h"
#include "game/puzzles/WirePuzzlePiece.h"
#include "GameFixture.h"

using namespace engine;

namespace gametest {
namespace {

// The string-or-none fields whose empty value is kept as it is. Views compared exactly: the
// elevator, the padlock's click wheels, the bookshelf, the book's close-up and its wheels.
// Views set as they are given: the doors and camera moves that name the view they enter.
const std::set<std::string> kKeptAsIs = {
    "Elevator.nowPosition",        "MatchPasswordClick.nowPosition",  "BookshelfGame.nowPosition",
    "BookZoom.nowPosition",        "BookMatchPassword.nowPosition",   "PipeRoomDoorMove.changePosition",
    "SheepMouseCameraMove.changePosition", "FloorEyebrowCameraMove.changePosition",
};

TEST(ViewFields, EveryEmptyStringOrNoneFieldBecomesNoneWhenItStartsButTheOnesKeptAsIs) {
    std::set<std::string> seen;
    int views = 0;
    for (const ComponentClass* k : Registry::Get().All()) {
        for (const FieldInfo& f : k->fields) {
            if (f.type != FieldType::NullableString || f.array) continue;
            const std::string name = k->name + "." + f.name;
            std::unique_ptr<Component> c = k->create();
            auto& value = *static_cast<std::optional<std::string>*>(f.addr(c.get()));
            value = "";
            EmptyToNone(*c);
            if (kKeptAsIs.count(name)) {
                seen.insert(name);
                EXPECT_EQ(value, std::optional<std::string>("")) << name << " is compared or set as it is";
            } else {
                EXPECT_EQ(value, std::nullopt) << name << ": empty means none";
            }
            views += f.name == "nowPosition";
        }
    }
    EXPECT_EQ(seen, kKeptAsIs) << "a field kept as is was renamed or lost";
    EXPECT_GT(views, 40) << "the game's view fields were not found";
}

// An empty view kept as is never matches a plain screen: the game's own scene has none.
TEST(ViewFields, TheGameSceneHasNoEmptyViewKeptAsIs) {
    const std::vector<std::string> saved = AssetDirs();
    SetAssetDirs({std::string(PORCELAIN_SOURCE_DIR) + "/assets", std::string(PORCELAIN_BINARY_DIR) + "/assets"});
    std::vector<SceneError> errors;
    const bool ok = CheckScene("Game", errors);
    SetAssetDirs(saved);
    ASSERT_TRUE(ok);
    for (const SceneError& e : errors) {
        const size_t dot = e.field.find('.');
        const ComponentClass* k = dot == std::string::npos ? nullptr : Registry::Get().Find(e.field.substr(0, dot));
        const FieldInfo* f = k ? k->Field(e.field.substr(dot + 1)) : nullptr;
        EXPECT_FALSE(f && f->keepEmpty) << e.ToString();
    }
}

// One component configured with the view "", started, then clicked with the current view `now`.
class ViewFieldsEmpty;
struct Made {
    ObjRef clicked;
    std::function<bool()> acted;  // whether the click did the component's work
};
struct Case {
    const char* name;
    std::optional<std::string> now;  // the current view when clicked
    bool acts;
    Made (*make)(ViewFieldsEmpty&);  // makes the component, its view ""
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name << (c.now ? " in the view \"\"" : " on a plain screen"); }

class ViewFieldsEmpty : public GameFixture, public ::testing::WithParamInterface<Case> {
public:
    static constexpr Vec3 kAt{0, 300, 0};  // clear of the fixture's arrows and panel

    template <class T>
    T* View(const char* name) {
        T* c = Make<T>(name, kAt);
        c->nowPosition = "";
        return c;
    }
    ObjRef Part(const std::string& name, bool active = true) { return Obj(name, {0, -600, 0}, active); }
    std::vector<ObjRef> Digits(int count) {
        std::vector<ObjRef> v;
        for (int i = 0; i < count; ++i) v.push_back(Part("Digit" + std::to_string(i), i == 0));
        return v;
    }
    static std::function<bool()> ActiveNow(ObjRef o) {
        return [o] { return o->activeSelf(); };
    }
    game::GameManager* Gm() const { return gm; }
    bool MessageIs(int textNumber) const { return Line(text) == TextOf(0, textNumber); }
    int PlayedSfx(int n) const { return Played(n); }
};

// --- components whose empty view means the plain screens
Made HeadPart(ViewFieldsEmpty& f) {
    auto* head = f.View<game::ToiletHead>("Nose");
    head->nose = true;
    head->face = {f.Part("Calm"), f.Part("Reacting", false)};
    head->faceChangeTime = 1;
    return {head->object(), f.ActiveNow(head->face[1])};
}
Made PlainLever(ViewFieldsEmpty& f) {
    auto* lever = f.View<game::ToiletLeverNomal>("Lever");
    lever->sfxNumber = 3;
    lever->leverRotateZ = 30;
    lever->leverRotateTime = 0.1f;
    return {lever->object(), [&f] { return f.PlayedSfx(3) == 1; }};
}
Made WirePiece(ViewFieldsEmpty& f) {
    auto* data = f.Part("Wires")->AddComponent<game::WirePuzzleData>();
    auto* piece = f.View<game::WirePuzzlePiece>("Piece");
    piece->wirePuzzleData = data->ref<game::WirePuzzleData>();
    piece->choiseShadow = f.Part("Highlight", false);
    return {piece->object(), f.ActiveNow(piece->choiseShadow)};
}
Made Sign(ViewFieldsEmpty& f) {
    auto* sign = f.View<game::OnClickTextPrint>("Sign");
    sign->textNumber = 2;
    sign->textTime = 3;
    return {sign->object(), [&f] { return f.MessageIs(2); }};
}

// --- components whose view is compared as it is
Made Elevator(ViewFieldsEmpty& f) {
    auto* elevator = f.View<game::Elevator>("Cabin");
    elevator->doors = {f.Part("Closed"), f.Part("Open", false)};
    elevator->character = f.Part("Character", false);
    elevator->doorMoveTime = 0.5f;
    return {elevator->object(), [&f] { return f.Gm()->nowPosition == "Open Door"; }};
}
Made PadlockWheel(ViewFieldsEmpty& f) {
    auto* wheel = f.View<game::MatchPasswordClick>("PadlockWheel");
    wheel->numbers = f.Digits(10);
    wheel->answers = {wheel->numbers[7]};
    return {wheel->object(), f.ActiveNow(wheel->numbers[1])};
}
Made BookWheel(ViewFieldsEmpty& f) {
    auto* wheel = f.View<game::BookMatchPassword>("BookWheel");
    wheel->numbers = f.Digits(10);
    return {wheel->object(), f.ActiveNow(wheel->numbers[1])};
}
Made BookCloseUp(ViewFieldsEmpty& f) {
    auto* book = f.View<game::BookZoom>("Book");
    book->bookZoom = f.Part("OpenBook", false);
    book->pages = {f.Part("Page0"), f.Part("Page1", false)};
    book->previousButton = f.Part("Previous");
    book->nextButton = f.Part("Next");
    return {book->object(), f.ActiveNow(book->bookZoom)};
}

TEST_P(ViewFieldsEmpty, TheClickActsOnlyWhereTheEmptyViewMatches) {
    const Case& c = GetParam();
    Made m = c.make(*this);
    StepFrames(1);  // it starts
    gm->nowPosition = c.now;
    Click(m.clicked);
    StepFrames(2);
    EXPECT_EQ(m.acted(), c.acts);
}

const std::optional<std::string> kPlain = std::nullopt;
const std::optional<std::string> kNamedEmpty = std::string();

INSTANTIATE_TEST_SUITE_P(
    Cases, ViewFieldsEmpty,
    ::testing::Values(
        // empty means the plain screens
        Case{"ToiletHead", kPlain, true, HeadPart}, Case{"ToiletHead", kNamedEmpty, false, HeadPart},
        Case{"ToiletLeverNomal", kPlain, true, PlainLever}, Case{"ToiletLeverNomal", kNamedEmpty, false, PlainLever},
        Case{"WirePuzzlePiece", kPlain, true, WirePiece}, Case{"WirePuzzlePiece", kNamedEmpty, false, WirePiece},
        Case{"OnClickTextPrint", kPlain, true, Sign}, Case{"OnClickTextPrint", kNamedEmpty, false, Sign},
        // compared as is: empty is a view of that name, never a plain screen
        Case{"Elevator", kPlain, false, Elevator}, Case{"Elevator", kNamedEmpty, true, Elevator},
        Case{"MatchPasswordClick", kPlain, false, PadlockWheel}, Case{"MatchPasswordClick", kNamedEmpty, true, PadlockWheel},
        Case{"BookMatchPassword", kPlain, false, BookWheel}, Case{"BookMatchPassword", kNamedEmpty, true, BookWheel},
        Case{"BookZoom", kPlain, false, BookCloseUp}, Case{"BookZoom", kNamedEmpty, true, BookCloseUp}),
    [](const ::testing::TestParamInfo<Case>& i) {
        return std::string(i.param.name) + (i.param.now ? "_InTheViewNamedEmpty" : "_OnAPlainScreen");
    });

}  // namespace
}  // namespace gametest

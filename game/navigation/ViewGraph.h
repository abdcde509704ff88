// The way back out of every view: one row per view name, read by the bottom arrow's short view
// step. A row gives the next view, where the restroom background, the camera and the scroll
// shadow go, which of the bottom arrow's restroomObjects are restored, and the next arrow mode;
// four rows start an animated event instead of, or after, the plain step.
#pragma once
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "game/navigation/RestroomObjects.h"

namespace game {
class GameManager;
}

namespace game::viewgraph {

// A coordinate written K keeps the value it has.
inline constexpr float K = std::numeric_limits<float>::quiet_NaN();

struct Pos3 {
    float x = K, y = K, z = K;
};

enum class Bg { Unchanged, Reset, Set };
struct Background {
    Bg kind = Bg::Unchanged;
    Pos3 position{};
    Pos3 scale{};
};
inline constexpr Background kSameBg{};
inline constexpr Background kReset{Bg::Reset};
constexpr Background Bgd(Pos3 position, Pos3 scale) { return {Bg::Set, position, scale}; }

// Cubicle 1's close-up, written once for the rows into it and the bottom arrow's way out of the
// pipe room: where the restroom background stands and how large, and the camera's x over
// cubicle 1 on the panorama. The rows into it from the panorama put the background at z 0; the
// ways back from the pipe room keep its z.
inline constexpr Background kCubicle1CloseUp = Bgd({-635, 240, 0}, {1.5f, 1.5f, 1});
inline constexpr Background kCubicle1CloseUpKeptZ =
    Bgd({kCubicle1CloseUp.position.x, kCubicle1CloseUp.position.y, K}, kCubicle1CloseUp.scale);
inline constexpr float kCubicle1CameraX = 1510;

struct Camera {
    bool set = false;
    Pos3 position{};
};
inline constexpr Camera kSameCam{};
constexpr Camera Cam(float x, float y, float z) { return {true, {x, y, z}}; }

struct Shadow {
    bool set = false;
    float x = 0;  // the scroll shadow goes to (x, 0, 0)
};
inline constexpr Shadow kSameShadow{};
constexpr Shadow ShadowAt(float x) { return {true, x}; }

enum class Op { None, On, Opaque, Activate, Deactivate, Place };
struct ObjectOp {
    Op op = Op::None;
    int index = -1;
    float x = 0, y = 0;  // Place: the local position (z kept)
};
constexpr ObjectOp On(restroom::Index n) { return {Op::On, n}; }              // click area re-enabled
constexpr ObjectOp Opaque(restroom::Index n) { return {Op::Opaque, n}; }      // TransparencyOn
constexpr ObjectOp Activate(restroom::Index n) { return {Op::Activate, n}; }  // ActiveOn
constexpr ObjectOp Off(restroom::Index n) { return {Op::Deactivate, n}; }     // ActiveOff
constexpr ObjectOp Place(restroom::Index n, float x, float y) { return {Op::Place, n, x, y}; }
using Objects = std::array<ObjectOp, 5>;

enum class Arrows { Unchanged, Bottom, Scroll, ScrollLeftHidden, ScrollRightHidden };

enum class Event { None, FlyPigeon, RunMouse1, RunMouse2, RemoveTree };
enum class When { Never, InsteadIfActive, InsteadIfBothInactive, AfterIfActive };
struct EventCall {
    Event event = Event::None;
    When when = When::Never;
    int a = -1, b = -1;  // the restroomObjects the condition tests
};
constexpr EventCall InsteadIfActive(Event e, restroom::Index n) { return {e, When::InsteadIfActive, n}; }
constexpr EventCall InsteadIfBothInactive(Event e, restroom::Index n, restroom::Index m) { return {e, When::InsteadIfBothInactive, n, m}; }
constexpr EventCall AfterIfActive(Event e, restroom::Index n) { return {e, When::AfterIfActive, n}; }

inline constexpr const char* kPlain = nullptr;  // the plain panorama (null view)

struct ViewStep {
    const char* view;            // the current view this row leaves
    const char* alsoView;        // a second view with the same way back, or nullptr
    const char* next;            // the next view; kPlain for the plain panorama
    Background background;       // backGround_Restroom
    Camera camera;               // the camera's local position
    Shadow scrollShadow;
    Objects objects;             // restroomObjects to restore, in order
    Arrows arrows;
    EventCall event{};
    bool clearsText = false;     // the message line is cleared (TextPrint of "" for 0 s)
};

inline constexpr int kRows = 36;
inline constexpr int kRestroomObjects = 54;

const std::array<ViewStep, kRows>& Table();

// The first row whose view matches exactly, or nullptr (the plain panorama has no row).
const ViewStep* Find(const std::optional<std::string>& view);

// Whether the row's event is due, by the activation of its restroomObjects.
bool EventDue(const EventCall& e, const std::vector<engine::ObjRef>& restroomObjects);
inline bool Instead(const EventCall& e) { return e.when == When::InsteadIfActive || e.when == When::InsteadIfBothInactive; }

// The plain step of a row, all in one frame: next view, background, camera, scroll shadow,
// objects, arrow mode.
void ApplyPlain(const ViewStep& row, GameManager& gm, const std::vector<engine::ObjRef>& restroomObjects);

// A position with the row's kept coordinates taken from the current one.
engine::Vec3 WithKept(engine::Vec3 current, Pos3 p);
// Moves and scales the background to a Bgd placement (K keeps a coordinate).
void PlaceBackground(engine::ObjRef bg, const Background& b);

}  // namespace game::viewgraph

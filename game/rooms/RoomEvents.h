// The small pieces the room events share: the view and item checks, reading activation and
// list entries safely, moves that end at a given local position, placing objects and the
// camera (sounds are game/audio/Sound.h's, included here for the rooms).
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "game/audio/Sound.h"

namespace game {
class GameManager;
}

namespace game::rooms {

using ObjList = std::vector<engine::ObjRef>;

// The game manager; nullptr (logged once) when there is none.
GameManager* GM();
// The view check: the current view equals `view` (null equals only null).
bool InView(const std::optional<std::string>& view);
// The item check: the selected item's identity name equals `item` (nothing selected never does).
bool Selected(const std::string& item);

// The object's own active flag; a missing object is not active.
inline bool IsActive(engine::ObjRef o) { return o.get() && o->activeSelf(); }
// Whether every object of the list is active (an empty list is).
bool AllActive(const ObjList& objects);

// Entry i of a list, or no object past its end (operations through it do nothing, logged once).
inline engine::ObjRef At(const ObjList& objects, std::size_t i) {
    return i < objects.size() ? objects[i] : engine::ObjRef{};
}
// Entry i of a list of numbers, or 0 past its end.
inline float At(const std::vector<float>& values, std::size_t i) { return i < values.size() ? values[i] : 0.0f; }

// Activates `on`, then deactivates `off`.
void Swap(engine::ObjRef on, engine::ObjRef off);

// A game manager move so that the object ends at local (x, y): by the difference from where
// it is now. To be started by the caller on itself.
engine::Seq MoveTo(engine::ObjRef o, float x, float y, float time, bool colliderOff = false);
engine::Seq MoveTo_SmoothStep(engine::ObjRef o, float x, float y, float time);

// Transform pieces, z (and the other angles) unchanged.
void SetLocalXY(engine::ObjRef o, float x, float y);
void SetLocalX(engine::ObjRef o, float x);
void SetLocalY(engine::ObjRef o, float y);
void Lower(engine::ObjRef o, float by);  // local y down by `by`
void SetAngleZ(engine::ObjRef o, float z);
float AngleZ(engine::ObjRef o);  // local z angle in [0, 360)
void SetDrawOrder(engine::ObjRef o, int order);  // objects without a picture are left alone

// The main camera's local position, z unchanged.
void CameraTo(float x, float y);
void CameraToX(float x);
// The shared restroom background at a local position (z unchanged) and a scale (z 1).
void BackgroundTo(float x, float y, float scale);
void BackgroundTo(float x, float y, float z, float scale);

// Text n of the current language for `time` seconds.
void Text(int n, float time = 3.0f);

}  // namespace game::rooms

// The shared pieces of the small reusable components: switching lists of objects through the
// game manager, the move and rotation chosen by a component's easing flags, and the "wait, then
// act" sequence most of them are made of. Sounds and music are game/audio/Sound.h's (included).
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "game/audio/Sound.h"

namespace game {
class GameManager;
}

namespace game::behaviour {

using ObjList = std::vector<engine::ObjRef>;

// The game manager, or nullptr (logged once) when there is none.
GameManager* Manager();
// Whether the current view is `view` (null equals only null); false without a game manager.
bool InView(const std::optional<std::string>& view);
// In OnDisable: whether the component's object was switched off (its view left, say), rather
// than destroyed (a scene unloaded), which is told as a disable first too.
bool SwitchedOff(const engine::Component& c);

// ---- object switches, in list order
void Activate(engine::ObjRef o);
void Deactivate(engine::ObjRef o);
void ActivateAll(const ObjList& objects);
void DeactivateAll(const ObjList& objects);
void ColliderOn(engine::ObjRef o);
void ColliderOff(engine::ObjRef o);
void CollidersOn(const ObjList& objects);
void CollidersOff(const ObjList& objects);
void MakeOpaque(const ObjList& objects);     // tint (1, 1, 1, 1)
void MakeInvisible(const ObjList& objects);  // tint (1, 1, 1, 0)

// ---- texts and bubbles
void ShowText(int textNumber, float time);           // text of the current language
void ShowTextUnlessZero(int textNumber, float time);  // text 0 shows nothing
// A thought bubble of the scene: bubbles[0] with the picture bubbles[1]. An empty list shows
// nothing; a list of one cannot be shown and is logged as the configuration fault it is.
void ShowBubble(const ObjList& bubbles, const std::string& owner);
void ShowSelfBubble(int imageNumber);

// ---- timed motion (the game manager's sequences, to be started by the caller on itself)
enum class Easing { Linear, SmoothStep, SpeedUp };
// The smooth-step flag wins over the speed-up flag; neither is the linear move.
Easing MoveEasing(bool smoothStep, bool speedUp);
engine::Seq MoveBy(engine::ObjRef o, float x, float y, float time, Easing easing, bool colliderOff);
engine::Seq RotateBy(engine::ObjRef o, engine::Vec3 degrees, float time, bool smoothStep, bool colliderOff);

// ---- sequences
// Waits `delay` seconds (a wait of 0 lasts one frame), then acts.
engine::Seq AfterDelay(float delay, std::function<void()> act);
// Plays a sound; waits its clip's length less `earlier` seconds; then, if `colliderOff`, gives
// `object` its click area back (so the area returns just before the sound ends).
engine::Seq SoundThenColliderOn(int sfxNumber, float earlier, bool colliderOff, engine::ObjRef object);

}  // namespace game::behaviour

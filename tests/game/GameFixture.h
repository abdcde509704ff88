// A small game world for the game's tests, built in code:
//
//   - "Main Camera" at (0, 0, 0), a top-level object; the user interface hangs under it
//     ("Main Camera/UI") so that it follows the camera;
//   - "GameManager" with the game manager: the message line `text`, `itemText`, `middleText`,
//     `endText`; six screen arrows (sprites with click areas, all shown at start); the fade
//     cover `fade` (inactive, full screen, drawn on top); the two clear covers; the character's
//     bubble with six pictures; a bubble of the scene with its picture; the inventory panel
//     "UI/Inventory" at (17, 0, 600) with ten slot frames in two looks (each with an
//     InventoryScript; the selected looks inactive), two page arrows (InventoryMove, moveX -964
//     and +964 over 0.5 s, inactive) and twelve item pictures (inactive, children of the panel);
//     the restroom background and the scroll shadow; 15 text tables whose text i of language L
//     is "L<L>:<i>" (40 texts each) and 15 clear texts;
//   - "AudioManager" with 32 sound effects "sfx/00".."sfx/31" and music "music/0".."music/2",
//     tiny silent WAV files in a temporary asset folder (the only one): sound effect n lasts
//     SfxLength(n) seconds (0.25, 0.5, 0.75 or 1.0 by n % 4), every music piece 4 seconds;
//   - "Runner", a plain component (SeqRunner) to start sequences on, as a component would.
//
// The world is built as a scene load (every object created, then the created callbacks run)
// and stepped once, so every component has started when a test begins. Frames are kDt long
// (1/64 s, exact in binary). Click(obj) presses and releases the pointer over obj's position
// through the main camera, one frame each.
//
// Later tests derive their own fixture from GameFixture and add their objects in their
// constructor (call BeginBuild/EndBuild around them to get scene-load order), and sound
// effects with clips of known lengths with AddClips.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Registry.h"
#include "engine/World.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"

namespace gametest {

// A component without behaviour of its own: tests start sequences on it.
struct SeqRunner : engine::Component {
    static void Describe(engine::Schema<SeqRunner>&) {}
};

class GameFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 64;
    static constexpr int kItemPictures = 12;

    GameFixture();
    ~GameFixture() override;

    // ---- the world and its parts
    engine::World w;
    game::GameManager* gm = nullptr;
    game::AudioManager* audio = nullptr;
    SeqRunner* runner = nullptr;
    engine::ObjRef camera, ui, gmObject, audioObject, runnerObject;
    engine::ObjRef text, itemText, middleText, endText;
    std::vector<engine::ObjRef> arrows;  // the six screen arrows: top, bottom, side, side, scroll L, R
    engine::ObjRef fade, gameClearFade, gameClearFade_Dark;
    engine::ObjRef selfBubble;
    std::vector<engine::ObjRef> selfBubbleImages;  // six pictures
    engine::ObjRef bubble, bubbleImage;            // a bubble of the scene
    engine::ObjRef panel;                          // the sliding inventory panel
    std::vector<engine::ObjRef> slots, slotsChoise;
    std::vector<engine::ObjRef> pageArrows;        // [0] to page 2, [1] back
    std::vector<engine::ObjRef> itemPictures;
    engine::ObjRef backGround, scrollShadow;

    // ---- time
    void StepFrames(int n, float dt = kDt);
    // Steps whole frames until at least `seconds` of game time have passed.
    void StepSeconds(double seconds, float dt = kDt);

    // ---- input
    void Click(engine::ObjRef obj);

    // ---- helpers
    // Building objects of a derived fixture as a scene load.
    void BeginBuild() { w.BeginLoad(); }
    void EndBuild() { w.EndLoad(); }
    // An object with a sprite (and a box click area when `clickable`), under `parent`.
    engine::ObjRef MakeSprite(const std::string& name, engine::ObjRef parent, engine::Vec3 pos,
                              bool clickable, engine::Vec2 size = {200, 200});
    engine::ObjRef MakeText(const std::string& name, engine::ObjRef parent, engine::Vec3 pos);
    // The 15 display names of an item: "<name>" in language 0, "<name>@<L>" in language L.
    static std::vector<std::string> ItemNames(const std::string& name);
    // Text i of language L as the fixture's tables hold it.
    static std::string TextOf(int language, int i);
    static double SfxLength(int n);
    // The clip name of sound effect n: "sfx/NN".
    static std::string SfxName(int n);
    // How often sound effect n's clip has been played.
    int Played(int n) const;
    // A shown arrow: tint (1, 1, 1, 1) and an enabled click area.
    static bool Shown(engine::ObjRef o);
    static bool Active(engine::ObjRef o) { return o.get() && o->activeSelf(); }
    static std::string Line(engine::ObjRef o) { return o->text ? o->text->text : std::string(); }
    static bool Logged(const std::string& line);
    // Gives the item `name` with picture `picture` (GetItem, no text, no use).
    void Give(const std::string& name, int picture);
    // A sprite with a click area (or none) and a component of class T on it; its Start runs in
    // the next frame.
    template <class T>
    T* Make(const std::string& name, engine::Vec3 pos, bool clickable = true, engine::ObjRef parent = {}) {
        engine::ObjRef o = MakeSprite(name, parent, pos, clickable);
        return o->template AddComponent<T>();
    }
    // A sprite, active or not.
    engine::ObjRef Obj(const std::string& name, engine::Vec3 pos = {}, bool active = true, engine::ObjRef parent = {},
                       bool clickable = false) {
        engine::ObjRef o = MakeSprite(name, parent, pos, clickable);
        o->SetActive(active);
        return o;
    }

    // ---- clips
    // A new empty folder "<stem>-XXXXXX" in the system's temporary folder.
    static std::string NewTempDir(const std::string& stem);
    // Silent clips of the sound effects `numbers`, named "sfx/<prefix>NN" and lasting length(n)
    // seconds. They are written once per test run into a temporary folder (removed at the end)
    // that goes before the other asset folders, so they win over clips of the same names; each
    // name goes into sfxClip[n], which grows as needed (entries in between stay empty).
    void AddClips(const std::vector<int>& numbers, double (*length)(int), const std::string& prefix = "");
    // The same for every number from first to last.
    void AddClips(int first, int last, double (*length)(int));

private:
    std::vector<std::string> oldAssetDirs_;
};

}  // namespace gametest

// The world: every scene object, the component runtime, sequences, scheduled calls, pointer
// routing, casts, the camera, the mixer and the frame loop. One world is current at a time.
// Its definitions are split by concern into engine/World*.cpp (listed in docs/architecture.md).
//
// Frame order (Step): time advances by the frame time; the input of the frame is taken;
// components that have not started start; pointer events are delivered; per-frame updates;
// due sequences resume; due scheduled calls run; delayed destructions happen; a requested
// scene load happens. The runner draws the frame afterwards.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/AreaGrid.h"
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Object.h"

namespace engine {

class Platform;

struct ClickSpot {
    ObjRef object;
    Vec2 at;  // world point
};

inline constexpr float kScreenWidth = 3840.0f;
inline constexpr float kScreenHeight = 2160.0f;

struct RayHit {
    ObjRef object;
    Vec2 point{};
    float fraction = 0;  // 0..1 along a line cast
    explicit operator bool() const { return !object.isNone(); }
};

// A view the player can reach from the one on screen, for its art to be made ahead of need:
// where the main camera will stand and where some objects will have moved or been scaled
// (local values; an object not named keeps its place), and the objects that will be switched
// on there (only they and what is active now can hide what lies under them).
struct LookaheadView {
    struct Move {
        ObjRef object;
        std::optional<Vec3> position, scale;
    };
    std::optional<Vec3> camera;
    std::vector<Move> moves;
    std::vector<ObjRef> shown;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* current();
    void makeCurrent();

    // objects
    ObjRef CreateObject(const std::string& name, ObjRef parent = {});
    GameObject* Get(ObjRef r) const;
    ObjRef Find(const std::string& nameOrPath) const;  // by path "a/b" from a root, or first by name
    ObjRef FindByName(const std::string& name) const;
    std::vector<ObjRef> Roots() const;
    std::vector<ObjRef> AllObjects() const;  // depth-first scene order
    ObjRef Instantiate(ObjRef original, std::optional<Vec3> worldPos = {}, std::optional<Quat> worldRot = {},
                       ObjRef parent = {});
    void Destroy(ObjRef r, double delay = 0);  // 0: gone at once (memory freed at frame end)
    Component* GetComponent(uint64_t id) const;

    // time
    double time() const { return time_; }
    float deltaTime() const { return dt_; }
    uint64_t frame() const { return frame_; }

    // the frame loop
    Input& input() { return input_; }
    void Step(float dt);
    // The run is over: tells every started component (OnApplicationQuit), in update order.
    void NotifyQuit();
    // An object whose activity holds back the keys (an options panel over the game).
    void AddModal(ObjRef r) { modals_.push_back(r); }

    // camera and screen
    ObjRef mainCamera() const;
    int screenWidth() const { return screenW_; }
    int screenHeight() const { return screenH_; }
    void setScreenSize(int w, int h) { screenW_ = w; screenH_ = h; }
    // Every click area a click could reach now that the main camera shows: its object and the
    // world point that stands for it. Areas wider and taller than maxScreenShare of the screen
    // (covers, click catchers) are left out, and so are areas another area covers there.
    std::vector<ClickSpot> ClickableSpots(float maxScreenShare = 0.9f) const;
    Vec3 ScreenToWorld(Vec2 screen) const;  // z = camera z
    Vec2 WorldToScreen(Vec3 world) const;
    // What the game runs on (engine/Platform.h): the window, the browser, quitting. Null when
    // none was given (a test's bare world); the runner gives its own for a run.
    Platform* platform() const { return platform_; }
    void setPlatform(Platform* p) { platform_ = p; }
    // The views one step away, nearest first (the game knows its views; the renderer makes the
    // art of the view on screen first, then theirs in this order, within its budget).
    void setLookahead(std::vector<LookaheadView> views) { lookahead_ = std::move(views); }
    const std::vector<LookaheadView>& lookahead() const { return lookahead_; }

    // click areas and casts
    // The click area under a world point: of the active, enabled areas of the layers in the
    // mask (and inside the clip box of every object above them) that hold the point, the one
    // nearest the camera (lowest z), then the one with the highest sprite order, then the last
    // in scene order. Asks only the areas whose place in the world's index holds the point.
    ObjRef HitTest(Vec2 worldPoint, uint32_t layerMask = 0xFFFFFFFFu) const;
    // The same answer by a walk over every object of the world (what the index must agree with).
    ObjRef HitTestEveryArea(Vec2 worldPoint, uint32_t layerMask = 0xFFFFFFFFu) const;
    RayHit Raycast(Vec2 origin, Vec2 dir, float distance, uint32_t layerMask = 0xFFFFFFFFu) const;
    RayHit Linecast(Vec2 a, Vec2 b, uint32_t layerMask = 0xFFFFFFFFu) const;
    ObjRef pressed() const { return pressed_; }
    ObjRef hovered() const { return hovered_; }
    // The pointer's look over what it is on: "hand" over a click area, "arrow" (or "pointer")
    // where the object says so, "pointer" over nothing and over covers wider and taller than
    // nine tenths of the screen.
    std::string CursorKind() const;

    // audio
    Mixer& mixer() { return mixer_; }
    void setAudioBackend(std::unique_ptr<AudioBackend> b);
    AudioBackend& audioBackend() { return *audio_; }
    const AudioClip* Clip(const std::string& name);  // loaded on first use; nullptr when missing
    void PlaySource(ObjRef obj);
    void StopSource(ObjRef obj);
    const std::vector<std::string>& soundsPlayed() const { return soundsPlayed_; }

    // the language of texts that do not name their own ("ko", "ja", ...): it chooses their font
    void setTextLanguage(std::string code) { textLanguage_ = std::move(code); }
    const std::string& textLanguage() const { return textLanguage_; }

    // random numbers in [0, 1]
    void Seed(uint32_t s) { rng_.seed(s); }
    float Random01();

    // scenes
    using SceneLoader = std::function<bool(World&, const std::string& name)>;
    void setSceneLoader(SceneLoader l) { loader_ = std::move(l); }
    void LoadScene(const std::string& name);      // at the end of this frame
    bool LoadSceneNow(const std::string& name);   // removes the non-persistent objects, loads
    const std::string& sceneName() const { return sceneName_; }
    // While loading, objects are built without callbacks; EndLoad runs the created and
    // becomes-active callbacks of every active object, in scene order.
    void BeginLoad();
    void EndLoad();
    bool loading() const { return loading_ > 0; }

    // Whether a script drives this run (a replay, a walkthrough, a test): the game then also
    // checks and logs what only those runs read (whether each view entered was predicted).
    void setScripted(bool s) { scripted_ = s; }
    bool scripted() const { return scripted_; }

    // state dump hooks (the game adds its own state)
    void addDumpHook(std::string key, std::function<void(nlohmann::json&)> fn);
    void DumpState(nlohmann::json& out) const;

    // The run's record, in the dump under "record": the component kinds that started and those
    // that acted (got a press, click, release or drag, started a sequence or ran a scheduled
    // call), and lists the game notes itself (Note("views", "Mirror")). Kept across scene loads.
    void Note(const std::string& list, const std::string& item);
    void DumpRecord(nlohmann::json& out) const;

    // internal: used by GameObject and Component
    void onAttach(GameObject& o, Component& c);
    void refreshActivation(GameObject& o);
    SeqHandle startSequence(Component& c, Seq s);
    void stopSequence(uint64_t seqId);
    void stopSequencesOf(uint64_t compId);
    bool sequenceRunning(uint64_t seqId) const;
    void schedule(Component& c, const std::string& name, double delay, std::function<void()> fn);
    void cancelScheduled(uint64_t compId, const std::string& name);
    void cancelAllScheduled(uint64_t compId);
    bool isScheduled(uint64_t compId, const std::string& name) const;
    GameObject& standIn();
    void destroyComponents(GameObject& o);
    void onReparentFromRoot(ObjRef r);
    void onReparentToRoot(ObjRef r);
    void noteMoved(GameObject& o);       // its transform or its parent changed
    void noteAreaChanged(GameObject& o);               // its click area came, went or changed
    void noteAnimator(ObjRef r) { animated_.push_back(r); }  // it has an animator now

private:
    struct Slot {
        std::unique_ptr<GameObject> obj;
        uint32_t gen = 1;
    };
    struct SeqRec {
        uint64_t id;
        uint64_t owner;
        Seq::Handle h;
        bool running = false;
        bool stopped = false;
    };
    struct Scheduled {
        uint64_t owner;
        std::string name;
        double due;
        uint64_t order;
        std::function<void()> fn;
    };

    void resumeSequences();
    void runScheduled();
    void runDestructions();
    void applyAnimators();
    void animate(GameObject& o);  // one object's animator (applyAnimators)
    void deliverPointer();
    bool onScreen(Vec2 screen) const;  // the screen point lies inside the main camera's picture
    void dragSlider(ObjRef held, Vec2 worldPoint);
    void startPending();
    void updateAll();
    void updateAudio();
    void destroyNow(ObjRef r);
    void collectDepthFirst(ObjRef r, std::vector<ObjRef>& out) const;
    bool areaContains(const GameObject& o, Vec2 p) const;
    bool insideClip(const GameObject& o, Vec2 p) const;  // p within o's clip box
    bool segmentHits(const GameObject& o, Vec2 a, Vec2 b, float& frac) const;
    // the index of click areas (engine/WorldCasts.cpp)
    void refreshAreaIndex() const;
    void markAreasUnder(GameObject& o) const;
    void dropAreaEntry(GameObject& o);
    bool clickableAt(const GameObject& o, Vec2 p, uint32_t mask) const;
    bool sceneOrderBefore(const GameObject& a, const GameObject& b) const;
    void finishSequence(size_t i);

    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<ObjRef> roots_;
    std::unordered_map<uint64_t, Component*> comps_;
    std::vector<ObjRef> modals_;
    bool anyModalActive();
    std::vector<uint64_t> compOrder_;  // creation order for starts and updates
    uint64_t nextCompId_ = 1;
    std::vector<SeqRec> seqs_;
    uint64_t nextSeqId_ = 1;
    std::vector<Scheduled> scheduled_;
    uint64_t nextScheduleOrder_ = 0;
    std::vector<std::pair<double, ObjRef>> delayedDestroy_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::unique_ptr<GameObject> standIn_;

    // Where every click area lies (on or off, active or not: the hit test asks those at the
    // point whether they are). Kept up to date lazily: the objects whose transform or parent
    // changed and the areas that changed wait here until the next hit test places the areas
    // at and under them again.
    struct AreaEntry {
        ObjRef object;
        bool dirty = false;   // waits in dirtyAreas_
        bool moving = false;  // in movingAreas_, not in the grid
        int64_t changedAt = -2;  // the frame of its last change
    };
    mutable AreaGrid areaGrid_;
    mutable std::vector<AreaEntry> areaEntries_;
    std::vector<uint32_t> freeAreaEntries_;
    mutable std::vector<uint32_t> dirtyAreas_;
    mutable std::vector<ObjRef> moved_;
    mutable std::vector<uint32_t> movingAreas_;
    mutable std::vector<const GameObject*> hitCandidates_, orderA_, orderB_;  // scratch of HitTest
    // the objects given an animator (a destroyed one, or one whose animator was taken, leaves
    // the list at the next frame's animation)
    std::vector<ObjRef> animated_;

    // a due time this close to the clock counts as reached (sequences, scheduled calls, delayed
    // destructions)
    static constexpr double kTimeEpsilon = 1e-9;
    double time_ = 0;
    float dt_ = 0;
    uint64_t frame_ = 0;
    Input input_;
    int screenW_ = 1920, screenH_ = 1080;
    Platform* platform_ = nullptr;  // not owned
    std::vector<LookaheadView> lookahead_;
    bool scripted_ = false;
    ObjRef pressed_, hovered_;

    Mixer mixer_;
    unsigned mixerVersionApplied_ = 0;
    std::unique_ptr<AudioBackend> audio_;
    std::map<std::string, AudioClip> clips_;
    std::vector<std::string> soundsPlayed_;
    std::vector<ObjRef> playingSources_;

    std::mt19937 rng_{12345};
    std::string textLanguage_;

    SceneLoader loader_;
    std::optional<std::string> pendingScene_;
    std::string sceneName_;
    int loading_ = 0;
    std::vector<std::pair<std::string, std::function<void(nlohmann::json&)>>> dumpHooks_;
    // the record: kinds by their registry name (stable storage), the game's notes
    std::set<const std::string*> startedKinds_, actedKinds_;
    std::map<std::string, std::set<std::string>> notes_;
    void noteActed(const Component& c) { actedKinds_.insert(&c.className()); }
};

// Shorthands for the current world.
inline World& TheWorld() { return *World::current(); }

}  // namespace engine

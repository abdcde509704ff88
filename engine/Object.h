// Scene objects: a name, a place in the hierarchy, a transform, activation, and the built-in
// parts a 2D scene needs (sprite, click area, text, slider, audio source, camera, animator).
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class World;

struct Sprite {
    std::string picture;  // art path relative to assets/art, without ".svg"; empty draws nothing
    Color tint{};
    int order = 0;        // draw order: higher on top
    bool visible = true;  // a sprite can be switched off without deactivating its object
};

enum class AreaShape { Box, Circle, Polygon };

struct ClickArea {
    AreaShape shape = AreaShape::Box;
    Vec2 size{100, 100};        // box
    Vec2 offset{};              // box and circle centre
    float radius = 50;          // circle
    std::vector<Vec2> points;   // polygon, local units
    bool enabled = true;

    static ClickArea Box(float w, float h, Vec2 offset = {}) {
        ClickArea a;
        a.size = {w, h};
        a.offset = offset;
        return a;
    }
    static ClickArea Circle(float r, Vec2 offset = {}) {
        ClickArea a;
        a.shape = AreaShape::Circle;
        a.radius = r;
        a.offset = offset;
        return a;
    }
};

// An object's click area, read like an optional (`if (o->area)`, `o->area->size`) and changed
// only through GameObject::setArea and setAreaEnabled: the world keeps an index of where every
// area lies, and it must hear of each change of shape.
class AreaPart {
public:
    AreaPart() = default;
    AreaPart(const AreaPart&) = delete;
    AreaPart& operator=(const AreaPart&) = delete;
    explicit operator bool() const { return v_.has_value(); }
    bool has_value() const { return v_.has_value(); }
    const ClickArea* operator->() const { return &*v_; }
    const ClickArea& operator*() const { return *v_; }
    const std::optional<ClickArea>& get() const { return v_; }

private:
    friend class GameObject;
    std::optional<ClickArea> v_;
};

enum class TextAlign { Left, Center, Right };

struct TextElement {
    std::string text;           // UTF-8; empty shows nothing
    Color color{};
    float fontSize = 60;        // world units (one screen is 2160 high)
    TextAlign align = TextAlign::Center;
    Vec2 box{3000, 300};        // wrapping box, centred on the object
    std::string lang;           // language code choosing the font; empty = the game's language
    int order = 1000;           // draw order (texts usually sit on top)
};

struct Slider {
    float value = 0, min = 0, max = 1;
    float length = 800;          // track length in world units, along local x
    ObjRef handle;               // the draggable knob
    std::string onChangedTarget; // object path of the component to notify (resolved at load)
    CompRefBase target;          // resolved component
    std::string onChanged;       // named operation of that component, called with the value
    void SetValue(World& w, float v);  // clamps, moves the knob, notifies when it changed
};

struct AudioSourcePart {
    std::string clip;            // clip name, e.g. "sfx/05"
    std::string group = "SFX";   // mixer group
    bool loop = false;
    bool playing = false;
    double startedAt = 0;
    int voice = -1;              // backend voice
};

struct CameraPart {
    float viewportX = 0, viewportY = 0, viewportW = 1, viewportH = 1;  // normalised
    bool main = true;
};

// Animator: parameters set by name, and rules that turn them into pictures.
struct AnimatorRule {
    struct Cond { std::string param; std::string op; float value = 0; };  // op: "==", "!=", "<", ">"
    std::vector<Cond> when;       // all must hold
    std::vector<std::string> frames;  // pictures cycled at fps
    float fps = 8;
};
struct Animator {
    std::map<std::string, float> params;  // bools are stored as 0 / 1
    std::vector<AnimatorRule> rules;      // first rule that holds chooses the picture
    void SetBool(const std::string& n, bool v) { params[n] = v ? 1.0f : 0.0f; }
    void SetFloat(const std::string& n, float v) { params[n] = v; }
    bool GetBool(const std::string& n) const { auto i = params.find(n); return i != params.end() && i->second != 0; }
    float GetFloat(const std::string& n) const { auto i = params.find(n); return i == params.end() ? 0.0f : i->second; }
};

// An object's animator, used like an optional (`if (auto& a = o->animator) a->SetBool(...)`)
// and given or taken only through GameObject::setAnimator: the world keeps the list of the
// objects that have one, so that a frame does not look through every object for them.
class AnimatorPart {
public:
    AnimatorPart() = default;
    AnimatorPart(const AnimatorPart&) = delete;
    AnimatorPart& operator=(const AnimatorPart&) = delete;
    explicit operator bool() const { return v_.has_value(); }
    bool has_value() const { return v_.has_value(); }
    Animator* operator->() { return &*v_; }
    const Animator* operator->() const { return &*v_; }
    Animator& operator*() { return *v_; }
    const Animator& operator*() const { return *v_; }
    const std::optional<Animator>& get() const { return v_; }

private:
    friend class GameObject;
    std::optional<Animator> v_;
};

class GameObject {
public:
    GameObject(World* w, ObjRef self, std::string name);
    ~GameObject();

    ObjRef ref() const { return self_; }
    World& world() const { return *world_; }
    bool isStandIn() const { return self_.index == 0; }

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    int layer = 0;   // 0..31, for casts with layer masks

    // hierarchy
    ObjRef parent() const { return parent_; }
    const std::vector<ObjRef>& children() const { return children_; }
    void SetParent(ObjRef p, bool keepWorld = false);
    ObjRef Find(const std::string& path) const;  // child path "a/b/c"
    std::string path() const;                    // full path from the root, "/"-separated

    // activation
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool on);

    // transform (local values are stored as given; Euler angles read back in [0, 360))
    Vec3 localPosition() const { return localPos_; }
    void setLocalPosition(Vec3 p) {
        localPos_ = p;
        touch();
    }
    Vec3 localEulerAngles() const;
    Vec3 localEulerRaw() const { return localEuler_; }
    void setLocalEulerAngles(Vec3 e) {
        localEuler_ = e;
        touch();
    }
    Quat localRotation() const { return Quat::Euler(localEuler_); }
    void setLocalRotation(const Quat& q) {
        localEuler_ = q.ToEuler();
        touch();
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        touch();
    }
    Mat4 localMatrix() const { return Mat4::TRS(localPos_, localRotation(), localScale_); }
    Mat4 worldMatrix() const;
    Vec3 position() const;               // world position
    void setPosition(Vec3 world);
    Quat rotation() const;               // world rotation
    void setRotation(const Quat& world);
    Vec3 eulerAngles() const { return rotation().ToEuler(); }
    void Translate(Vec3 worldDelta) { setPosition(position() + worldDelta); }
    void RotateZ(float degrees);         // about the object's own z axis

    // built-in parts
    std::optional<Sprite> sprite;
    AreaPart area;  // change it with setArea / setAreaEnabled
    std::optional<TextElement> text;
    std::optional<Slider> slider;
    std::optional<AudioSourcePart> audio;
    std::optional<CameraPart> camera;
    AnimatorPart animator;  // give or take it with setAnimator

    // tint of the sprite, or the text colour for a text-only object
    Color tint() const;
    void setTint(Color c);
    // a new click area, or none; the world's index of areas hears of it
    void setArea(std::optional<ClickArea> a);
    void setAnimator(std::optional<Animator> a);
    void setAreaEnabled(bool on) { if (area.v_) area.v_->enabled = on; }  // the index holds areas on or off
    bool areaEnabled() const { return area && area->enabled; }

    // components
    template <class T> T* AddComponent();
    Component* AddComponentByName(const std::string& cls);  // nullptr when unknown
    template <class T> T* GetComponent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool persistent = false;  // survives scene loads
    bool modal = false;       // while active in the hierarchy, no key reaches the game
    std::string cursor;       // the pointer over its click area: "" (a hand), "arrow", "pointer"
    // a box (w, h) round its own origin, in its own units: it and everything under it are drawn
    // and clicked only inside it (a panel that shows one page of a longer strip)
    std::optional<Vec2> clip;

private:
    friend class World;
    friend struct ObjRef;
    Component* attach(std::unique_ptr<Component> c);
    // An object of the world, or nullptr (also for an object without a world).
    GameObject* lookup(ObjRef r) const;
    // The stand-in back to its empty state, in place (it is never freed while the world lives).
    void clearStandIn();

    World* world_;
    ObjRef self_;
    std::string name_;
    ObjRef parent_;
    std::vector<ObjRef> children_;
    bool activeSelf_ = true;
    bool notifiedActive_ = false;  // the activation the components were last told
    bool dead_ = false;
    Vec3 localPos_{}, localEuler_{}, localScale_{1, 1, 1};
    std::vector<std::unique_ptr<Component>> components_;

    // The world matrix as last computed, kept while neither this object's local transform nor
    // its parent nor anything above it has changed since: every change of a local transform or
    // a parent takes a new number from one clock, and the kept matrix is good while it was
    // computed after the newest number along the chain. (Hit tests ask for the world matrix of
    // every clickable object every frame; most of them never move.) Exactly the matrix
    // worldMatrix() would compute again.
    static inline uint64_t transformClock_ = 0;
    uint64_t stamp_ = 0;
    mutable uint64_t worldAt_ = 0;
    mutable bool worldKept_ = false;
    mutable Mat4 world_m_{};
    // Every change of a local transform or a parent also tells the world once, until its index
    // of click areas has looked at this object and everything under it again: it is noted
    // while noteRound_ is that of the round of changes the index has not looked at yet (each
    // look starts a new round, so no object needs to be told it was looked at).
    static inline uint64_t noteRound_ = 1;
    uint64_t notedIn_ = 0;
    int32_t areaEntry_ = -1;  // this object's place in the world's index of click areas
    bool animatorListed_ = false;  // in the world's list of objects with an animator
    void touch() {
        stamp_ = ++transformClock_;
        if (notedIn_ != noteRound_) noteMoved();
    }
    void noteMoved();
};

template <class T> T* GameObject::AddComponent() {
    return static_cast<T*>(attach(std::make_unique<T>()));
}

template <class T> T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

}  // namespace engine

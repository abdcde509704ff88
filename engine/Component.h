// Components: the behaviour attached to scene objects. The world calls their lifecycle
// callbacks and pointer events; they start sequences and scheduled calls on themselves.
#pragma once
#include <functional>
#include <string>

#include "engine/Object.h"
#include "engine/Sequence.h"

namespace engine {

class Component {
public:
    Component() = default;
    // A copy (made when an object is copied) gets its own identity and no running work.
    Component(const Component& o) : enabled(o.enabled) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    ObjRef object() const { return owner_->ref(); }
    World& world() const { return owner_->world(); }
    uint64_t id() const { return id_; }
    template <class T> CompRef<T> ref() const { return CompRef<T>(id_); }
    const std::string& className() const;

    bool enabled = true;  // a disabled component gets no update and no pointer events

    // lifecycle
    virtual void Awake() {}      // once, when the object is first active in the hierarchy
    virtual void OnEnable() {}   // each time the object becomes active in the hierarchy
    virtual void Start() {}      // once, at the start of the next frame, before pointer events
    virtual void Update() {}     // every frame while active
    virtual void OnDisable() {}  // each time the object stops being active in the hierarchy
    virtual void OnDestroy() {}
    // once, when the program ends a run of its own accord (the window closed, the player quit, a
    // run's limit or its script's end), to every component that has started
    virtual void OnApplicationQuit() {}

    // pointer events (the object's click area must be enabled and the object active)
    virtual void OnPointerDown() {}
    virtual void OnPointerDrag() {}
    virtual void OnPointerUp() {}
    virtual void OnClick() {}    // release over the pressed object; comes before OnPointerUp
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}

    // sequences run on this component
    SeqHandle StartSequence(Seq s);
    void StopSequence(SeqHandle h);
    void StopAllSequences();
    bool IsRunning(SeqHandle h) const;

    // calls scheduled by name
    void Schedule(const std::string& name, double delay, std::function<void()> fn);
    void CancelScheduled(const std::string& name);
    void CancelAllScheduled();
    bool IsScheduled(const std::string& name) const;

private:
    friend class World;
    friend class GameObject;
    GameObject* owner_ = nullptr;
    uint64_t id_ = 0;
    bool awoken_ = false;
    bool started_ = false;
};

}  // namespace engine

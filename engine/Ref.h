// Handles to scene objects and components. A handle to something destroyed reads as missing;
// an operation through a missing object handle lands on an inert stand-in and is logged once.
#pragma once
#include <cstdint>
#include <string>

namespace engine {

class GameObject;
class Component;

struct ObjRef {
    uint32_t index = 0;  // 0 = none
    uint32_t gen = 0;

    GameObject* get() const;          // nullptr when missing
    explicit operator bool() const { return get() != nullptr; }
    GameObject* operator->() const;   // never null: an inert stand-in when missing
    GameObject& operator*() const { return *operator->(); }
    bool operator==(const ObjRef& o) const { return index == o.index && gen == o.gen; }
    bool isNone() const { return index == 0; }
};

// Untyped component handle: the component's unique id.
struct CompRefBase {
    uint64_t id = 0;
    Component* getBase() const;
    bool isNone() const { return id == 0; }
};

template <class T>
struct CompRef : CompRefBase {
    CompRef() = default;
    explicit CompRef(uint64_t i) { id = i; }
    T* get() const { return dynamic_cast<T*>(getBase()); }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
};

}  // namespace engine

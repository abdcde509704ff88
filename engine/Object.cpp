#include "engine/Object.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/World.h"

namespace engine {

GameObject* ObjRef::get() const {
    World* w = World::current();
    return w ? w->Get(*this) : nullptr;
}

GameObject* ObjRef::operator->() const {
    if (GameObject* o = get()) return o;
    World* w = World::current();
    LogOnce(index == 0 ? "use of an empty object reference (ignored)"
                       : "use of a destroyed object (ignored)");
    if (w) return &w->standIn();
    // no world at all (a reference used after its world ended): one stand-in of no world
    static GameObject* orphan = new GameObject(nullptr, ObjRef{}, "(missing)");
    // Cleared at each use, so values written through one missing reference do not show up through
    // the next.
    orphan->clearStandIn();
    return orphan;
}

Component* CompRefBase::getBase() const {
    World* w = World::current();
    return (w && id) ? w->GetComponent(id) : nullptr;
}

GameObject::GameObject(World* w, ObjRef self, std::string name)
    : world_(w), self_(self), name_(std::move(name)) {}

// Defined here, where Component.h is included, because deleting the owned components needs their
// complete type.
GameObject::~GameObject() = default;

GameObject* GameObject::lookup(ObjRef r) const { return world_ ? world_->Get(r) : nullptr; }

// Reached from touch() when this object is not yet noted in the current round of changes.
void GameObject::noteMoved() {
    if (!world_ || isStandIn() || dead_) return;
    world_->noteMoved(*this);
}

void GameObject::setArea(std::optional<ClickArea> a) {
    area.v_ = std::move(a);
    if (world_) world_->noteAreaChanged(*this);
}

void GameObject::setAnimator(std::optional<Animator> a) {
    animator.v_ = std::move(a);
    // The flag keeps the object from being listed twice; taking the animator away here leaves it
    // set, so giving a new one does not list the object again.
    if (animator.v_ && !animatorListed_ && world_ && !isStandIn() && !dead_) {
        animatorListed_ = true;
        world_->noteAnimator(self_);
    }
}

void GameObject::clearStandIn() {
    // writes through one call may be read by the next (`o->setX(o->x())`): the object stays,
    // only its values go back to those of a fresh object
    name_ = "(missing)";
    layer = 0;
    activeSelf_ = true;
    notifiedActive_ = false;
    localPos_ = {};
    localEuler_ = {};
    localScale_ = {1, 1, 1};
    // The values above are written directly, so the kept world matrix must be made stale by hand.
    touch();
    sprite.reset();
    area.v_.reset();
    text.reset();
    slider.reset();
    audio.reset();
    camera.reset();
    animator.v_.reset();
    persistent = false;
}
bool GameObject::activeInHierarchy() const {
    if (dead_ || isStandIn()) return false;
    const GameObject* o = this;
    while (o) {
        if (!o->activeSelf_) return false;
        // A parent the world no longer finds ends the walk just as a root does.
        o = o->parent_.isNone() ? nullptr : lookup(o->parent_);
    }
    return true;
}

void GameObject::SetActive(bool on) {
    if (isStandIn() || dead_) return;
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    // The new flag must be stored first, since the refresh is what lets the world act on it.
    world_->refreshActivation(*this);
}

void GameObject::SetParent(ObjRef p, bool keepWorld) {
    if (isStandIn() || dead_) return;
    // Both are taken before the links change, as they depend on the old chain of parents.
    Mat4 before = worldMatrix();
    Quat rotBefore = rotation();
    if (!parent_.isNone()) {
        if (GameObject* old = lookup(parent_)) std::erase(old->children_, self_);
    } else {
        world_->onReparentFromRoot(self_);
    }
    parent_ = {};
    touch();
    // An empty or unknown parent makes the object a root. The object's own parent link and the
    // parent's child list must change together.
    if (GameObject* np = lookup(p)) {
        parent_ = p;
        np->children_.push_back(self_);
    } else {
        world_->onReparentToRoot(self_);
    }
    // Only position and rotation are restored; the local scale stays as stored, so the world size
    // can change under a scaled parent.
    if (keepWorld) {
        Vec3 wp{before.m[12], before.m[13], before.m[14]};
        setPosition(wp);
        setRotation(rotBefore);
    }
    world_->refreshActivation(*this);
}

// Walks down one name at a time, taking the first child that matches: "a/b" looks for a among this
// object's children, then b among a's. The starting object's own name is not part of the path.
ObjRef GameObject::Find(const std::string& path) const {
    const GameObject* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const GameObject* next = nullptr;
        for (auto& c : cur->children_) {
            GameObject* co = lookup(c);
            if (co && co->name_ == part) { next = co; break; }
        }
        if (!next) return {};
        cur = next;
        if (slash == std::string::npos) return cur->self_;
        start = slash + 1;
    }
    return {};
}

std::string GameObject::path() const {
    std::string p = name_;
    const GameObject* o = lookup(parent_);
    while (o) {
        p = o->name_ + "/" + p;
        o = lookup(o->parent_);
    }
    return p;
}

Vec3 GameObject::localEulerAngles() const {
    return {WrapDegrees(localEuler_.x), WrapDegrees(localEuler_.y), WrapDegrees(localEuler_.z)};
}

Mat4 GameObject::worldMatrix() const {
    // The newest stamp along the chain decides whether the kept matrix holds. If it was computed
    // at clock 7 and a grandparent then moves, that one is stamped 8, and 7 < 8 forces a new
    // computation.
    uint64_t newest = stamp_;
    for (const GameObject* o = lookup(parent_); o; o = lookup(o->parent_)) newest = std::max(newest, o->stamp_);
    if (worldKept_ && worldAt_ >= newest) return world_m_;
    Mat4 m = localMatrix();
    const GameObject* o = lookup(parent_);
    while (o) {
        m = o->localMatrix() * m;
        o = lookup(o->parent_);
    }
    world_m_ = m;
    // Taking the clock's present value covers every change made so far, anywhere in the chain.
    worldAt_ = transformClock_;
    worldKept_ = true;
    return m;
}

Vec3 GameObject::position() const {
    Mat4 m = worldMatrix();
    return {m.m[12], m.m[13], m.m[14]};
}

void GameObject::setPosition(Vec3 wp) {
    // The world point is brought into the parent's space: under a parent at x = 100 with scale 2,
    // world x = 300 is stored as (300 - 100) / 2 = 100.
    if (GameObject* p = lookup(parent_)) localPos_ = p->worldMatrix().Inverse().Point(wp);
    else localPos_ = wp;
    touch();
}

// Multiplies the rotations alone up the chain instead of reading them out of the world matrix,
// where scale is mixed in.
Quat GameObject::rotation() const {
    Quat q = localRotation();
    const GameObject* o = lookup(parent_);
    while (o) {
        q = o->localRotation() * q;
        o = lookup(o->parent_);
    }
    return q;
}

void GameObject::setRotation(const Quat& wq) {
    if (GameObject* p = lookup(parent_)) {
        Quat pq = p->rotation();
        // For a unit quaternion the conjugate is the inverse, so this takes the parent's turn off
        // the wanted world rotation.
        Quat inv{-pq.x, -pq.y, -pq.z, pq.w};
        setLocalRotation(inv * wq);
    } else {
        setLocalRotation(wq);
    }
}

void GameObject::RotateZ(float degrees) {
    // about the object's own z axis: for the common case of no x/y turn this adds to z
    if (localEuler_.x == 0 && localEuler_.y == 0) {
        // The sum is kept unwrapped: 350 + 20 is stored as 370 and read back through
        // localEulerAngles() as 10.
        localEuler_.z += degrees;
        touch();
    } else {
        setLocalRotation(localRotation() * Quat::AxisAngle({0, 0, 1}, degrees));
    }
}

Color GameObject::tint() const {
    if (sprite) return sprite->tint;
    if (text) return text->color;
    return {};
}

void GameObject::setTint(Color c) {
    if (isStandIn()) return;
    if (sprite) sprite->tint = c;
    else if (text) text->color = c;
    else LogOnce("tint set on \"" + path() + "\", which has no picture");
}

Component* GameObject::attach(std::unique_ptr<Component> c) {
    if (isStandIn() || dead_) return nullptr;
    Component* raw = c.get();
    // The owner is set before onAttach, so the world is handed a component that already knows its
    // object.
    raw->owner_ = this;
    components_.push_back(std::move(c));
    world_->onAttach(*this, *raw);
    return raw;
}

Component* GameObject::AddComponentByName(const std::string& cls) {
    const ComponentClass* k = Registry::Get().Find(cls);
    if (!k) return nullptr;
    return attach(k->create());
}

}  // namespace engine

namespace engine {

void Slider::SetValue(World& w, float v) {
    // std::clamp requires min <= max.
    float nv = std::clamp(v, min, max);
    bool changed = nv != value;
    value = nv;
    // The knob is placed even when the value is unchanged. The track is centred on 0: with range 0
    // to 1 and length 800, a value of 0.75 gives -400 + 600 = 200.
    if (GameObject* h = w.Get(handle)) {
        float t = max > min ? (value - min) / (max - min) : 0.0f;
        Vec3 p = h->localPosition();
        h->setLocalPosition({-length / 2 + t * length, p.y, p.z});
    }
    // The value is already stored, so an operation that sets the same value again stops here
    // instead of calling itself without end.
    if (!changed || onChanged.empty()) return;
    Component* c = target.getBase();
    if (!c) return;
    // Looked up by the component's dynamic type, so the operation must be registered under that
    // exact class.
    const ComponentClass* k = Registry::Get().Find(typeid(*c));
    if (!k) return;
    for (auto& [name, fn] : k->methods)
        if (name == onChanged) {
            fn(*c, value);
            return;
        }
    LogOnce("slider: no operation \"" + onChanged + "\" on " + k->name);
}

}  // namespace engine

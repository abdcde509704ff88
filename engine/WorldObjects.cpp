// The world's objects: creating, finding, copying and destroying them, and the activation
// callbacks (Awake, OnEnable, OnDisable, OnDestroy) their components hear as they come and go.
#include "engine/World.h"

#include <algorithm>
#include <map>

#include "engine/Log.h"
#include "engine/Registry.h"

namespace engine {

// Takes the last freed slot if there is one, otherwise grows slots_. The reference carries the
// slot's present gen, so references left from the slot's former object do not match the new one.
ObjRef World::CreateObject(const std::string& name, ObjRef parent) {
    uint32_t idx;
    if (!freeSlots_.empty()) {
        idx = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        idx = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    ObjRef r{idx, slots_[idx].gen};
    slots_[idx].obj = std::make_unique<GameObject>(this, r, name);
    GameObject* o = slots_[idx].obj.get();
    // A parent that no longer resolves counts as none: the object becomes a root instead of being
    // lost from the tree.
    if (GameObject* p = Get(parent)) {
        o->parent_ = parent;
        o->touch();
        p->children_.push_back(r);
    } else {
        roots_.push_back(r);
    }
    // a new object starts active; it is "created" once it is active in the hierarchy
    if (!loading()) refreshActivation(*o);
    return r;
}

// Resolves a reference only while its gen still matches the slot. Example: {5, 2} is destroyed and
// slot 5 goes to gen 3; {5, 2} then gives null, even after a new object has moved in as {5, 3}.
// Index 0 never resolves, so no object may be placed there.
GameObject* World::Get(ObjRef r) const {
    if (r.index == 0 || r.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[r.index];
    if (s.gen != r.gen || !s.obj || s.obj->dead_) return nullptr;
    return s.obj.get();
}

Component* World::GetComponent(uint64_t id) const {
    auto i = comps_.find(id);
    return i == comps_.end() ? nullptr : i->second;
}

std::vector<ObjRef> World::Roots() const { return roots_; }

// Lists a parent before its children. destroyNow and FindByName both depend on this walk, the
// second for which of several equal names wins.
void World::collectDepthFirst(ObjRef r, std::vector<ObjRef>& out) const {
    GameObject* o = Get(r);
    if (!o) return;
    out.push_back(r);
    for (auto& c : o->children_) collectDepthFirst(c, out);
}

std::vector<ObjRef> World::AllObjects() const {
    std::vector<ObjRef> out;
    out.reserve(slots_.size());
    for (auto& r : roots_) collectDepthFirst(r, out);
    return out;
}

// A name with a slash is a path from the roots, one without is searched for in the whole tree.
// "/A/B" and "A/B" both look for root "A" and hand "B" to its own Find; "/A" can only be a root.
ObjRef World::Find(const std::string& p) const {
    if (p.find('/') != std::string::npos) {
        std::string path = p[0] == '/' ? p.substr(1) : p;
        size_t slash = path.find('/');
        std::string root = path.substr(0, slash);
        for (auto& r : roots_) {
            GameObject* o = Get(r);
            if (o && o->name_ == root) {
                if (slash == std::string::npos) return r;
                ObjRef f = o->Find(path.substr(slash + 1));
                // Several roots may share the name, so a failed search below one goes on to the
                // next.
                if (!f.isNone()) return f;
            }
        }
        return {};
    }
    return FindByName(p);
}

ObjRef World::FindByName(const std::string& name) const {
    for (auto& r : AllObjects())
        if (Get(r)->name_ == name) return r;
    return {};
}

void World::onReparentFromRoot(ObjRef r) { std::erase(roots_, r); }
void World::onReparentToRoot(ObjRef r) {
    if (std::find(roots_.begin(), roots_.end(), r) == roots_.end()) roots_.push_back(r);
}

// Registers the component under a fresh id before any callback, so that Awake can already find it
// by id. During a load, or on an object not yet told it is active, the callbacks are left to
// refreshActivation.
void World::onAttach(GameObject& o, Component& c) {
    c.id_ = nextCompId_++;
    comps_[c.id_] = &c;
    compOrder_.push_back(c.id_);
    if (!loading() && o.notifiedActive_) {
        c.awoken_ = true;
        c.Awake();
        // Awake may have switched the object off, destroyed it or removed the component; OnEnable
        // is sent only if none of that happened.
        if (Get(o.ref()) && o.notifiedActive_ && comps_.count(c.id_)) c.OnEnable();
    }
}

// Brings what the components were last told (notifiedActive_) in line with the hierarchy, then
// does the same for the children. Callbacks may change nearly anything here, so objects and
// components are looked up again by reference and id after each one, and pointers are not kept
// across them.
void World::refreshActivation(GameObject& start) {
    if (loading()) return;
    ObjRef r = start.ref();
    GameObject* o = Get(r);
    if (!o) return;
    bool act = o->activeInHierarchy();
    if (act != o->notifiedActive_) {
        // Set before the callbacks: a nested call then compares with the new state and does not
        // repeat them, and a component attached by a callback is woken by onAttach, being absent
        // from the ids taken below.
        o->notifiedActive_ = act;
        std::vector<uint64_t> ids;
        for (auto& c : o->components_) ids.push_back(c->id_);
        for (uint64_t id : ids) {
            Component* c = GetComponent(id);
            o = Get(r);
            if (!c || !o) continue;
            if (act) {
                if (!o->notifiedActive_) break;  // switched off again by an earlier callback
                // Awake comes once in a component's life, OnEnable at each activation.
                if (!c->awoken_) {
                    c->awoken_ = true;
                    c->Awake();
                }
                o = Get(r);
                if (o && o->notifiedActive_ && GetComponent(id)) c->OnEnable();
            } else {
                if (o->notifiedActive_) break;  // switched on again by an earlier callback
                // Sequences are stopped before OnDisable and whether or not the component ever
                // awoke; reactivation does not resume them.
                stopSequencesOf(id);
                if (c->awoken_) c->OnDisable();
            }
        }
        o = Get(r);
        if (o && !act && o->audio && o->audio->playing) StopSource(r);
    }
    o = Get(r);
    if (!o) return;
    // The children are visited even if this object did not change, since one of them may have. A
    // copy of the list is walked because callbacks can reparent or destroy.
    std::vector<ObjRef> kids = o->children_;
    for (auto& k : kids)
        if (GameObject* ko = Get(k)) refreshActivation(*ko);
}

void World::BeginLoad() { ++loading_; }

// Loads nest, and only the outermost end wakes objects. Example: an Instantiate during a scene
// load takes the depth from 1 to 2 and back to 1, so its copy waits for the scene's own EndLoad.
void World::EndLoad() {
    if (loading_ > 0) --loading_;
    if (loading_ > 0) return;
    std::vector<ObjRef> roots = roots_;
    for (auto& r : roots)
        if (GameObject* o = Get(r)) refreshActivation(*o);
}

// Works in two passes: the subtree is copied while recording which copy stands for which original,
// then references are redirected. The raised load depth holds back Awake and OnEnable until both
// are done, so that no callback sees a half-linked copy.
ObjRef World::Instantiate(ObjRef original, std::optional<Vec3> worldPos, std::optional<Quat> worldRot, ObjRef parent) {
    GameObject* src = Get(original);
    if (!src) {
        LogOnce("copy of a missing object (ignored)");
        return {};
    }
    std::map<uint32_t, ObjRef> objMap;     // original index -> copy
    std::map<uint64_t, uint64_t> compMap;  // original component -> copy
    BeginLoad();
    std::function<ObjRef(GameObject&, ObjRef, bool)> copy = [&](GameObject& s, ObjRef par, bool top) -> ObjRef {
        ObjRef nr = CreateObject(top ? s.name_ + "(Clone)" : s.name_, par);
        GameObject* n = Get(nr);
        n->layer = s.layer;
        n->activeSelf_ = s.activeSelf_;
        n->localPos_ = s.localPos_;
        n->localEuler_ = s.localEuler_;
        n->localScale_ = s.localScale_;
        n->touch();
        n->sprite = s.sprite;
        n->setArea(s.area.get());
        n->text = s.text;
        n->slider = s.slider;
        n->audio = s.audio;
        // The copy must not claim the voice the original may be playing on, or stopping one could
        // silence the other.
        if (n->audio) { n->audio->playing = false; n->audio->voice = -1; }
        n->setAnimator(s.animator.get());
        n->camera = s.camera;
        n->persistent = s.persistent;
        n->cursor = s.cursor;
        n->clip = s.clip;
        if (s.modal) {
            n->modal = true;
            modals_.push_back(nr);
        }
        objMap[s.self_.index] = nr;
        for (auto& c : s.components_) {
            const ComponentClass* k = Registry::Get().Find(typeid(*c));
            // An unregistered class is left out of the copy. It gets no entry in compMap, so
            // references to it keep pointing at the original component.
            if (!k) {
                LogOnce("a component of \"" + s.path() + "\" cannot be copied");
                continue;
            }
            Component* nc = Get(nr)->attach(k->clone(*c));
            compMap[c->id_] = nc->id_;
        }
        std::vector<ObjRef> kids = s.children_;
        for (auto& k : kids)
            if (GameObject* ko = Get(k)) copy(*ko, nr, false);
        return nr;
    };
    ObjRef root = copy(*src, parent, true);
    // references inside the copied subtree point at the copy
    for (auto& [oi, nr] : objMap) {
        GameObject* n = Get(nr);
        for (auto& c : n->components_) {
            ForEachReference(
                *c,
                [&](ObjRef& r) {
                    auto i = objMap.find(r.index);
                    // The map is keyed by index alone, so the gen is compared as well: a stale
                    // reference whose slot now holds a copied object must not be redirected.
                    // References to objects outside the subtree are not in the map and stay as
                    // they are.
                    if (i != objMap.end() && Get(r) && slots_[r.index].gen == r.gen) r = i->second;
                },
                [&](CompRefBase& cr) {
                    auto i = compMap.find(cr.id);
                    // The id is enough here, as component ids are counted upwards and not reused.
                    if (i != compMap.end()) cr.id = i->second;
                });
        }
        if (n->slider) {
            auto i = objMap.find(n->slider->handle.index);
            if (i != objMap.end()) n->slider->handle = i->second;
            auto j = compMap.find(n->slider->target.id);
            if (j != compMap.end()) n->slider->target.id = j->second;
        }
    }
    GameObject* n = Get(root);
    // Placed before activation, so that Awake and OnEnable find the object where it was asked for.
    // Without a position or rotation the original's local values remain.
    if (worldPos) n->setPosition(*worldPos);
    if (worldRot) n->setRotation(*worldRot);
    // Lowers the depth directly instead of calling EndLoad, which would refresh every root; only
    // the new subtree needs it.
    --loading_;
    if (!loading()) refreshActivation(*n);
    return root;
}

void World::Destroy(ObjRef r, double delay) {
    if (!Get(r)) return;
    if (delay > 0) {
        delayedDestroy_.push_back({time_ + delay, r});
        return;
    }
    destroyNow(r);
}

// Scheduled calls are emptied, not erased, because this can run from inside runScheduled, which
// indexes the list and tidies it at its end. The id leaves comps_ after OnDestroy, so the
// component can still be found during its own callback.
void World::destroyComponents(GameObject& o) {
    for (auto& c : o.components_) {
        stopSequencesOf(c->id_);
        for (auto& s : scheduled_)
            if (s.owner == c->id_) s.fn = nullptr;
        if (c->awoken_) c->OnDestroy();
        comps_.erase(c->id_);
    }
}

// Goes through the subtree in separate passes: all OnDisable calls, then all OnDestroy calls, then
// unlinking and release. A component's OnDestroy can therefore still reach the other objects of
// the subtree.
void World::destroyNow(ObjRef r) {
    GameObject* o = Get(r);
    if (!o) return;
    std::vector<ObjRef> sub;
    collectDepthFirst(r, sub);
    // leaving: the components hear they are no longer active, then that they are destroyed
    for (auto& s : sub) {
        GameObject* so = Get(s);
        if (!so) continue;
        if (so->notifiedActive_) {
            so->notifiedActive_ = false;
            for (auto& c : so->components_) {
                stopSequencesOf(c->id_);
                if (c->awoken_) c->OnDisable();
            }
        }
        if (so->audio && so->audio->playing) StopSource(s);
    }
    for (auto& s : sub) {
        GameObject* so = Get(s);
        if (!so) continue;
        destroyComponents(*so);
    }
    o = Get(r);
    // A callback may have destroyed this object already, in which case its slots are dealt with.
    if (!o) return;
    if (GameObject* p = Get(o->parent_)) std::erase(p->children_, r);
    else std::erase(roots_, r);
    for (auto& s : sub) {
        Slot& slot = slots_[s.index];
        if (!slot.obj || slot.gen != s.gen) continue;
        dropAreaEntry(*slot.obj);
        slot.obj->dead_ = true;
        // The object is kept in the graveyard because callers further up the stack, or a running
        // sequence, may still be inside its code. Raising gen makes all references to it stale at
        // once, while the slot is not offered for reuse until runDestructions.
        graveyard_.push_back(std::move(slot.obj));
        slot.gen++;
        if (pressed_ == s) pressed_ = {};
        if (hovered_ == s) hovered_ = {};
    }
}

void World::runDestructions() {
    for (size_t i = 0; i < delayedDestroy_.size();) {
        if (delayedDestroy_[i].first <= time_ + kTimeEpsilon) {
            ObjRef r = delayedDestroy_[i].second;
            // Removed before destroyNow, whose callbacks can add entries and move the list in
            // memory. The index stays put, since the next entry has slid into this place.
            delayedDestroy_.erase(delayedDestroy_.begin() + static_cast<long>(i));
            destroyNow(r);
        } else {
            ++i;
        }
    }
    // A running sequence may belong to an object in the graveyard, so memory and slots are given
    // back only when none is running.
    bool anyRunning = false;
    for (auto& r : seqs_) anyRunning |= r.running;
    if (!anyRunning) {
        for (auto& g : graveyard_) freeSlots_.push_back(g->self_.index);
        graveyard_.clear();
    }
    // the changes waiting for the index of click areas, while no hit test takes them (the
    // pointer away from the picture for a long time, objects made and destroyed meanwhile)
    if (moved_.size() + dirtyAreas_.size() > 2 * slots_.size() + 64) refreshAreaIndex();
}

}  // namespace engine

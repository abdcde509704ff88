// The frame loop (Step) and its phases that belong to no other concern: starting components,
// the per-frame updates, the modal objects that hold back the keys, quitting, and the animators
// that choose a sprite's picture after the updates.
#include "engine/World.h"

#include <cmath>

#include "engine/Registry.h"

namespace engine {

void World::Step(float dt) {
    makeCurrent();
    ++frame_;
    dt_ = dt;
    time_ += dt;
    input_.BeginFrame();
    input_.SetKeysBlocked(anyModalActive());
    startPending();
    deliverPointer();
    updateAll();
    resumeSequences();
    runScheduled();
    runDestructions();
    applyAnimators();
    updateAudio();
    if (pendingScene_) {
        std::string n = *pendingScene_;
        pendingScene_.reset();
        LoadSceneNow(n);
    }
}

void World::startPending() {
    for (int pass = 0; pass < 8; ++pass) {
        bool any = false;
        std::vector<uint64_t> order = compOrder_;
        for (uint64_t id : order) {
            Component* c = GetComponent(id);
            if (!c || c->started_ || !c->awoken_) continue;
            if (!c->owner_->notifiedActive_) continue;
            c->started_ = true;
            any = true;
            startedKinds_.insert(&c->className());
            EmptyToNone(*c);
            c->Start();
        }
        if (!any) break;
    }
    // ids of removed components leave the order; the order holds every live id once, so it is
    // longer than the map exactly when some were removed (most frames none are)
    if (compOrder_.size() != comps_.size())
        std::erase_if(compOrder_, [this](uint64_t id) { return !comps_.count(id); });
}

bool World::anyModalActive() {
    std::erase_if(modals_, [this](ObjRef r) { return !Get(r); });
    for (ObjRef r : modals_)
        if (GameObject* o = Get(r); o && o->activeInHierarchy()) return true;
    return false;
}

void World::NotifyQuit() {
    std::vector<uint64_t> order = compOrder_;
    for (uint64_t id : order)
        if (Component* c = GetComponent(id); c && c->started_) c->OnApplicationQuit();
}

void World::updateAll() {
    std::vector<uint64_t> order = compOrder_;
    for (uint64_t id : order) {
        Component* c = GetComponent(id);
        if (!c || !c->enabled || !c->started_) continue;
        if (!c->owner_->notifiedActive_) continue;
        c->Update();
    }
}

// An active object's animator chooses its sprite's picture after the frame's updates: the first
// rule whose conditions all hold gives the frames, cycled at the rule's fps on the world's clock
// (one frame: that picture). A rule without frames, or no rule holding, leaves the picture.
// Only the objects that were given an animator are looked at, not every object of the world;
// each animator chooses its own sprite's picture alone, so the order does not matter.
void World::applyAnimators() {
    for (size_t i = 0; i < animated_.size();) {
        GameObject* o = Get(animated_[i]);
        if (!o || !o->animator) {
            if (o) o->animatorListed_ = false;
            animated_[i] = animated_.back();
            animated_.pop_back();
            continue;
        }
        if (o->sprite && o->activeInHierarchy()) animate(*o);
        ++i;
    }
}

void World::animate(GameObject& o) {
    const Animator& a = *o.animator;
    for (const AnimatorRule& rule : a.rules) {
        bool holds = true;
        for (const AnimatorRule::Cond& c : rule.when) {
            float v = a.GetFloat(c.param);
            if (c.op == "==") holds = v == c.value;
            else if (c.op == "!=") holds = v != c.value;
            else if (c.op == "<") holds = v < c.value;
            else if (c.op == ">") holds = v > c.value;
            else holds = false;
            if (!holds) break;
        }
        if (!holds) continue;
        if (!rule.frames.empty()) {
            size_t n = rule.frames.size();
            size_t k = n == 1 || rule.fps <= 0 ? 0 : static_cast<size_t>(std::floor(time_ * rule.fps)) % n;
            if (o.sprite->picture != rule.frames[k]) o.sprite->picture = rule.frames[k];
        }
        break;
    }
}

}  // namespace engine

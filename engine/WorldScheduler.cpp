// Scheduled calls: a component's named calls run after a delay, in the order of their due time,
// then of scheduling.
#include "engine/World.h"

namespace engine {

void World::schedule(Component& c, const std::string& name, double delay, std::function<void()> fn) {
    scheduled_.push_back({c.id_, name, time_ + delay, nextScheduleOrder_++, std::move(fn)});
}

void World::cancelScheduled(uint64_t compId, const std::string& name) {
    for (auto& s : scheduled_)
        if (s.owner == compId && s.name == name) s.fn = nullptr;
}

void World::cancelAllScheduled(uint64_t compId) {
    for (auto& s : scheduled_)
        if (s.owner == compId) s.fn = nullptr;
}

bool World::isScheduled(uint64_t compId, const std::string& name) const {
    for (auto& s : scheduled_)
        if (s.owner == compId && s.name == name && s.fn) return true;
    return false;
}

void World::runScheduled() {
    // due calls in the order of their due time, then of scheduling
    for (;;) {
        size_t best = scheduled_.size();
        for (size_t i = 0; i < scheduled_.size(); ++i) {
            auto& s = scheduled_[i];
            if (!s.fn || s.due > time_ + kTimeEpsilon) continue;
            if (best == scheduled_.size() || s.due < scheduled_[best].due ||
                (s.due == scheduled_[best].due && s.order < scheduled_[best].order))
                best = i;
        }
        if (best == scheduled_.size()) break;
        auto fn = std::move(scheduled_[best].fn);
        scheduled_[best].fn = nullptr;
        if (Component* owner = GetComponent(scheduled_[best].owner)) {
            noteActed(*owner);
            fn();
        }
    }
    std::erase_if(scheduled_, [](const Scheduled& s) { return !s.fn; });
}

}  // namespace engine

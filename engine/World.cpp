// The world's own state: the current world, building and ending a world, the stand-in that
// missing references write to, and its random numbers. Every other concern of World is
// defined in a file of its own beside this one (World*.cpp).
#include "engine/World.h"

namespace engine {
namespace {
World* g_current = nullptr;
}  // namespace

namespace detail {
uint64_t CurrentFrame() { return g_current ? g_current->frame() : 0; }
double CurrentTime() { return g_current ? g_current->time() : 0; }
}  // namespace detail

World::World() : audio_(std::make_unique<NullAudioBackend>()) {
    slots_.emplace_back();  // index 0 means "none"
    standIn_ = std::make_unique<GameObject>(this, ObjRef{}, "(missing)");
    g_current = this;
}

World::~World() {
    for (auto& r : seqs_)
        if (r.h) r.h.destroy();
    seqs_.clear();
    if (g_current == this) g_current = nullptr;
}

World* World::current() { return g_current; }
void World::makeCurrent() { g_current = this; }

GameObject& World::standIn() {
    // the stand-in absorbs writes through missing references; it lives as long as the world and
    // is cleared in place on every use, so a call that reads it while writing it stays valid
    standIn_->clearStandIn();
    return *standIn_;
}

float World::Random01() {
    return static_cast<float>(rng_() >> 8) * (1.0f / 16777215.0f);
}

}  // namespace engine

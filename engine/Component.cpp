/*
 * Hands a component's sequences and named calls to its object's world, which keeps them under the
 * component's id. The owner must be set first, since world() goes through it. An exception inside
 * a sequence is logged and goes no further.
 */
#include "engine/Component.h"

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/World.h"

namespace engine {

const std::string& Component::className() const {
    static const std::string unknown = "Component";
    // typeid sees the derived class through the virtual base; an unregistered class reads as
    // "Component".
    const ComponentClass* k = Registry::Get().Find(typeid(*this));
    return k ? k->name : unknown;
}

SeqHandle Component::StartSequence(Seq s) { return world().startSequence(*this, std::move(s)); }
// Id 0 means no sequence, so an empty handle is ignored.
void Component::StopSequence(SeqHandle h) { if (h.id) world().stopSequence(h.id); }
void Component::StopAllSequences() { world().stopSequencesOf(id_); }
bool Component::IsRunning(SeqHandle h) const { return h.id && world().sequenceRunning(h.id); }

void Component::Schedule(const std::string& name, double delay, std::function<void()> fn) {
    world().schedule(*this, name, delay, std::move(fn));
}
void Component::CancelScheduled(const std::string& name) { world().cancelScheduled(id_, name); }
void Component::CancelAllScheduled() { world().cancelAllScheduled(id_); }
bool Component::IsScheduled(const std::string& name) const { return world().isScheduled(id_, name); }

void Seq::promise_type::unhandled_exception() {
    try {
        // Rethrown only to learn its type; this runs while the exception is being handled.
        throw;
    } catch (const std::exception& e) {
        Log(std::string("a sequence ended by an error: ") + e.what());
    } catch (...) {
        Log("a sequence ended by an error");
    }
}

}  // namespace engine

// Scene loading: a load asked for during a frame happens at its end; loading now keeps the
// persistent objects, removes the others and hands the name to the scene loader.
#include "engine/World.h"

#include "engine/Log.h"

namespace engine {

void World::LoadScene(const std::string& name) { pendingScene_ = name; }

bool World::LoadSceneNow(const std::string& name) {
    makeCurrent();
    for (auto& r : AllObjects()) {
        GameObject* o = Get(r);
        if (o && o->persistent && !o->parent_.isNone()) o->SetParent({}, true);
    }
    std::vector<ObjRef> roots = roots_;
    for (auto& r : roots) {
        GameObject* o = Get(r);
        if (o && !o->persistent) destroyNow(r);
    }
    pressed_ = {};
    hovered_ = {};
    if (!loader_) {
        Log("no scene loader: cannot load scene \"" + name + "\"");
        return false;
    }
    BeginLoad();
    bool ok = loader_(*this, name);
    EndLoad();
    sceneName_ = name;
    return ok;
}

}  // namespace engine

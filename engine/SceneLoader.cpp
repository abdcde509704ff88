// Checking and building a scene. The same walk over the expanded objects runs twice: first as
// the check, which only reports, then (when nothing was wrong) as the build, which writes the
// values into the new objects and components. Keeping one walk means the check can never accept
// a value that the build would read differently.
//
// This file holds the public functions, the walk itself and its reports; the walk's class is
// declared in SceneLoaderWalk.h, and its other concerns are the files SceneLoader*.cpp it lists.
#include "engine/SceneLoader.h"

#include "engine/Log.h"
#include "engine/SceneLoaderWalk.h"
#include "engine/World.h"

namespace engine {

using scene::Doc;
using scene::Loader;

std::string SceneError::ToString() const {
    std::string s;
    for (const std::string* part : {&file, &path, &field})
        if (!part->empty()) s += *part + ": ";
    if (warning) s += "warning: ";
    return s + message;
}

namespace scene {

bool Loader::Check() {
    building_ = false;
    classes_.assign(doc_.nodes.size(), {});
    for (size_t n = 0; n < doc_.nodes.size(); ++n) {
        const Json& b = doc_.nodes[n].body;
        if (!b.contains("components") || !b["components"].is_array()) continue;
        for (auto& c : b["components"]) {
            const ComponentClass* k = nullptr;
            if (c.is_object() && c.contains("type") && c["type"].is_string())
                k = Registry::Get().Find(c["type"].get<std::string>());
            classes_[n].push_back(k);
        }
    }
    checkRootNames();
    for (size_t n = 0; n < doc_.nodes.size(); ++n) {
        cur_ = static_cast<int>(n);
        object(nullptr);
        components(nullptr);
        bindings(nullptr);
    }
    return failures_ == 0;
}

void Loader::Build(World& w) {
    building_ = true;
    w_ = &w;
    refs_.assign(doc_.nodes.size(), {});
    comps_.assign(doc_.nodes.size(), {});
    for (size_t n = 0; n < doc_.nodes.size(); ++n) {
        const Node& node = doc_.nodes[n];
        refs_[n] = w.CreateObject(node.name, node.parent < 0 ? ObjRef{} : refs_[node.parent]);
    }
    for (size_t n = 0; n < doc_.nodes.size(); ++n) {
        cur_ = static_cast<int>(n);
        GameObject* o = w.Get(refs_[n]);
        object(o);
        const Json& b = doc_.nodes[n].body;
        if (b.contains("components"))
            for (auto& c : b["components"]) comps_[n].push_back(o->AddComponentByName(c["type"].get<std::string>()));
    }
    // references to components exist only once every component does
    for (size_t n = 0; n < doc_.nodes.size(); ++n) {
        cur_ = static_cast<int>(n);
        GameObject* o = w.Get(refs_[n]);
        components(o);
        bindings(o);
    }
}

void Loader::report(const std::string& field, const std::string& msg, bool warning) {
    if (building_) return;
    const Node& n = doc_.nodes[cur_];
    std::string m = msg;
    if (!n.templ.empty()) m += " (from template \"" + n.templ + "\")";
    SceneError e{n.file, n.path, field, m, warning};
    if (warning) {
        if (!warned_.insert(e.ToString()).second) return;
    } else {
        ++failures_;
    }
    errors_.push_back(std::move(e));
}

}  // namespace scene

namespace {

bool HasError(const std::vector<SceneError>& errors, size_t from) {
    for (size_t i = from; i < errors.size(); ++i)
        if (!errors[i].warning) return true;
    return false;
}

}  // namespace

bool CheckScene(const std::string& name, std::vector<SceneError>& errors) {
    size_t from = errors.size();
    Doc doc;
    scene::ReadScene(name, doc, errors);
    Loader l(doc, errors);
    l.Check();
    return !HasError(errors, from);
}

bool LoadScene(World& w, const std::string& name, std::vector<SceneError>& errors) {
    size_t from = errors.size();
    Doc doc;
    scene::ReadScene(name, doc, errors);
    Loader l(doc, errors);
    l.Check();
    if (HasError(errors, from)) return false;
    w.BeginLoad();  // LoadSceneNow has begun the load already; this keeps a direct call safe too
    l.Build(w);
    w.EndLoad();
    return true;
}

void InstallSceneLoader(World& w) {
    w.setSceneLoader([](World& world, const std::string& name) {
        std::vector<SceneError> errors;
        bool ok = LoadScene(world, name, errors);
        for (auto& e : errors) Log("scene: " + e.ToString());
        if (!ok) Log("scene \"" + name + "\" was not loaded: it has errors");
        return ok;
    });
}

}  // namespace engine

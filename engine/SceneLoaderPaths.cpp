// Paths and references in scene files: object paths resolved from the current object, object
// and component references, and the warning for two top-level objects of one name.
#include "engine/SceneLoaderWalk.h"

namespace engine::scene {

void Loader::checkRootNames() {
    // the same root name in two files is easy to do by accident; a reference picks the first
    std::map<std::string, int> first;
    for (int r : doc_.roots) {
        auto [it, fresh] = first.emplace(doc_.nodes[r].name, r);
        if (!fresh && doc_.nodes[r].file != doc_.nodes[it->second].file) {
            cur_ = r;
            warn("name", "another top-level object \"" + doc_.nodes[r].name + "\" is in " + doc_.nodes[it->second].file);
        }
    }
}

// Resolves an object path from the current object; -1 with a message when it names nothing.
// "A/B" and "/A/B" start at the top of the scene; "./B", "../B" start at the current object.
int Loader::resolve(const std::string& path, const std::string& field, std::string& msg) {
    if (path.empty()) { msg = "an empty path names no object (use null for none)"; return -1; }
    std::vector<std::string> segs;
    size_t s = path[0] == '/' ? 1 : 0;
    for (;;) {
        size_t e = path.find('/', s);
        segs.push_back(path.substr(s, e == std::string::npos ? std::string::npos : e - s));
        if (e == std::string::npos) break;
        s = e + 1;
    }
    bool relative = path[0] != '/' && (segs[0] == "." || segs[0] == "..");
    int at = relative ? cur_ : -1;  // -1: the top of the scene
    for (size_t i = 0; i < segs.size(); ++i) {
        const std::string& g = segs[i];
        if (g.empty()) { msg = "\"" + path + "\" has an empty part"; return -1; }
        if (g == ".") {
            if (!relative || i > 0) { msg = "\".\" may only begin a path (\"" + path + "\")"; return -1; }
            continue;
        }
        if (g == "..") {
            if (!relative) { msg = "\"..\" in \"" + path + "\", which starts at the top (begin it with \"./\" or \"../\")"; return -1; }
            if (at < 0) { msg = "\"" + path + "\" goes above the top of the scene"; return -1; }
            at = doc_.nodes[at].parent;
            continue;
        }
        int found = -1, count = 0;
        for (int c : childrenOf(at))
            if (doc_.nodes[c].name == g) {
                if (found < 0) found = c;
                ++count;
            }
        if (found < 0) {
            msg = "no object \"" + path + "\" (nothing named \"" + g + "\" " +
                  (at < 0 ? std::string("at the top of the scene") : "under \"" + doc_.nodes[at].path + "\"") + ")";
            return -1;
        }
        if (count > 1)
            warn(field, "\"" + path + "\": " + std::to_string(count) + " objects are named \"" + g + "\" " +
                            (at < 0 ? std::string("at the top") : "under \"" + doc_.nodes[at].path + "\"") +
                            "; the first is used");
        at = found;
    }
    if (at < 0) { msg = "\"" + path + "\" names no object"; return -1; }
    return at;
}

// An object reference: a path or null. Writes the handle while building.
void Loader::objectRef(const Json& v, const std::string& field, ObjRef* dst) {
    if (v.is_null()) {
        if (dst) *dst = {};
        return;
    }
    if (!v.is_string()) {
        report(field, "needs an object path or null, not " + Show(v));
        return;
    }
    std::string msg;
    int n = resolve(v.get<std::string>(), field, msg);
    if (n < 0) {
        report(field, msg);
        return;
    }
    if (dst && building_) *dst = refs_[n];
}

const Component* Loader::prototype(const ComponentClass* k) {
    auto& p = protos_[k->name];
    if (!p) p = k->create();
    return p.get();
}

// A component reference: "path", {"object": "path", "type": "Class"} or null. `accept` tells
// whether a component class fits the field. Returns the component (while building).
Component* Loader::componentRef(const Json& v, const std::string& field, const std::string& wanted,
                                const std::function<bool(const ComponentClass*, const Component*)>& accept) {
    if (v.is_null()) return nullptr;
    std::string path, type;
    if (v.is_string()) {
        path = v.get<std::string>();
    } else if (v.is_object()) {
        for (auto& [k, e] : v.items())
            if (k != "object" && k != "type") report(field + "." + k, "unknown key (a component reference has \"object\" and \"type\")");
        if (!v.contains("object") || !v["object"].is_string()) {
            report(field + ".object", "needs the object's path");
            return nullptr;
        }
        path = v["object"].get<std::string>();
        if (v.contains("type")) {
            if (!v["type"].is_string()) {
                report(field + ".type", "needs a component class name");
                return nullptr;
            }
            type = v["type"].get<std::string>();
        }
    } else {
        report(field, "needs a component reference (\"path\" or {\"object\": ..., \"type\": ...}) or null, not " + Show(v));
        return nullptr;
    }
    std::string msg;
    int n = resolve(path, field, msg);
    if (n < 0) {
        report(field, msg);
        return nullptr;
    }
    const ComponentClass* typeClass = nullptr;
    if (!type.empty()) {
        typeClass = Registry::Get().Find(type);
        if (!typeClass) {
            report(field + ".type", "unknown component class \"" + type + "\"");
            return nullptr;
        }
        if (!building_ && !accept(typeClass, prototype(typeClass))) {
            report(field + ".type", "a " + type + " is not a " + wanted);
            return nullptr;
        }
    }
    if (building_) {
        for (Component* c : comps_[n])
            if (c && (typeClass ? c->className() == type : accept(nullptr, c))) return c;
        return nullptr;
    }
    for (const ComponentClass* k : classes_[n])
        if (k && (typeClass ? k == typeClass : accept(k, prototype(k)))) return nullptr;
    report(field, "\"" + doc_.nodes[n].path + "\" has no " + (typeClass ? type : wanted));
    return nullptr;
}

}  // namespace engine::scene

// The walk over a scene's objects that checks the scene and then builds it: the class the files
// SceneLoader*.cpp share (SceneLoader.cpp says why one walk does both). Its work is defined by
// concern, one file each: the walk and its reports (SceneLoader.cpp), paths and references
// (SceneLoaderPaths.cpp), plain values (SceneLoaderValues.cpp), objects and their parts
// (SceneLoaderObjects.cpp), components and their fields (SceneLoaderComponents.cpp), lists
// gathered from the objects and text tables (SceneLoaderTables.cpp).
#pragma once
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/SceneFormat.h"
#include "engine/SceneLoader.h"

namespace engine::scene {

// A value as a message quotes it: its JSON, cut short past 40 characters.
inline std::string Show(const Json& v) {
    std::string s = v.dump();
    if (s.size() > 40) s = s.substr(0, 37) + "...";
    return s;
}

// A field's type as messages and the component list name it.
inline std::string TypeName(const FieldInfo& f) {
    if (f.type == FieldType::Component) return "component " + f.componentClass();
    return FieldTypeName(f);
}

inline bool Contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

class Loader {
public:
    Loader(const Doc& d, std::vector<SceneError>& e) : doc_(d), errors_(e) {}

    // The check: reports every error; true when there was none.
    bool Check();
    // The build, after a check without errors.
    void Build(World& w);

private:
    // reporting (SceneLoader.cpp)
    void report(const std::string& field, const std::string& msg, bool warning = false);
    void warn(const std::string& field, const std::string& msg) { report(field, msg, true); }

    // paths and references (SceneLoaderPaths.cpp)
    const std::vector<int>& childrenOf(int n) const { return n < 0 ? doc_.roots : doc_.nodes[n].children; }
    void checkRootNames();
    int resolve(const std::string& path, const std::string& field, std::string& msg);
    void objectRef(const Json& v, const std::string& field, ObjRef* dst);
    const Component* prototype(const ComponentClass* k);
    Component* componentRef(const Json& v, const std::string& field, const std::string& wanted,
                            const std::function<bool(const ComponentClass*, const Component*)>& accept);

    // plain values (SceneLoaderValues.cpp)
    bool number(const Json& v, const std::string& field, float& out);
    bool integer(const Json& v, const std::string& field, int& out);
    bool boolean(const Json& v, const std::string& field, bool& out);
    bool string(const Json& v, const std::string& field, std::string& out);
    bool numbers(const Json& v, const std::string& field, size_t min, size_t max, std::vector<float>& out);
    bool vec2(const Json& v, const std::string& field, Vec2& out);
    bool vec3(const Json& v, const std::string& field, float defaultZ, Vec3& out);
    bool color(const Json& v, const std::string& field, Color& out);
    bool picture(const Json& v, const std::string& field, std::string& out);
    void clip(const std::string& name, const std::string& field);
    bool keys(const Json& v, const std::string& field, const std::vector<std::string>& known);

    // objects and their parts (SceneLoaderObjects.cpp)
    void object(GameObject* o);
    void sprite(const Json& j, GameObject* o);
    void area(const Json& j, GameObject* o);
    void text(const Json& j, GameObject* o);
    void slider(const Json& j, GameObject* o);
    void bindings(GameObject* o);
    void audio(const Json& j, GameObject* o);
    void camera(const Json& j, GameObject* o);
    void animator(const Json& j, GameObject* o);

    // components and their fields (SceneLoaderComponents.cpp)
    void components(GameObject* o);
    void fieldValue(const FieldInfo& f, const Json& v, void* dst, const std::string& field);
    void oneValue(const FieldInfo& f, const Json& v, void* dst, const std::string& field);

    // lists gathered from the objects, text tables (SceneLoaderTables.cpp)
    const std::vector<scene::Language>& languages();
    void collectListed();
    bool listed(const FieldInfo& f, const Json& v, const std::string& field, Json& out);
    void textTable(const FieldInfo& f, const Json& v, void* dst, const std::string& field);

    const Doc& doc_;
    std::vector<SceneError>& errors_;
    bool building_ = false;
    World* w_ = nullptr;
    int cur_ = 0;
    int failures_ = 0;
    std::set<std::string> warned_;
    std::vector<ObjRef> refs_;
    std::vector<std::vector<Component*>> comps_;
    std::vector<std::vector<const ComponentClass*>> classes_;
    std::map<std::string, std::unique_ptr<Component>> protos_;
    bool langsRead = false;
    std::vector<scene::Language> langs_;
    bool listedDone_ = false;
    std::map<std::string, std::map<int, int>> listed_;  // list name -> index -> node
};

}  // namespace engine::scene

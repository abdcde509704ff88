// Checking and building a scene. The same walk over the expanded objects runs twice: first as
// the check, which only reports, then (when nothing was wrong) as the build, which writes the
// values into the new objects and components. Keeping one walk means the check can never accept
// a value that the build would read differently.
#include "engine/SceneLoader.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/SceneFormat.h"
#include "engine/World.h"

namespace engine {

using scene::Doc;
using scene::Json;
using scene::Node;

std::string SceneError::ToString() const {
    std::string s;
    for (const std::string* part : {&file, &path, &field})
        if (!part->empty()) s += *part + ": ";
    if (warning) s += "warning: ";
    return s + message;
}

namespace {

std::string Show(const Json& v) {
    std::string s = v.dump();
    if (s.size() > 40) s = s.substr(0, 37) + "...";
    return s;
}

std::string TypeName(const FieldInfo& f) {
    if (f.type == FieldType::Component) return "component " + f.componentClass();
    return FieldTypeName(f);
}

bool Contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

class Loader {
public:
    Loader(const Doc& d, std::vector<SceneError>& e) : doc_(d), errors_(e) {}

    // The check: reports every error; true when there was none.
    bool Check() {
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

    // The build, after a check without errors.
    void Build(World& w) {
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

private:
    // ------------------------------------------------------------ reporting

    void report(const std::string& field, const std::string& msg, bool warning = false) {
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
    void warn(const std::string& field, const std::string& msg) { report(field, msg, true); }

    // ------------------------------------------------------------ paths

    const std::vector<int>& childrenOf(int n) const { return n < 0 ? doc_.roots : doc_.nodes[n].children; }

    void checkRootNames() {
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
    int resolve(const std::string& path, const std::string& field, std::string& msg) {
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
    void objectRef(const Json& v, const std::string& field, ObjRef* dst) {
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

    const Component* prototype(const ComponentClass* k) {
        auto& p = protos_[k->name];
        if (!p) p = k->create();
        return p.get();
    }

    // A component reference: "path", {"object": "path", "type": "Class"} or null. `accept` tells
    // whether a component class fits the field. Returns the component (while building).
    Component* componentRef(const Json& v, const std::string& field, const std::string& wanted,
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

    // ------------------------------------------------------------ plain values

    bool number(const Json& v, const std::string& field, float& out) {
        if (!v.is_number()) {
            report(field, "needs a number, not " + Show(v));
            return false;
        }
        out = v.get<float>();
        return true;
    }

    bool integer(const Json& v, const std::string& field, int& out) {
        bool ok = v.is_number_integer() || (v.is_number_float() && std::floor(v.get<double>()) == v.get<double>());
        if (ok) {
            double d = v.get<double>();
            ok = d >= INT_MIN && d <= INT_MAX;
        }
        if (!ok) {
            report(field, "needs a whole number, not " + Show(v));
            return false;
        }
        out = static_cast<int>(v.get<double>());
        return true;
    }

    bool boolean(const Json& v, const std::string& field, bool& out) {
        if (!v.is_boolean()) {
            report(field, "needs true or false, not " + Show(v));
            return false;
        }
        out = v.get<bool>();
        return true;
    }

    bool string(const Json& v, const std::string& field, std::string& out) {
        if (!v.is_string()) {
            report(field, "needs a string, not " + Show(v));
            return false;
        }
        out = v.get<std::string>();
        return true;
    }

    // A list of min..max numbers.
    bool numbers(const Json& v, const std::string& field, size_t min, size_t max, std::vector<float>& out) {
        std::string len = min == max ? std::to_string(min) : std::to_string(min) + " or " + std::to_string(max);
        if (!v.is_array() || v.size() < min || v.size() > max) {
            report(field, "needs a list of " + len + " numbers, not " + Show(v));
            return false;
        }
        out.clear();
        for (auto& e : v) {
            if (!e.is_number()) {
                report(field, "needs a list of " + len + " numbers, not " + Show(v));
                return false;
            }
            out.push_back(e.get<float>());
        }
        return true;
    }

    bool vec2(const Json& v, const std::string& field, Vec2& out) {
        std::vector<float> n;
        if (!numbers(v, field, 2, 2, n)) return false;
        out = {n[0], n[1]};
        return true;
    }

    bool vec3(const Json& v, const std::string& field, float defaultZ, Vec3& out) {
        std::vector<float> n;
        if (!numbers(v, field, 2, 3, n)) return false;
        out = {n[0], n[1], n.size() > 2 ? n[2] : defaultZ};
        return true;
    }

    bool color(const Json& v, const std::string& field, Color& out) {
        std::vector<float> n;
        if (!numbers(v, field, 3, 4, n)) return false;
        out = {n[0], n[1], n[2], n.size() > 3 ? n[3] : 1.0f};
        for (float c : n)
            if (c < 0 || c > 1) warn(field, "colour values go from 0 to 1 (" + Show(v) + ")");
        return true;
    }

    bool picture(const Json& v, const std::string& field, std::string& out) {
        if (!string(v, field, out)) return false;
        if (!out.empty() && !building_ && AssetPath("art/" + out + ".svg").empty())
            report(field, "no picture \"" + out + "\" (art/" + out + ".svg is in no asset folder)");
        return true;
    }

    void clip(const std::string& name, const std::string& field) {
        if (building_ || name.empty()) return;
        for (const char* ext : {".wav", ".sfx", ".score"})
            if (!AssetPath("audio/" + name + ext).empty()) return;
        warn(field, "no sound \"" + name + "\" (audio/" + name + ".wav, its recipe or its score)");
    }

    // Reports keys outside `known` in a JSON object; false when v is not an object.
    bool keys(const Json& v, const std::string& field, const std::vector<std::string>& known) {
        if (!v.is_object()) {
            report(field, "needs an object {...}, not " + Show(v));
            return false;
        }
        for (auto& [k, e] : v.items())
            if (!Contains(known, k)) {
                std::string list;
                for (auto& n : known) list += (list.empty() ? "" : ", ") + n;
                report(field.empty() ? k : field + "." + k, "unknown key (known: " + list + ")");
            }
        return true;
    }

    // ------------------------------------------------------------ objects and parts

    void object(GameObject* o) {
        const Json& b = doc_.nodes[cur_].body;
        keys(b, "", {"name", "active", "layer", "position", "rotation", "scale", "persistent", "sprite", "area",
                     "text", "slider", "audio", "camera", "animator", "components", "listed", "modal", "cursor", "clip"});
        bool flag;
        int i;
        Vec3 v;
        if (b.contains("active") && boolean(b["active"], "active", flag) && o) o->SetActive(flag);
        if (b.contains("persistent") && boolean(b["persistent"], "persistent", flag) && o) o->persistent = flag;
        if (b.contains("clip")) {
            Vec2 c;
            if (vec2(b["clip"], "clip", c)) {
                if (c.x <= 0 || c.y <= 0) report("clip", "a clip box needs a width and a height above 0");
                else if (o) o->clip = c;
            }
        }
        if (b.contains("cursor")) {
            std::string c;
            if (string(b["cursor"], "cursor", c)) {
                if (c != "hand" && c != "arrow" && c != "pointer")
                    report("cursor", "is \"hand\", \"arrow\" or \"pointer\", not \"" + c + "\"");
                else if (o) o->cursor = c;
            }
        }
        if (b.contains("modal") && boolean(b["modal"], "modal", flag) && o && flag) {
            o->modal = true;
            w_->AddModal(o->ref());
        }
        if (b.contains("layer") && integer(b["layer"], "layer", i)) {
            if (i < 0 || i > 31) report("layer", "a layer goes from 0 to 31, not " + std::to_string(i));
            else if (o) o->layer = i;
        }
        if (b.contains("position") && vec3(b["position"], "position", 0, v) && o) o->setLocalPosition(v);
        if (b.contains("rotation") && vec3(b["rotation"], "rotation", 0, v) && o) o->setLocalEulerAngles(v);
        if (b.contains("scale") && vec3(b["scale"], "scale", 1, v) && o) o->setLocalScale(v);
        if (b.contains("sprite")) sprite(b["sprite"], o);
        if (b.contains("area")) area(b["area"], o);
        if (b.contains("text")) text(b["text"], o);
        if (b.contains("slider")) slider(b["slider"], o);
        if (b.contains("audio")) audio(b["audio"], o);
        if (b.contains("camera")) camera(b["camera"], o);
        if (b.contains("animator")) animator(b["animator"], o);
    }

    void sprite(const Json& j, GameObject* o) {
        Sprite s;
        if (!keys(j, "sprite", {"picture", "tint", "order", "visible"})) return;
        if (j.contains("picture")) picture(j["picture"], "sprite.picture", s.picture);
        if (j.contains("tint")) color(j["tint"], "sprite.tint", s.tint);
        if (j.contains("order")) integer(j["order"], "sprite.order", s.order);
        if (j.contains("visible")) boolean(j["visible"], "sprite.visible", s.visible);
        if (o) o->sprite = s;
    }

    void area(const Json& j, GameObject* o) {
        ClickArea a;
        if (!keys(j, "area", {"box", "offset", "circle", "polygon", "enabled"})) return;
        int shapes = int(j.contains("box")) + int(j.contains("circle")) + int(j.contains("polygon"));
        if (shapes != 1) report("area", "needs exactly one of \"box\", \"circle\" and \"polygon\"");
        if (j.contains("box")) {
            a.shape = AreaShape::Box;
            vec2(j["box"], "area.box", a.size);
        }
        if (j.contains("circle")) {
            a.shape = AreaShape::Circle;
            if (number(j["circle"], "area.circle", a.radius) && a.radius <= 0) report("area.circle", "a radius must be above 0");
        }
        if (j.contains("polygon")) {
            a.shape = AreaShape::Polygon;
            const Json& p = j["polygon"];
            if (!p.is_array() || p.size() < 3) {
                report("area.polygon", "needs a list of at least 3 points [x, y]");
            } else {
                for (size_t k = 0; k < p.size(); ++k) {
                    Vec2 pt;
                    if (vec2(p[k], "area.polygon[" + std::to_string(k) + "]", pt)) a.points.push_back(pt);
                }
            }
        }
        if (j.contains("offset")) vec2(j["offset"], "area.offset", a.offset);
        if (j.contains("enabled")) boolean(j["enabled"], "area.enabled", a.enabled);
        if (o) o->area = a;
    }

    void text(const Json& j, GameObject* o) {
        TextElement t;
        if (!keys(j, "text", {"text", "color", "size", "align", "box", "lang", "order"})) return;
        if (j.contains("text")) string(j["text"], "text.text", t.text);
        if (j.contains("color")) color(j["color"], "text.color", t.color);
        if (j.contains("size") && number(j["size"], "text.size", t.fontSize) && t.fontSize <= 0)
            report("text.size", "a font size must be above 0");
        std::string al;
        if (j.contains("align") && string(j["align"], "text.align", al)) {
            if (al == "left") t.align = TextAlign::Left;
            else if (al == "center") t.align = TextAlign::Center;
            else if (al == "right") t.align = TextAlign::Right;
            else report("text.align", "needs \"left\", \"center\" or \"right\", not \"" + al + "\"");
        }
        if (j.contains("box")) vec2(j["box"], "text.box", t.box);
        if (j.contains("lang")) string(j["lang"], "text.lang", t.lang);
        if (j.contains("order")) integer(j["order"], "text.order", t.order);
        if (o) o->text = t;
    }

    void slider(const Json& j, GameObject* o) {
        Slider s;
        if (!keys(j, "slider", {"value", "min", "max", "length", "handle", "onChanged"})) return;
        if (j.contains("value")) number(j["value"], "slider.value", s.value);
        if (j.contains("min")) number(j["min"], "slider.min", s.min);
        if (j.contains("max")) number(j["max"], "slider.max", s.max);
        if (j.contains("length")) number(j["length"], "slider.length", s.length);
        if (s.max < s.min) report("slider", "\"max\" is below \"min\"");
        else if (s.value < s.min || s.value > s.max) warn("slider.value", "outside min..max; it is clamped");
        if (o) o->slider = s;  // the handle and the notification are bound with the components
    }

    // The slider's handle and notification, once components exist.
    void bindings(GameObject* o) {
        const Json& b = doc_.nodes[cur_].body;
        if (!b.contains("slider") || !b["slider"].is_object()) return;
        const Json& j = b["slider"];
        Slider* s = o && o->slider ? &*o->slider : nullptr;
        if (j.contains("handle")) objectRef(j["handle"], "slider.handle", s ? &s->handle : nullptr);
        if (j.contains("onChanged") && keys(j["onChanged"], "slider.onChanged", {"target", "call"})) {
            const Json& oc = j["onChanged"];
            std::string call;
            if (!oc.contains("call") || !string(oc["call"], "slider.onChanged.call", call)) {
                if (!oc.contains("call")) report("slider.onChanged.call", "needs the name of the operation to call");
                return;
            }
            if (!oc.contains("target")) {
                report("slider.onChanged.target", "needs the component to notify");
                return;
            }
            auto has = [&call](const ComponentClass* k, const Component* c) {
                if (!k && c) k = Registry::Get().Find(typeid(*c));
                if (!k) return false;
                for (auto& m : k->methods)
                    if (m.first == call) return true;
                return false;
            };
            Component* c = componentRef(oc["target"], "slider.onChanged.target",
                                        "component with the operation \"" + call + "\"", has);
            if (s && c) {
                s->target = CompRefBase{c->id()};
                s->onChanged = call;
                s->onChangedTarget = c->gameObject().path();
            }
        }
        if (s) {
            // the knob goes where the value says; the value is clamped without a notification
            s->value = std::clamp(s->value, s->min, s->max);
            s->SetValue(*w_, s->value);
        }
    }

    void audio(const Json& j, GameObject* o) {
        AudioSourcePart a;
        if (!keys(j, "audio", {"clip", "group", "loop"})) return;
        if (j.contains("clip") && string(j["clip"], "audio.clip", a.clip)) clip(a.clip, "audio.clip");
        if (j.contains("group") && string(j["group"], "audio.group", a.group) && !Mixer().HasGroup(a.group))
            report("audio.group", "no mixer group \"" + a.group + "\"");
        if (j.contains("loop")) boolean(j["loop"], "audio.loop", a.loop);
        if (o) o->audio = a;
    }

    void camera(const Json& j, GameObject* o) {
        CameraPart c;
        if (!keys(j, "camera", {"viewport", "main"})) return;
        std::vector<float> vp;
        if (j.contains("viewport") && numbers(j["viewport"], "camera.viewport", 4, 4, vp)) {
            c.viewportX = vp[0];
            c.viewportY = vp[1];
            c.viewportW = vp[2];
            c.viewportH = vp[3];
            if (vp[2] <= 0 || vp[3] <= 0) report("camera.viewport", "the width and height must be above 0");
        }
        if (j.contains("main")) boolean(j["main"], "camera.main", c.main);
        if (o) o->camera = c;
    }

    void animator(const Json& j, GameObject* o) {
        Animator a;
        if (!keys(j, "animator", {"params", "rules"})) return;
        if (j.contains("params")) {
            const Json& p = j["params"];
            if (!p.is_object()) report("animator.params", "needs an object of named values");
            else
                for (auto& [k, v] : p.items()) {
                    if (v.is_boolean()) a.params[k] = v.get<bool>() ? 1.0f : 0.0f;
                    else if (v.is_number()) a.params[k] = v.get<float>();
                    else report("animator.params." + k, "needs a number or true/false, not " + Show(v));
                }
        }
        if (j.contains("rules")) {
            const Json& rs = j["rules"];
            if (!rs.is_array()) report("animator.rules", "needs a list of rules");
            else
                for (size_t r = 0; r < rs.size(); ++r) {
                    std::string f = "animator.rules[" + std::to_string(r) + "]";
                    AnimatorRule rule;
                    if (!keys(rs[r], f, {"when", "frames", "fps"})) continue;
                    const Json& rj = rs[r];
                    if (rj.contains("when")) {
                        if (!rj["when"].is_array()) report(f + ".when", "needs a list of [parameter, operator, value]");
                        else
                            for (size_t c = 0; c < rj["when"].size(); ++c) {
                                const Json& cj = rj["when"][c];
                                std::string cf = f + ".when[" + std::to_string(c) + "]";
                                static const std::vector<std::string> ops = {"==", "!=", "<", ">"};
                                if (!cj.is_array() || cj.size() != 3 || !cj[0].is_string() || !cj[1].is_string() ||
                                    !(cj[2].is_number() || cj[2].is_boolean())) {
                                    report(cf, "needs [parameter, operator, value], not " + Show(cj));
                                    continue;
                                }
                                AnimatorRule::Cond cond{cj[0].get<std::string>(), cj[1].get<std::string>(),
                                                        cj[2].is_boolean() ? (cj[2].get<bool>() ? 1.0f : 0.0f) : cj[2].get<float>()};
                                if (!Contains(ops, cond.op)) report(cf, "the operator is one of ==, !=, <, >, not \"" + cond.op + "\"");
                                rule.when.push_back(cond);
                            }
                    }
                    if (!rj.contains("frames") || !rj["frames"].is_array() || rj["frames"].empty()) {
                        report(f + ".frames", "needs a list of pictures");
                    } else {
                        for (size_t k = 0; k < rj["frames"].size(); ++k) {
                            std::string pic;
                            if (picture(rj["frames"][k], f + ".frames[" + std::to_string(k) + "]", pic)) rule.frames.push_back(pic);
                        }
                    }
                    if (rj.contains("fps") && number(rj["fps"], f + ".fps", rule.fps) && rule.fps <= 0)
                        report(f + ".fps", "must be above 0");
                    a.rules.push_back(rule);
                }
        }
        if (o) o->animator = a;
    }

    // ------------------------------------------------------------ components

    void components(GameObject* o) {
        (void)o;
        const Json& b = doc_.nodes[cur_].body;
        if (!b.contains("components")) return;
        const Json& cs = b["components"];
        if (!cs.is_array()) {
            report("components", "needs a list of components");
            return;
        }
        for (size_t i = 0; i < cs.size(); ++i) {
            std::string at = "components[" + std::to_string(i) + "]";
            const Json& c = cs[i];
            if (!c.is_object()) {
                report(at, "a component is an object {\"type\": ..., fields...}, not " + Show(c));
                continue;
            }
            if (!c.contains("type") || !c["type"].is_string()) {
                report(at, "needs \"type\", the component's class");
                continue;
            }
            std::string type = c["type"].get<std::string>();
            const ComponentClass* k = Registry::Get().Find(type);
            if (!k) {
                report(at, "unknown component class \"" + type + "\"");
                continue;
            }
            Component* comp = building_ ? comps_[cur_][i] : nullptr;
            for (auto& [key, v] : c.items()) {
                if (key == "type") continue;
                std::string field = type + "." + key;
                const FieldInfo* f = k->Field(key);
                if (!f && key == "enabled") {  // the component's own switch, unless it declares a field of that name
                    bool on;
                    if (boolean(v, field, on) && comp) comp->enabled = on;
                    continue;
                }
                if (!f) {
                    report(field, "unknown field of " + type);
                    continue;
                }
                fieldValue(*f, v, comp ? f->addr(comp) : nullptr, field);
            }
        }
    }

    // One field: a value, or a list of values (or a text table) when the field is an array.
    void fieldValue(const FieldInfo& f, const Json& v, void* dst, const std::string& field) {
        if (!f.array) {
            oneValue(f, v, dst, field);
            return;
        }
        if (v.is_object() && (v.contains("$texts") || v.contains("$items"))) {
            textTable(f, v, dst, field);
            return;
        }
        if (v.is_object() && v.contains("$listed")) {
            Json built;
            if (listed(f, v, field, built)) fieldValue(f, built, dst, field);
            return;
        }
        if (!v.is_array()) {
            report(field, "needs a list of " + TypeName(f) + ", not " + Show(v));
            return;
        }
        if (!f.LengthAllowed(v.size())) report(field, f.LengthRule() + ", has " + std::to_string(v.size()));
        if (dst) f.resize(dst, v.size());
        for (size_t i = 0; i < v.size(); ++i)
            oneValue(f, v[i], dst ? f.at(dst, i) : nullptr, field + "[" + std::to_string(i) + "]");
    }

    void oneValue(const FieldInfo& f, const Json& v, void* dst, const std::string& field) {
        switch (f.type) {
            case FieldType::Bool: {
                bool b;
                if (boolean(v, field, b) && dst) *static_cast<bool*>(dst) = b;
                break;
            }
            case FieldType::Int: {
                int i;
                if (integer(v, field, i) && dst) *static_cast<int*>(dst) = i;
                break;
            }
            case FieldType::Float: {
                float x;
                if (number(v, field, x) && dst) *static_cast<float*>(dst) = x;
                break;
            }
            case FieldType::String: {
                std::string s;
                if (string(v, field, s) && dst) *static_cast<std::string*>(dst) = s;
                break;
            }
            case FieldType::NullableString: {
                std::string s;
                if (v.is_null()) {
                    if (dst) *static_cast<std::optional<std::string>*>(dst) = std::nullopt;
                } else if (v.is_string()) {
                    if (f.keepEmpty && v.get_ref<const std::string&>().empty())
                        warn(field, "an empty value is kept as it is here: it names the view \"\", never the plain "
                                    "screens (no view); write null, or leave the field out, for those");
                    if (dst) *static_cast<std::optional<std::string>*>(dst) = v.get<std::string>();
                } else {
                    report(field, "needs a string or null, not " + Show(v));
                }
                break;
            }
            case FieldType::Object:
                objectRef(v, field, static_cast<ObjRef*>(dst));
                break;
            case FieldType::Component: {
                std::string cls = f.componentClass();
                auto fits = [&f](const ComponentClass*, const Component* c) { return c && f.isClass(const_cast<Component*>(c)); };
                Component* c = componentRef(v, field, cls, fits);
                if (dst) static_cast<CompRefBase*>(dst)->id = c ? c->id() : 0;
                break;
            }
            case FieldType::Clip: {
                if (v.is_null()) {
                    if (dst) *static_cast<ClipRef*>(dst) = {};
                } else if (v.is_string()) {
                    clip(v.get<std::string>(), field);
                    if (dst) static_cast<ClipRef*>(dst)->name = v.get<std::string>();
                } else {
                    report(field, "needs a sound name (\"sfx/05\") or null, not " + Show(v));
                }
                break;
            }
            case FieldType::Layer: {
                uint32_t bits = 0;
                if (v.is_number_integer() && v.get<long long>() >= 0 && v.get<long long>() <= 0xFFFFFFFFll) {
                    bits = static_cast<uint32_t>(v.get<long long>());
                } else if (v.is_array()) {
                    for (auto& e : v) {
                        if (!e.is_number_integer() || e.get<long long>() < 0 || e.get<long long>() > 31) {
                            report(field, "a layer goes from 0 to 31, not " + Show(e));
                            return;
                        }
                        bits |= 1u << e.get<int>();
                    }
                } else {
                    report(field, "needs a list of layers [0, 5] or a bit mask, not " + Show(v));
                    return;
                }
                if (dst) static_cast<LayerMask*>(dst)->bits = bits;
                break;
            }
            case FieldType::Struct: {
                if (!v.is_object()) {
                    report(field, "needs a record {...}, not " + Show(v));
                    return;
                }
                for (auto& [key, e] : v.items()) {
                    const FieldInfo* sub = nullptr;
                    for (auto& s : f.sub)
                        if (s.name == key) sub = &s;
                    if (!sub) {
                        report(field + "." + key, "unknown field of the record");
                        continue;
                    }
                    fieldValue(*sub, e, dst ? sub->addr(dst) : nullptr, field + "." + key);
                }
                break;
            }
        }
    }

    // ------------------------------------------------------------ text tables

    const std::vector<scene::Language>& languages() {
        if (!langsRead) {
            std::vector<SceneError> errs;
            langs_ = scene::ReadLanguages(errs);
            for (auto& e : errs) {
                if (building_) break;
                ++failures_;
                errors_.push_back(e);
            }
            langsRead = true;
        }
        return langs_;
    }

    // {"$listed": "name", "length": n, "fill": "path"} gathers a list of object references from
    // the objects that say where they stand in it ("listed": {"name": index}), wherever in the
    // scene they are. So each area's file names its own entries of a shared list by index, and
    // an index nobody claims takes `fill` (or is an error without it).
    void collectListed() {
        if (listedDone_) return;
        listedDone_ = true;
        int keep = cur_;
        for (size_t n = 0; n < doc_.nodes.size(); ++n) {
            const Json& b = doc_.nodes[n].body;
            if (!b.contains("listed")) continue;
            cur_ = static_cast<int>(n);
            const Json& l = b["listed"];
            if (!l.is_object()) {
                report("listed", "needs {\"list name\": index, ...}, not " + Show(l));
                continue;
            }
            for (auto it = l.begin(); it != l.end(); ++it) {
                int index = 0;
                if (!integer(it.value(), "listed." + it.key(), index)) continue;
                if (index < 0) {
                    report("listed." + it.key(), "an index is 0 or more, not " + std::to_string(index));
                    continue;
                }
                auto& slots = listed_[it.key()];
                auto [at, fresh] = slots.emplace(index, static_cast<int>(n));
                if (!fresh)
                    report("listed." + it.key(), "index " + std::to_string(index) + " is taken already by \"" +
                                                      doc_.nodes[at->second].path + "\"");
            }
        }
        cur_ = keep;
    }

    bool listed(const FieldInfo& f, const Json& v, const std::string& field, Json& out) {
        if (!keys(v, field, {"$listed", "length", "fill"})) return false;
        if (f.type != FieldType::Object) {
            report(field, "{\"$listed\": ...} fills lists of objects only");
            return false;
        }
        std::string name;
        int length = 0;
        if (!v["$listed"].is_string() || !string(v["$listed"], field + ".$listed", name)) {
            report(field + ".$listed", "needs a list name");
            return false;
        }
        // a list longer than any scene could fill is a mistake, not a request for memory
        constexpr int kMaxListed = 100000;
        if (!v.contains("length") || !integer(v["length"], field + ".length", length) || length < 0 ||
            length > kMaxListed) {
            report(field + ".length", "needs the list's length, a whole number from 0 to " + std::to_string(kMaxListed));
            return false;
        }
        collectListed();
        const auto& slots = listed_[name];
        out = Json::array();
        bool ok = true;
        for (int i = 0; i < length; ++i) {
            auto at = slots.find(i);
            if (at != slots.end()) {
                out.push_back("/" + doc_.nodes[at->second].path);
            } else if (v.contains("fill")) {
                out.push_back(v["fill"]);
            } else {
                report(field + "[" + std::to_string(i) + "]", "no object is listed at \"" + name + "\" " +
                                                                  std::to_string(i) + " and there is no fill");
                ok = false;
            }
        }
        for (auto& [i, n] : slots)
            if (i >= length) {
                report(field, "\"" + doc_.nodes[n].path + "\" is listed at \"" + name + "\" " + std::to_string(i) +
                                  ", past the list's length " + std::to_string(length));
                ok = false;
            }
        return ok;
    }

    // {"$texts": "key.sub"} fills one entry per language from the language files (a number
    // picks an entry of a list: "texts.39");
    // {"$items": "Name"} is {"$texts": "items.Name"}: the item's display names.
    void textTable(const FieldInfo& f, const Json& v, void* dst, const std::string& field) {
        if (v.size() != 1) {
            report(field, "a text table is {\"$texts\": \"key\"} or {\"$items\": \"name\"} alone");
            return;
        }
        bool items = v.contains("$items");
        const Json& kj = items ? v["$items"] : v["$texts"];
        if (!kj.is_string() || kj.get<std::string>().empty()) {
            report(field, "a text table names its key with a string");
            return;
        }
        std::string key = kj.get<std::string>();
        std::vector<std::string> keyPath;
        if (items) {
            keyPath = {"items", key};
        } else {
            size_t s = 0;
            for (;;) {
                size_t e = key.find('.', s);
                keyPath.push_back(key.substr(s, e == std::string::npos ? std::string::npos : e - s));
                if (e == std::string::npos) break;
                s = e + 1;
            }
        }
        std::string keyName = items ? "items." + key : key;
        // what one entry is: a string, or a record whose only field is a string or a list of strings
        bool strings = f.type == FieldType::String || f.type == FieldType::NullableString;
        const FieldInfo* sub = nullptr;
        if (f.type == FieldType::Struct && f.sub.size() == 1 && f.sub[0].type == FieldType::String) sub = &f.sub[0];
        if (!strings && !sub) {
            report(field, "a text table fills a list of strings, or of records with one string field; this is a list of " + TypeName(f));
            return;
        }
        bool wantList = sub && sub->array;
        const auto& langs = languages();
        if (langs.empty()) {
            report(field, "no language files (text/NN-code.json) in the asset folders");
            return;
        }
        if (!f.LengthAllowed(langs.size()))
            report(field, f.LengthRule() + ", and there are " + std::to_string(langs.size()) + " language files");
        std::vector<const Json*> values;
        bool ok = true;
        for (auto& l : langs) {
            const Json* at = &l.data;
            for (auto& k : keyPath) {
                // a number reaches into a list: "texts.43" is text 43 of each language
                if (at->is_array() && !k.empty() && std::all_of(k.begin(), k.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                    size_t n = k.size() > 6 ? at->size() : std::stoul(k);
                    at = n < at->size() ? &(*at)[n] : nullptr;
                    if (!at) break;
                    continue;
                }
                if (!at->is_object() || !at->contains(k)) { at = nullptr; break; }
                at = &(*at)[k];
            }
            if (!at) {
                report(field, "\"" + keyName + "\" is missing in " + l.file);
                ok = false;
                continue;
            }
            bool good = wantList ? at->is_array() && std::all_of(at->begin(), at->end(), [](const Json& e) { return e.is_string(); })
                                 : at->is_string();
            if (!good) {
                report(field, "\"" + keyName + "\" in " + l.file + " is not " + (wantList ? "a list of strings" : "a string"));
                ok = false;
                continue;
            }
            values.push_back(at);
        }
        if (!ok) return;
        if (items && values[0]->get<std::string>() != key)
            report(field, "item \"" + key + "\" is called \"" + values[0]->get<std::string>() + "\" in " + langs[0].file +
                              "; an item's identity name is its name in language 0");
        if (!dst) return;
        f.resize(dst, values.size());
        for (size_t i = 0; i < values.size(); ++i) {
            void* e = f.at(dst, i);
            if (strings) {
                if (f.type == FieldType::String) *static_cast<std::string*>(e) = values[i]->get<std::string>();
                else *static_cast<std::optional<std::string>*>(e) = values[i]->get<std::string>();
            } else if (wantList) {
                void* list = sub->addr(e);
                sub->resize(list, values[i]->size());
                for (size_t k = 0; k < values[i]->size(); ++k)
                    *static_cast<std::string*>(sub->at(list, k)) = (*values[i])[k].get<std::string>();
            } else {
                *static_cast<std::string*>(sub->addr(e)) = values[i]->get<std::string>();
            }
        }
    }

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

namespace {

void DescribeFields(const std::vector<FieldInfo>& fields, const std::string& prefix, std::string& out) {
    for (auto& f : fields) {
        std::string t = TypeName(f);
        if (f.type == FieldType::Component) t = "component `" + f.componentClass() + "`";
        if (f.array) {
            std::string rule = f.LengthRule();  // "needs 10 entries", "needs at least 2 entries", ...
            if (rule.rfind("needs ", 0) == 0) rule = rule.substr(6);
            t = "list of " + t + (rule.empty() ? std::string() : " (" + rule + ")");
        }
        out += "| `" + prefix + f.name + "` | " + t + " |\n";
        if (f.type == FieldType::Struct) DescribeFields(f.sub, prefix + f.name + (f.array ? "[]." : "."), out);
    }
}

}  // namespace

std::string DescribeComponents() {
    std::string out =
        "# Components\n\n"
        "Every registered component class, with one line on what it does (its `Describe` gives it) and\n"
        "its configuration fields as scene files give them (see [scene-format.md](scene-format.md)).\n"
        "Generated by `porcelain --components > docs/components.md`; do not edit by hand.\n";
    for (const ComponentClass* k : Registry::Get().All()) {
        out += "\n## " + k->name + "\n\n";
        if (!k->summary.empty()) out += k->summary + "\n\n";
        if (k->fields.empty()) {
            out += "No fields.\n";
        } else {
            out += "| field | type |\n| --- | --- |\n";
            DescribeFields(k->fields, "", out);
        }
        if (!k->methods.empty()) {
            out += "\nOperations (for a slider's `onChanged.call`):";
            for (size_t i = 0; i < k->methods.size(); ++i) out += std::string(i ? "," : "") + " `" + k->methods[i].first + "`";
            out += ".\n";
        }
    }
    return out;
}

}  // namespace engine

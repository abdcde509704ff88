// An object of a scene file and its parts: its own keys (active, layer, position, ...), the
// sprite, the click area, the text, the slider and its bindings, the sound, the camera and the
// animator.
#include "engine/SceneLoaderWalk.h"

#include <algorithm>

#include "engine/Audio.h"
#include "engine/World.h"

namespace engine::scene {

// Fills a scene object from its JSON node: object() sets the plain keys, then hands each part to
// its own method, which reads it into a local value and assigns that to the object at the end.
// With a null object the same path checks and reports without storing. A slider takes two steps:
// slider() stores its numbers, and bindings(), which must run after it and once components exist,
// resolves the handle and the notification and settles the value.
void Loader::object(GameObject* o) {
    const Json& b = doc_.nodes[cur_].body;
    // The list also has keys that this method does not read, such as "components" (read by
    // components()) and "listed" (read by collectListed()), so that they are accepted here.
    keys(b, "", {"name", "active", "layer", "position", "rotation", "scale", "persistent", "sprite", "area",
                 "text", "slider", "audio", "camera", "animator", "components", "listed", "modal", "cursor", "clip"});
    bool flag;
    int i;
    Vec3 v;
    // In these conditions the reader stands before the test of o, so a wrong value is reported
    // even when there is no object to write to.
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
    // Only true has an effect: the object is marked and also registered with the world. A false is
    // checked for its type and changes nothing.
    if (b.contains("modal") && boolean(b["modal"], "modal", flag) && o && flag) {
        o->modal = true;
        w_->AddModal(o->ref());
    }
    // An object takes one layer, given by its number, unlike a component's layer field, where a
    // plain number is a bit mask.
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

// The part is put together in a local Sprite and assigned whole, so a key left out gets Sprite's
// own default, not what the object had before.
void Loader::sprite(const Json& j, GameObject* o) {
    Sprite s;
    if (!keys(j, "sprite", {"picture", "tint", "order", "visible"})) return;
    if (j.contains("picture")) picture(j["picture"], "sprite.picture", s.picture);
    if (j.contains("tint")) color(j["tint"], "sprite.tint", s.tint);
    if (j.contains("order")) integer(j["order"], "sprite.order", s.order);
    if (j.contains("visible")) boolean(j["visible"], "sprite.visible", s.visible);
    if (o) o->sprite = s;
}

void Loader::area(const Json& j, GameObject* o) {
    ClickArea a;
    if (!keys(j, "area", {"box", "offset", "circle", "polygon", "enabled"})) return;
    // Counts the shapes given: a box with a circle makes 2 and no shape makes 0, and both are
    // errors. Reading goes on after the report so that the shapes' own values are checked as well.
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
                // A bad point is reported and left out, so the polygon can end up with fewer
                // points than the list has.
                if (vec2(p[k], "area.polygon[" + std::to_string(k) + "]", pt)) a.points.push_back(pt);
            }
        }
    }
    if (j.contains("offset")) vec2(j["offset"], "area.offset", a.offset);
    if (j.contains("enabled")) boolean(j["enabled"], "area.enabled", a.enabled);
    if (o) o->setArea(a);
}

void Loader::text(const Json& j, GameObject* o) {
    TextElement t;
    if (!keys(j, "text", {"text", "color", "size", "align", "box", "lang", "order"})) return;
    if (j.contains("text")) string(j["text"], "text.text", t.text);
    if (j.contains("color")) color(j["color"], "text.color", t.color);
    if (j.contains("size") && number(j["size"], "text.size", t.fontSize) && t.fontSize <= 0)
        report("text.size", "a font size must be above 0");
    std::string al;
    // The word is compared only if string() accepted it; one that is not among the three is
    // reported and the alignment stays at its default.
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

void Loader::slider(const Json& j, GameObject* o) {
    Slider s;
    if (!keys(j, "slider", {"value", "min", "max", "length", "handle", "onChanged"})) return;
    if (j.contains("value")) number(j["value"], "slider.value", s.value);
    if (j.contains("min")) number(j["min"], "slider.min", s.min);
    if (j.contains("max")) number(j["max"], "slider.max", s.max);
    if (j.contains("length")) number(j["length"], "slider.length", s.length);
    // Keys left out take part with Slider's defaults. A reversed range is an error and the value
    // is not compared with it; a value outside a good range only warns. With 0..10, a value of 12
    // is stored as 12 here and becomes 10 in bindings().
    if (s.max < s.min) report("slider", "\"max\" is below \"min\"");
    else if (s.value < s.min || s.value > s.max) warn("slider.value", "outside min..max; it is clamped");
    if (o) o->slider = s;  // the handle and the notification are bound with the components
}

// The slider's handle and notification, once components exist.
void Loader::bindings(GameObject* o) {
    const Json& b = doc_.nodes[cur_].body;
    if (!b.contains("slider") || !b["slider"].is_object()) return;
    const Json& j = b["slider"];
    // slider() must have filled o->slider by now. While s is null the references below are still
    // resolved and reported, but nothing is stored.
    Slider* s = o && o->slider ? &*o->slider : nullptr;
    if (j.contains("handle")) objectRef(j["handle"], "slider.handle", s ? &s->handle : nullptr);
    if (j.contains("onChanged") && keys(j["onChanged"], "slider.onChanged", {"target", "call"})) {
        const Json& oc = j["onChanged"];
        std::string call;
        if (!oc.contains("call") || !string(oc["call"], "slider.onChanged.call", call)) {
            // string() has already dealt with a call of the wrong type, so only a missing one gets
            // its message here.
            if (!oc.contains("call")) report("slider.onChanged.call", "needs the name of the operation to call");
            return;
        }
        if (!oc.contains("target")) {
            report("slider.onChanged.target", "needs the component to notify");
            return;
        }
        auto has = [&call](const ComponentClass* k, const Component* c) {
            // componentRef() gives the class and a prototype while checking, but only the
            // component while building; typeid(*c) then finds the class from the object's actual
            // type.
            if (!k && c) k = Registry::Get().Find(typeid(*c));
            if (!k) return false;
            for (auto& m : k->methods)
                if (m.first == call) return true;
            return false;
        };
        Component* c = componentRef(oc["target"], "slider.onChanged.target",
                                    "component with the operation \"" + call + "\"", has);
        // c is non-null only while building. A null "target" also ends up here with no component,
        // which leaves the slider without a notification and reports no error.
        if (s && c) {
            s->target = CompRefBase{c->id()};
            s->onChanged = call;
            s->onChangedTarget = c->gameObject().path();
        }
    }
    // std::clamp needs a min that is not above max; slider() reports the opposite as an error.
    // This step comes after the handle is bound, so SetValue() works with the handle in place.
    if (s) {
        // the knob goes where the value says; the value is clamped without a notification
        s->value = std::clamp(s->value, s->min, s->max);
        s->SetValue(*w_, s->value);
    }
}

void Loader::audio(const Json& j, GameObject* o) {
    AudioSourcePart a;
    if (!keys(j, "audio", {"clip", "group", "loop"})) return;
    if (j.contains("clip") && string(j["clip"], "audio.clip", a.clip)) clip(a.clip, "audio.clip");
    // The mixer's groups have to be known before a scene is checked, or a group named here would
    // be reported as missing.
    if (j.contains("group") && string(j["group"], "audio.group", a.group) && !Mixer().HasGroup(a.group))
        report("audio.group", "no mixer group \"" + a.group + "\"");
    if (j.contains("loop")) boolean(j["loop"], "audio.loop", a.loop);
    if (o) o->audio = a;
}

void Loader::camera(const Json& j, GameObject* o) {
    CameraPart c;
    if (!keys(j, "camera", {"viewport", "main"})) return;
    std::vector<float> vp;
    // The viewport is exactly four numbers: x, y, width and height. vp is indexed only once
    // numbers() has accepted the list; x and y have no range test here.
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

void Loader::animator(const Json& j, GameObject* o) {
    Animator a;
    if (!keys(j, "animator", {"params", "rules"})) return;
    if (j.contains("params")) {
        const Json& p = j["params"];
        if (!p.is_object()) report("animator.params", "needs an object of named values");
        else
            for (auto& [k, v] : p.items()) {
                // Parameters are stored as floats, so true becomes 1 and false 0, the same as for
                // the values in the rules' conditions below.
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
                            // The tests run left to right, so the list and its size are settled
                            // before cj[0] to cj[2] are touched.
                            if (!cj.is_array() || cj.size() != 3 || !cj[0].is_string() || !cj[1].is_string() ||
                                !(cj[2].is_number() || cj[2].is_boolean())) {
                                report(cf, "needs [parameter, operator, value], not " + Show(cj));
                                continue;
                            }
                            // ["open", "==", true] becomes open, ==, 1.0, the same number that a
                            // parameter "open" given as true gets.
                            AnimatorRule::Cond cond{cj[0].get<std::string>(), cj[1].get<std::string>(),
                                                    cj[2].is_boolean() ? (cj[2].get<bool>() ? 1.0f : 0.0f) : cj[2].get<float>()};
                            if (!Contains(ops, cond.op)) report(cf, "the operator is one of ==, !=, <, >, not \"" + cond.op + "\"");
                            rule.when.push_back(cond);
                        }
                }
                // A rule may leave out "when" and "fps", but it needs at least one picture.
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
    if (o) o->setAnimator(a);
}

}  // namespace engine::scene

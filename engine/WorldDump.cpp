// The state dump: every object's state, the sounds, the mixer, the log, the run's record and
// what the game's dump hooks add.
#include "engine/World.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace engine {

// Writes the world's state as JSON. DumpState fills one entry per object, then the sounds, the
// mixer and the log, nests DumpRecord's output under "record" and runs the hooks last, so a hook
// whose key equals a built-in one replaces that section. Registering a key again swaps its
// function but keeps its place in the order.
void World::addDumpHook(std::string key, std::function<void(nlohmann::json&)> fn) {
    for (auto& h : dumpHooks_)
        if (h.first == key) {
            h.second = std::move(fn);
            return;
        }
    dumpHooks_.push_back({std::move(key), std::move(fn)});
}

namespace {
nlohmann::json V3(Vec3 v) { return nlohmann::json::array({v.x, v.y, v.z}); }
nlohmann::json C4(Color c) { return nlohmann::json::array({c.r, c.g, c.b, c.a}); }
}  // namespace

void World::Note(const std::string& list, const std::string& item) { notes_[list].insert(item); }

void World::DumpRecord(nlohmann::json& out) const {
    // The kinds are sets of string pointers, ordered by address; copying the texts into a std::set
    // sorts them by name and merges equal ones, so the output does not depend on where the strings
    // lie.
    auto names = [](const std::set<const std::string*>& kinds) {
        std::set<std::string> n;
        for (const std::string* k : kinds) n.insert(*k);
        return nlohmann::json(std::vector<std::string>(n.begin(), n.end()));
    };
    out = nlohmann::json::object();
    out["componentsStarted"] = names(startedKinds_);
    out["componentsActed"] = names(actedKinds_);
    // Written after the two component lists, so a noted list with the name of either replaces it.
    for (auto& [list, items] : notes_) out[list] = std::vector<std::string>(items.begin(), items.end());
}

// Unlike DumpRecord, this does not reset out: keys already there stay unless they are written
// here.
void World::DumpState(nlohmann::json& out) const {
    using nlohmann::json;
    out["time"] = time_;
    out["frame"] = frame_;
    out["scene"] = sceneName_;
    json objs = json::array();
    json texts = json::array();
    for (auto& r : AllObjects()) {
        GameObject* o = Get(r);
        json j;
        j["path"] = o->path();
        j["active"] = o->activeSelf();
        j["activeInHierarchy"] = o->activeInHierarchy();
        j["position"] = V3(o->localPosition());
        j["world"] = V3(o->position());
        j["rotation"] = V3(o->localEulerAngles());
        j["scale"] = V3(o->localScale());
        if (o->sprite) {
            j["picture"] = o->sprite->picture;
            j["tint"] = C4(o->sprite->tint);
            j["order"] = o->sprite->order;
        }
        if (o->area) j["clickable"] = o->area->enabled;
        if (o->text) {
            j["text"] = o->text->text;
            j["textColor"] = C4(o->text->color);
            // A text with alpha 0 or on an inactive object still shows in its object's entry, but
            // not in this list.
            if (o->activeInHierarchy() && !o->text->text.empty() && o->text->color.a > 0)
                texts.push_back({{"path", o->path()}, {"text", o->text->text}});
        }
        if (o->slider) j["slider"] = o->slider->value;
        if (o->audio) j["sound"] = {{"clip", o->audio->clip}, {"playing", o->audio->playing}, {"loop", o->audio->loop}};
        if (o->animator) j["animator"] = o->animator->params;
        objs.push_back(std::move(j));
    }
    out["objects"] = std::move(objs);
    out["texts"] = std::move(texts);
    json playing = json::array();
    for (auto& r : playingSources_)
        if (GameObject* o = Get(r)) playing.push_back(o->audio->clip);
    out["sounds"] = {{"played", soundsPlayed_}, {"playing", playing}};
    out["mixer"] = json::object();
    for (const char* p : {"MasterVolume", "BGMVolume", "SFXVolume"}) {
        float v;
        // A parameter for which GetFloat returns false gets no key, and v is not read.
        if (mixer_.GetFloat(p, v)) out["mixer"][p] = v;
    }
    out["log"] = LogLines();
    DumpRecord(out["record"]);
    for (auto& [k, fn] : dumpHooks_) {
        // Each hook fills a json of its own, so its argument gives it no access to the rest of the
        // dump; one that writes nothing leaves null under its key.
        json j;
        fn(j);
        out[k] = std::move(j);
    }
}

}  // namespace engine

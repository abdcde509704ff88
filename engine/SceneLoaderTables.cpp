// Values a scene file has filled for it: a list of objects gathered from the objects that say
// where they stand in it ("$listed"), and a text of every language from the language files
// ("$texts", "$items").
#include "engine/SceneLoaderWalk.h"

#include <algorithm>

namespace engine::scene {

const std::vector<scene::Language>& Loader::languages() {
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
void Loader::collectListed() {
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

bool Loader::listed(const FieldInfo& f, const Json& v, const std::string& field, Json& out) {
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
void Loader::textTable(const FieldInfo& f, const Json& v, void* dst, const std::string& field) {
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

}  // namespace engine::scene

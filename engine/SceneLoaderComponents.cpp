// An object's components in a scene file: each one's class, and each field's value by the
// field's type.
#include "engine/SceneLoaderWalk.h"

namespace engine::scene {

// Reads an object's component list and writes each field by its declared type. components() finds
// the class and the field, fieldValue() breaks lists down into single values, and oneValue()
// converts one JSON value, going back to fieldValue() for the fields of a record. Checking and
// building share this path: with a null destination a value is checked and reported but not
// stored. A bad component is skipped and the walk goes on, so one pass can report several errors.
void Loader::components(GameObject* o) {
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
        // While building, comps_[cur_] must hold a slot for each entry of this list at the same
        // position; skipped entries still count in i. A null slot means the fields are checked
        // without being stored.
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
void Loader::fieldValue(const FieldInfo& f, const Json& v, void* dst, const std::string& field) {
    if (!f.array) {
        oneValue(f, v, dst, field);
        return;
    }
    // Text tables are JSON objects, so they have to be caught before the list test below, which
    // would report them.
    if (v.is_object() && (v.contains("$texts") || v.contains("$items"))) {
        textTable(f, v, dst, field);
        return;
    }
    if (v.is_object() && v.contains("$listed")) {
        Json built;
        // listed() writes a plain JSON list of paths, so the second call takes the list branch
        // below, with its length rule and resize. With objects at 0 and 2, length 3 and a null
        // fill, it gets ["/A/X", null, "/A/Y"]. When listed() fails, the field is left as it was.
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

// Converts one value by f.type. A non-null dst must point to the C++ type that goes with it, since
// the casts check nothing. Simple types are read into a local first, so a refused value leaves the
// destination alone.
void Loader::oneValue(const FieldInfo& f, const Json& v, void* dst, const std::string& field) {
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
            // The class argument is ignored and the instance is tested: componentRef() passes a
            // prototype while checking and the real component while building, so one test serves
            // both.
            auto fits = [&f](const ComponentClass*, const Component* c) { return c && f.isClass(const_cast<Component*>(c)); };
            Component* c = componentRef(v, field, cls, fits);
            // The field holds the component's id, not a pointer; 0 stands for no component.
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
            // A whole number is the mask itself, so 5 (binary 101) means layers 0 and 2, not layer
            // 5. The limits are tested before the cast, which would wrap a value that does not fit
            // 32 bits.
            if (v.is_number_integer() && v.get<long long>() >= 0 && v.get<long long>() <= 0xFFFFFFFFll) {
                bits = static_cast<uint32_t>(v.get<long long>());
            } else if (v.is_array()) {
                for (auto& e : v) {
                    // The range is tested before the shift, as shifting a 32-bit value by 32 or
                    // more is undefined. One bad entry drops the whole list.
                    if (!e.is_number_integer() || e.get<long long>() < 0 || e.get<long long>() > 31) {
                        report(field, "a layer goes from 0 to 31, not " + Show(e));
                        return;
                    }
                    // [0, 5] gives 1 | 32 = 33; an empty list leaves the mask at 0.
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
                // The address is relative to the record, and going through fieldValue() lets a
                // record hold lists and further records.
                fieldValue(*sub, e, dst ? sub->addr(dst) : nullptr, field + "." + key);
            }
            break;
        }
    }
}

}  // namespace engine::scene

/*
 * Keeps the component classes by name, with a second map from C++ type to name, and uses their
 * field descriptions to work on components whose type is known only at run time. The reference
 * visitor and the empty-string pass look up the component's class, then reach each member through
 * the field's address and array functions. A component of an unregistered class is left untouched
 * by both.
 */
#include "engine/Registry.h"

#include <algorithm>

namespace engine {

const char* FieldTypeName(FieldType t) {
    switch (t) {
        case FieldType::Bool: return "bool";
        case FieldType::Int: return "int";
        case FieldType::Float: return "float";
        case FieldType::String: return "string";
        case FieldType::NullableString: return "string (empty = none)";
        case FieldType::Object: return "object";
        case FieldType::Component: return "component";
        case FieldType::Clip: return "clip";
        case FieldType::Layer: return "layer mask";
        case FieldType::Struct: return "record";
    }
    return "?";
}

std::string FieldTypeName(const FieldInfo& f) {
    if (f.type == FieldType::NullableString && f.keepEmpty) return "string (kept as is: empty is not none)";
    return FieldTypeName(f.type);
}

// The rules add up: an array must meet each one that is set. The sign is tested before the cast,
// since -1 as a size_t would be a huge length.
bool FieldInfo::LengthAllowed(size_t n) const {
    if (length >= 0 && n != static_cast<size_t>(length)) return false;
    if (minLength >= 0 && n < static_cast<size_t>(minLength)) return false;
    if (!lengths.empty()) {
        for (int l : lengths)
            if (n == static_cast<size_t>(l)) return true;
        return false;
    }
    return true;
}

// Lengths of 1, 2 and 4 give "needs 1, 2 or 4 entries"; a field without rules gives an empty
// string.
std::string FieldInfo::LengthRule() const {
    std::string r;
    if (length >= 0) r = "needs " + std::to_string(length) + " entries";
    if (minLength >= 0) r += std::string(r.empty() ? "needs" : " and") + " at least " + std::to_string(minLength) + " entries";
    if (!lengths.empty()) {
        r += r.empty() ? "needs " : " and ";
        for (size_t i = 0; i < lengths.size(); ++i)
            r += (i == 0 ? "" : i + 1 == lengths.size() ? " or " : ", ") + std::to_string(lengths[i]);
        r += " entries";
    }
    return r;
}

// Built on first use, so components registering from static initialisers find it ready whatever
// order their files initialise in.
Registry& Registry::Get() {
    static Registry r;
    return r;
}

// Type and name are read before k is moved away. Adding a name again replaces its entry.
void Registry::add(ComponentClass k) {
    byType_[k.type] = k.name;
    std::string n = k.name;
    byName_[n] = std::move(k);
}

const ComponentClass* Registry::Find(const std::string& name) const {
    auto i = byName_.find(name);
    return i == byName_.end() ? nullptr : &i->second;
}

// Matches the exact type only: an unregistered subclass of a registered class gives nullptr.
const ComponentClass* Registry::Find(const std::type_info& t) const {
    auto i = byType_.find(std::type_index(t));
    return i == byType_.end() ? nullptr : Find(i->second);
}

std::vector<const ComponentClass*> Registry::All() const {
    std::vector<const ComponentClass*> v;
    for (auto& [n, k] : byName_) v.push_back(&k);
    return v;
}

const FieldInfo* ComponentClass::Field(const std::string& n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

// Component fields call this when asked for their expected class, not when described, so that
// class may register later than the field's owner.
std::string ClassNameOf(const std::type_info& t) {
    if (auto* k = Registry::Get().Find(t)) return k->name;
    return "Component";
}

namespace {
// Walks the fields at base, calling itself for records with the element's address as the new base.
// The callbacks get the stored handles themselves, so they can rewrite them in place.
void visit(const std::vector<FieldInfo>& fields, void* base, const std::function<void(ObjRef&)>& onObj,
           const std::function<void(CompRefBase&)>& onComp) {
    for (auto& f : fields) {
        void* p = f.addr(base);
        auto one = [&](void* e) {
            if (f.type == FieldType::Object) onObj(*static_cast<ObjRef*>(e));
            else if (f.type == FieldType::Component) onComp(*static_cast<CompRefBase*>(e));
            else if (f.type == FieldType::Struct) visit(f.sub, e, onObj, onComp);
        };
        if (f.type != FieldType::Object && f.type != FieldType::Component && f.type != FieldType::Struct) continue;
        if (f.array) {
            // The count is read once, so a callback must not resize the array being walked.
            size_t n = f.size(p);
            for (size_t i = 0; i < n; ++i) one(f.at(p, i));
        } else {
            one(p);
        }
    }
}
}  // namespace

void EmptyToNone(Component& c) {
    // typeid sees the object's actual class through the base reference.
    const ComponentClass* k = Registry::Get().Find(typeid(c));
    if (!k) return;
    auto toNone = [](void* p) {
        auto& v = *static_cast<std::optional<std::string>*>(p);
        if (v && v->empty()) v.reset();
    };
    for (const FieldInfo& f : k->fields) {
        if (f.type != FieldType::NullableString || f.keepEmpty) continue;
        void* p = f.addr(&c);
        if (!f.array) {
            toNone(p);
            continue;
        }
        for (size_t i = 0, n = f.size(p); i < n; ++i) toNone(f.at(p, i));
    }
}

void ForEachReference(Component& c, const std::function<void(ObjRef&)>& onObj,
                      const std::function<void(CompRefBase&)>& onComp) {
    const ComponentClass* k = Registry::Get().Find(typeid(c));
    if (!k) return;
    visit(k->fields, &c, onObj, onComp);
}

}  // namespace engine

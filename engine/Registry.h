// Component classes by name, each with its configuration fields declared once. The one
// declaration serves scene loading, validation, copying references, the state dump and docs.
//
//   struct Spinner : engine::Component {
//       float speed = 90;
//       std::vector<engine::ObjRef> targets;
//       static void Describe(engine::Schema<Spinner>& s) {
//           s.field("speed", &Spinner::speed);
//           s.field("targets", &Spinner::targets);
//       }
//   };
//   PORCELAIN_COMPONENT(Spinner)   // in the .cpp
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

// A set of layers, one bit per layer 0..31.
struct LayerMask {
    uint32_t bits = 0;
};

// A sound clip named in scene data ("sfx/05"); resolved through the world when played.
struct ClipRef {
    std::string name;
    bool isNone() const { return name.empty(); }
};

enum class FieldType {
    Bool, Int, Float, String, NullableString, Object, Component, Clip, Layer, Struct
};
const char* FieldTypeName(FieldType t);

struct FieldInfo {
    std::string name;
    FieldType type = FieldType::Int;
    bool array = false;
    int length = -1;                 // required array length, -1 = any
    std::function<std::string()> componentClass;  // Component fields: the class name expected
    std::function<void*(void*)> addr;            // address of the member in its owner
    // arrays: the vector at addr
    std::function<size_t(void*)> size;
    std::function<void(void*, size_t)> resize;
    std::function<void*(void*, size_t)> at;
    std::vector<FieldInfo> sub;      // Struct: the fields of one element
    std::function<bool(Component*)> isClass;  // Component fields: is it the expected class

    int minLength = -1;              // least array length, -1 = any
    std::vector<int> lengths;        // the only array lengths allowed (empty = see length)
    // A string-or-none field whose empty value is a name like any other: it is kept as it is
    // when the component starts, instead of becoming none (see EmptyToNone).
    bool keepEmpty = false;

    FieldInfo& Length(int n) { length = n; return *this; }
    FieldInfo& KeepEmpty() { keepEmpty = true; return *this; }
    FieldInfo& MinLength(int n) { minLength = n; return *this; }
    FieldInfo& Lengths(std::vector<int> allowed) { lengths = std::move(allowed); return *this; }
    // Whether an array of n entries is allowed, and the rule in words ("needs 0 or 2 entries").
    bool LengthAllowed(size_t n) const;
    std::string LengthRule() const;
};

template <class T> struct IsVector : std::false_type {};
template <class E> struct IsVector<std::vector<E>> : std::true_type { using Elem = E; };
template <class T> struct IsCompRef : std::false_type {};
template <class C> struct IsCompRef<CompRef<C>> : std::true_type { using Class = C; };

std::string ClassNameOf(const std::type_info& t);

template <class Owner>
class Schema {
public:
    explicit Schema(std::vector<FieldInfo>& out) : out_(out) {}

    template <class M>
    FieldInfo& field(const std::string& name, M Owner::*member) {
        FieldInfo f;
        f.name = name;
        f.addr = [member](void* o) -> void* { return &(static_cast<Owner*>(o)->*member); };
        if constexpr (IsVector<M>::value) {
            using E = typename IsVector<M>::Elem;
            f.array = true;
            fill<E>(f);
            f.size = [](void* v) { return static_cast<std::vector<E>*>(v)->size(); };
            f.resize = [](void* v, size_t n) { static_cast<std::vector<E>*>(v)->resize(n); };
            f.at = [](void* v, size_t i) -> void* { return &(*static_cast<std::vector<E>*>(v))[i]; };
        } else {
            fill<M>(f);
        }
        out_.push_back(std::move(f));
        return out_.back();
    }

    // What the component does, in one line for scene authors (porcelain --components).
    std::string* summaryOut = nullptr;
    void summary(std::string text) {
        if (summaryOut) *summaryOut = std::move(text);
    }

    // A named operation taking a float (slider notifications) or nothing (buttons).
    std::vector<std::pair<std::string, std::function<void(Component&, float)>>>* methods = nullptr;
    void method(const std::string& name, void (Owner::*fn)(float)) {
        if (methods) methods->push_back({name, [fn](Component& c, float v) { (static_cast<Owner&>(c).*fn)(v); }});
    }
    void method(const std::string& name, void (Owner::*fn)()) {
        if (methods) methods->push_back({name, [fn](Component& c, float) { (static_cast<Owner&>(c).*fn)(); }});
    }

private:
    template <class E>
    static void fill(FieldInfo& f) {
        if constexpr (std::is_same_v<E, bool>) f.type = FieldType::Bool;
        else if constexpr (std::is_same_v<E, int>) f.type = FieldType::Int;
        else if constexpr (std::is_same_v<E, float>) f.type = FieldType::Float;
        else if constexpr (std::is_same_v<E, std::string>) f.type = FieldType::String;
        else if constexpr (std::is_same_v<E, std::optional<std::string>>) f.type = FieldType::NullableString;
        else if constexpr (std::is_same_v<E, ObjRef>) f.type = FieldType::Object;
        else if constexpr (std::is_same_v<E, ClipRef>) f.type = FieldType::Clip;
        else if constexpr (std::is_same_v<E, LayerMask>) f.type = FieldType::Layer;
        else if constexpr (IsCompRef<E>::value) {
            using C = typename IsCompRef<E>::Class;
            f.type = FieldType::Component;
            f.componentClass = [] { return ClassNameOf(typeid(C)); };
            f.isClass = [](Component* c) { return dynamic_cast<C*>(c) != nullptr; };
        } else {
            static_assert(std::is_class_v<E>, "unsupported field type");
            f.type = FieldType::Struct;
            Schema<E> sub(f.sub);
            E::Describe(sub);
        }
    }
    std::vector<FieldInfo>& out_;
};

struct ComponentClass {
    std::string name;
    std::type_index type{typeid(void)};
    std::function<std::unique_ptr<Component>()> create;
    std::function<std::unique_ptr<Component>(const Component&)> clone;
    std::string summary;  // one line on what it does
    std::vector<FieldInfo> fields;
    std::vector<std::pair<std::string, std::function<void(Component&, float)>>> methods;
    const FieldInfo* Field(const std::string& n) const;
};

class Registry {
public:
    static Registry& Get();
    template <class T>
    bool Add(const std::string& name) {
        ComponentClass k;
        k.name = name;
        k.type = std::type_index(typeid(T));
        k.create = [] { return std::make_unique<T>(); };
        k.clone = [](const Component& c) { return std::make_unique<T>(static_cast<const T&>(c)); };
        Schema<T> s(k.fields);
        s.methods = &k.methods;
        s.summaryOut = &k.summary;
        T::Describe(s);
        add(std::move(k));
        return true;
    }
    const ComponentClass* Find(const std::string& name) const;
    const ComponentClass* Find(const std::type_info& t) const;
    std::vector<const ComponentClass*> All() const;  // sorted by name
private:
    void add(ComponentClass k);
    std::map<std::string, ComponentClass> byName_;
    std::map<std::type_index, std::string> byType_;
};

// The field's type in words, as scene authors read it ("string (empty = none)").
std::string FieldTypeName(const FieldInfo& f);

// Done to every component just before its Start: each string-or-none field (alone or in a
// list) holding an empty string becomes none, unless the field is declared KeepEmpty. So an
// empty value in a scene means none from the start on, as a null there does.
void EmptyToNone(Component& c);

// Visits every object and component reference of a component's fields (to copy objects).
void ForEachReference(Component& c, const std::function<void(ObjRef&)>& onObj,
                      const std::function<void(CompRefBase&)>& onComp);

}  // namespace engine

#define PORCELAIN_COMPONENT(T) \
    static const bool porcelain_registered_##T = ::engine::Registry::Get().Add<T>(#T);

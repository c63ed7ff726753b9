#pragma once
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/ComponentRegistry.h"

namespace eng {

namespace detail {
// Keeps every binding alive for the program's life: the registered readers point at them.
struct BindingBase {
    virtual ~BindingBase() = default;
};
void KeepBinding(std::unique_ptr<BindingBase> binding);
}  // namespace detail

// The named fields of one C++ type, each read by its FieldCodec from a JSON object of values.
// A field that is absent keeps its constructed value. A name that is not a declared field is an
// error naming the file and the JSON path: it is almost always a typo, and a typo that quietly
// leaves a default in place costs far more to find than a load that stops. Field types are those
// FieldCodec knows (bool, integers, floats, strings, enumerations, Vec2, Vec3, Color, Ref<...>,
// structs with BindFields, and std::vector of any of them); a member of a base class of T can be
// bound too.
template <class T>
class FieldList {
  public:
    explicit FieldList(std::string type) : type_(std::move(type)) {}

    template <class C, class M>
    requires std::is_base_of_v<C, T> FieldList& Field(std::string name, M C::*member) {
        return Add(std::move(name), [member](T& c, const Json& v, LoadContext& ctx) {
            FieldCodec<M>::Read(v, c.*member, ctx);
        });
    }
    // An enumeration field whose member names are given here rather than set for the type.
    template <class C, class E>
    requires(std::is_base_of_v<C, T>&& std::is_enum_v<E>) FieldList& Field(
        std::string name, E C::*member, std::span<const std::pair<const char*, E>> names) {
        return Add(std::move(name), [member, names](T& c, const Json& v, LoadContext& ctx) {
            detail::ReadEnum(v, c.*member, names, ctx);
        });
    }

    // Reads every value of the JSON object `values` into `target`.
    void ReadObject(const Json& values, T& target, LoadContext& ctx) const {
        if (!values.is_object()) ctx.Fail("expected an object of " + type_ + " fields");
        for (auto f = values.begin(); f != values.end(); ++f) {
            auto guard = ctx.Enter(f.key());
            const Entry* entry = Find(f.key());
            if (!entry) ctx.Fail("\"" + f.key() + "\" is not a field of " + type_);
            entry->read(target, f.value(), ctx);
        }
    }
    const std::string& type() const { return type_; }

  private:
    struct Entry {
        std::string name;
        std::function<void(T&, const Json&, LoadContext&)> read;
    };
    FieldList& Add(std::string name, std::function<void(T&, const Json&, LoadContext&)> read) {
        if (Find(name)) throw std::logic_error(type_ + ": field \"" + name + "\" bound twice");
        fields_.push_back({std::move(name), std::move(read)});
        return *this;
    }
    const Entry* Find(const std::string& name) const {
        for (const Entry& e : fields_)
            if (e.name == name) return &e;
        return nullptr;
    }

    std::string type_;
    std::vector<Entry> fields_;
};

// The scene data of one game component type, declared once:
//
//   eng::RegisterComponent<Ground>("Ground")
//       .Field("AiType", &Ground::AiType)
//       .Field("timeMOve", &Ground::timeMOve)
//       .Field("PostPlayerCenter", &Ground::PostPlayerCenter);
//
// An asset then names the type and gives the values in "fields":
//   { "type": "Ground", "fields": { "AiType": "GroundJump", "PostPlayerCenter": "Points/Center" } }
template <class T>
class ComponentBinding : public detail::BindingBase, public FieldList<T> {
  public:
    explicit ComponentBinding(std::string type) : FieldList<T>(std::move(type)) {}

    Component* Read(const Json& desc, GameObject& object, LoadContext& ctx) const {
        ctx.CheckKeys(desc, {"fields"});
        T* component = object.template AddComponent<T>();
        auto it = desc.find("fields");
        if (it == desc.end()) return component;
        auto guard = ctx.Enter("fields");
        if (!it->is_object()) ctx.Fail("\"fields\" must be an object");
        this->ReadObject(*it, *component, ctx);
        return component;
    }
};

// A plain struct inside fields (a waypoint, a colour pair) is read from a JSON object when it
// declares its own fields:
//   struct Leg { Vec2 to; float time = 1;
//                static void BindFields(eng::FieldList<Leg>& f) { f.Field("to", &Leg::to)...; } };
template <class S>
requires requires(FieldList<S>& list) {
    S::BindFields(list);
}
struct FieldCodec<S> {
    static void Read(const Json& v, S& out, LoadContext& ctx) {
        static const FieldList<S> fields = [] {
            FieldList<S> list(detail::TypeName(typeid(S)));
            S::BindFields(list);
            return list;
        }();
        fields.ReadObject(v, out, ctx);
    }
};

// Registers T under `type` in the component registry and returns its binding for the fields.
template <class T>
ComponentBinding<T>& RegisterComponent(const std::string& type) {
    static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>);
    auto owned = std::make_unique<ComponentBinding<T>>(type);
    ComponentBinding<T>* binding = owned.get();
    detail::KeepBinding(std::move(owned));
    ComponentRegistry::Instance().Register(
        type, [binding](const Json& desc, GameObject& object, LoadContext& ctx) {
            return binding->Read(desc, object, ctx);
        });
    return *binding;
}

}  // namespace eng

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

// The scene data of one game component type, declared once:
//
//   eng::RegisterComponent<Ground>("Ground")
//       .Field("AiType", &Ground::AiType)
//       .Field("timeMOve", &Ground::timeMOve)
//       .Field("PostPlayerCenter", &Ground::PostPlayerCenter);
//
// An asset then names the type and gives the values in "fields":
//   { "type": "Ground", "fields": { "AiType": "GroundJump", "PostPlayerCenter": "Points/Center" } }
// A field that is absent keeps its constructed value. A name that is not a declared field is an
// error naming the file and the JSON path: it is almost always a typo, and a typo that quietly
// leaves a default in place costs far more to find than a load that stops. Field types are those
// FieldCodec knows (bool, integers, floats, strings, enumerations, Vec2, Vec3, Color, Ref<...>
// and std::vector of any of them); a member of a base class of T can be bound too.
template <class T>
class ComponentBinding : public detail::BindingBase {
  public:
    explicit ComponentBinding(std::string type) : type_(std::move(type)) {}

    template <class C, class M>
    requires std::is_base_of_v<C, T> ComponentBinding& Field(std::string name, M C::*member) {
        return Add(std::move(name), [member](T& c, const Json& v, LoadContext& ctx) {
            FieldCodec<M>::Read(v, c.*member, ctx);
        });
    }
    // An enumeration field whose member names are given here rather than set for the type.
    template <class C, class E>
    requires(std::is_base_of_v<C, T>&& std::is_enum_v<E>) ComponentBinding& Field(
        std::string name, E C::*member, std::span<const std::pair<const char*, E>> names) {
        return Add(std::move(name), [member, names](T& c, const Json& v, LoadContext& ctx) {
            detail::ReadEnum(v, c.*member, names, ctx);
        });
    }

    Component* Read(const Json& spec, GameObject& object, LoadContext& ctx) const {
        ctx.CheckKeys(spec, {"fields"});
        T* component = object.template AddComponent<T>();
        auto it = spec.find("fields");
        if (it == spec.end()) return component;
        auto guard = ctx.Enter("fields");
        if (!it->is_object()) ctx.Fail("\"fields\" must be an object");
        for (auto f = it->begin(); f != it->end(); ++f) {
            auto fieldGuard = ctx.Enter(f.key());
            const Entry* entry = Find(f.key());
            if (!entry) ctx.Fail("\"" + f.key() + "\" is not a field of " + type_);
            entry->read(*component, f.value(), ctx);
        }
        return component;
    }

  private:
    struct Entry {
        std::string name;
        std::function<void(T&, const Json&, LoadContext&)> read;
    };
    ComponentBinding& Add(std::string name,
                          std::function<void(T&, const Json&, LoadContext&)> read) {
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

// Registers T under `type` in the component registry and returns its binding for the fields.
template <class T>
ComponentBinding<T>& RegisterComponent(const std::string& type) {
    static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>);
    auto owned = std::make_unique<ComponentBinding<T>>(type);
    ComponentBinding<T>* binding = owned.get();
    detail::KeepBinding(std::move(owned));
    ComponentRegistry::Instance().Register(
        type, [binding](const Json& spec, GameObject& object, LoadContext& ctx) {
            return binding->Read(spec, object, ctx);
        });
    return *binding;
}

}  // namespace eng

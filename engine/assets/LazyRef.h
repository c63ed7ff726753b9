#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/assets/DeferredCopy.h"
#include "engine/assets/FieldCodec.h"
#include "engine/assets/TemplateRef.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace eng {

namespace detail {
// The T on a template's root, or an AssetError naming the template: a LazyRef cannot check it
// when the scene loads without building what it means to put off.
[[noreturn]] void FailTemplateIsNotA(const std::string& path, const std::type_info& type);
}  // namespace detail

// A reference to a component of something that may not be built yet, resolved on its first
// get(): bound to a DeferredCopy's stand-in it builds the copy, given {"template": path} it
// builds the template (as a Ref to a template would when the scene loads), bound to anything else
// it is a plain Ref. Asking whether it is set, or for the target only if it is there already,
// builds nothing.
template <class T>
class LazyRef {
  public:
    LazyRef() = default;
    LazyRef(std::nullptr_t) {}
    LazyRef(T* target) : target_(target) {}  // NOLINT: stands in for the target, as a Ref does
    explicit LazyRef(std::shared_ptr<DeferredCopy::Pending> pending)
        : pending_(std::move(pending)) {}
    explicit LazyRef(TemplateRef named) : template_(std::move(named)) {}

    T* get() const {
        if (pending_) {
            target_ = pending_->Build().GetComponent<T>();
            pending_.reset();
        } else if (!template_.path().empty()) {
            GameObject& root = *template_.get();
            T* found = root.GetComponent<T>();
            if (!found) detail::FailTemplateIsNotA(template_.path(), typeid(T));
            target_ = found;
            template_ = TemplateRef();
        }
        return target_.get();
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return pending_ || !template_.path().empty() || target_; }
    // The target when it is there now; null while it is still to be built.
    T* built() const {
        if (pending_) {
            GameObject* copy = pending_->built.get();
            return copy ? copy->GetComponent<T>() : nullptr;
        }
        return template_.path().empty() ? target_.get() : nullptr;
    }
    // The template still to be built (a deferred copy's or a named one); empty otherwise.
    std::string_view unbuiltPath() const {
        if (pending_ && !pending_->built) return pending_->path;
        return template_.path();
    }

  private:
    mutable Ref<T> target_;
    mutable std::shared_ptr<DeferredCopy::Pending> pending_;
    mutable TemplateRef template_;
};

// A path to a deferred copy's stand-in keeps the copy unbuilt, as {"template": path} keeps the
// template unbuilt (its file is checked now); any other path binds now and must find a T, as for
// Ref<T>.
template <class T>
struct FieldCodec<LazyRef<T>> {
    static void Read(const Json& v, LazyRef<T>& out, LoadContext& ctx) {
        if (v.is_null()) {
            out = nullptr;
        } else if (v.is_object()) {
            TemplateRef named;
            FieldCodec<TemplateRef>::Read(v, named, ctx);
            out = LazyRef<T>(std::move(named));
        } else if (v.is_string()) {
            GameObject* from = ctx.object();
            ctx.Later([&out, &ctx, from, path = v.get<std::string>()] {
                GameObject& target = ctx.FindObject(path, *from);
                if (auto pending = detail::PendingOf(target))
                    out = LazyRef<T>(std::move(pending));
                else
                    out = LazyRef<T>(detail::Pick<T>(target, ctx));
            });
        } else {
            ctx.Fail("expected a reference: a path, {\"template\": path} or null");
        }
    }
};

}  // namespace eng

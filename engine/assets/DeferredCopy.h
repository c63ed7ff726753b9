#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace eng {

// A template copy a scene names but builds only when it is first asked for
// ({"name": "UiCostume", "template": "Ui/Costume", "deferred": true}): a screen most sessions
// never open then costs nothing at start. Until then an inactive stand-in of the same name holds
// its place in the tree and carries this component; a LazyRef field bound to the stand-in builds
// the copy on its first get().
class DeferredCopy : public Component {
  public:
    // What the stand-in and every field bound to it share: the first to ask builds the copy, the
    // others find it built.
    struct Pending {
        std::string path;            // the template
        std::optional<bool> active;  // the node's own flag, over the template root's
        Ref<GameObject> standIn, built;
        // The copy, built now where the stand-in stands (same parent, same place among its
        // siblings, same name) if it was not yet, the stand-in destroyed. An AssetError when the
        // template's file is broken.
        GameObject& Build();
    };

    explicit DeferredCopy(std::shared_ptr<Pending> pending) : pending_(std::move(pending)) {}
    const std::shared_ptr<Pending>& pending() const { return pending_; }

  private:
    std::shared_ptr<Pending> pending_;
};

// A reference to a component on an object the scene may not have built yet: bound to a
// DeferredCopy's stand-in it builds the copy on its first get(), bound to anything else it is a
// plain Ref. Asking whether it is set, or for the target only if it already exists, builds
// nothing.
template <class T>
class LazyRef {
  public:
    LazyRef() = default;
    LazyRef(std::nullptr_t) {}
    LazyRef(T* target) : target_(target) {}  // NOLINT: stands in for the target, as a Ref does
    explicit LazyRef(std::shared_ptr<DeferredCopy::Pending> pending)
        : pending_(std::move(pending)) {}

    T* get() const {
        if (pending_) {
            target_ = pending_->Build().GetComponent<T>();
            pending_.reset();
        }
        return target_.get();
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return pending_ || target_; }
    // The target when it exists now; null while the copy is still to be built.
    T* built() const { return pending_ ? Existing() : target_.get(); }
    // The template of a copy still to be built; empty otherwise.
    std::string_view unbuiltPath() const {
        return pending_ && !pending_->built ? std::string_view(pending_->path) : std::string_view();
    }

  private:
    T* Existing() const {
        GameObject* copy = pending_->built.get();
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    mutable Ref<T> target_;
    mutable std::shared_ptr<DeferredCopy::Pending> pending_;
};

namespace detail {
// The stand-in's shared state when `object` is one, else null.
std::shared_ptr<DeferredCopy::Pending> PendingOf(const GameObject& object);
}  // namespace detail

// A path to a deferred copy's stand-in keeps the copy unbuilt; any other reference binds now and
// must find a T, as for Ref<T>.
template <class T>
struct FieldCodec<LazyRef<T>> {
    static void Read(const Json& v, LazyRef<T>& out, LoadContext& ctx) {
        if (!v.is_string()) {
            Ref<T> now;
            FieldCodec<Ref<T>>::Read(v, now, ctx);
            out = LazyRef<T>(now.get());
            return;
        }
        GameObject* from = ctx.object();
        ctx.Later([&out, &ctx, from, path = v.get<std::string>()] {
            GameObject& target = ctx.FindObject(path, *from);
            if (auto pending = detail::PendingOf(target))
                out = LazyRef<T>(std::move(pending));
            else
                out = LazyRef<T>(detail::Pick<T>(target, ctx));
        });
    }
};

}  // namespace eng

#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace eng {

class Scene;

// A template copy a scene names but builds only when it is first asked for
// ({"name": "UiCostume", "template": "Ui/Costume", "deferred": true}): a screen most sessions
// never open then costs nothing at start. Until then an inactive stand-in of the same name holds
// its place in the tree and carries this component; a LazyRef field bound to the stand-in builds
// the copy on its first get() (LazyRef.h).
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

    // Whether an object path ("UiEndGame/Main/ButtonHome", or a bare "ButtonHome") may name
    // something inside a copy of the scene not built yet: a step names a stand-in, or a bare
    // name is a node of a stand-in's template (or of the templates it copies). Such an object is
    // hidden until its copy is built. Nothing is built to tell.
    static bool MayHold(const Scene& scene, std::string_view path);

  private:
    std::shared_ptr<Pending> pending_;
};

namespace detail {
// The stand-in's shared state when `object` is one, else null.
std::shared_ptr<DeferredCopy::Pending> PendingOf(const GameObject& object);
}  // namespace detail

}  // namespace eng

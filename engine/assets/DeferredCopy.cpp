#include "engine/assets/DeferredCopy.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"

namespace eng {

GameObject& DeferredCopy::Pending::Build() {
    if (GameObject* copy = built.get()) return *copy;
    GameObject* stand = standIn.get();
    if (!stand) throw AssetError(path, "", "the deferred copy's place in the scene is gone");
    Transform* parent = stand->transform().parent();
    const int index = stand->transform().GetSiblingIndex();
    bool authored = true;
    GameObject* copy = Resources::InstantiateInactive(path, parent, authored);
    copy->name = stand->name;
    stand->scene().DestroyImmediate(stand);
    copy->transform().SetSiblingIndex(index);
    built = copy;
    copy->SetActive(active.value_or(authored));
    return *copy;
}

namespace detail {
std::shared_ptr<DeferredCopy::Pending> PendingOf(const GameObject& object) {
    const DeferredCopy* stand = object.GetComponent<DeferredCopy>();
    return stand ? stand->pending() : nullptr;
}
}  // namespace detail

}  // namespace eng

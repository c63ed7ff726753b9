/*
 * Gives the shop screens shared access to the record and tables, to texts, to looping tweens and
 * to pooled model copies. A screen usually holds a copy through ShowCopy, which returns the old
 * one with Despawn and takes a new one with Spawn. Because copies are reused, Spawn resets pose
 * and colours from the template each time. Tint and Untint share one tree walk, TintTree.
 */
#include "game/screens/shop/ShopCommon.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Transform.h"
#include "engine/platform/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextTable.h"
#include "game/core/GamePlayController.h"
#include "game/core/SoundController.h"
#include "game/data/DataManager.h"
#include "game/screens/menu/UiController.h"
#include "game/world/SmartPool.h"

namespace game::shop {

using namespace eng::tween;

PlayerDataContain* Record() {
    DataManager* data = Data();
    // PlayerData is tested before Data() is called, so callers get null until the asset is there.
    return data && data->PlayerData ? &data->Data() : nullptr;
}

const DataDefault* Tables() {
    DataManager* data = Data();
    return data && data->PlayerData ? &data->PlayerData->DataDefault : nullptr;
}

bool SixteenByNine() {
    // The comparison has no tolerance: 1920 by 1080 passes, while 1334 by 750 gives about 1.7787
    // and fails.
    return float(eng::Screen::height) / float(eng::Screen::width) == 1.7777778f;
}

const std::string& Text(const std::string& key) {
    return eng::TextTable::Get(key);
}

std::string Format(const std::string& key, std::initializer_list<std::string> args) {
    return eng::TextTable::Format(key, std::vector<std::string>(args));
}

void Breathe(eng::Transform& tf, float up, float down, float half) {
    eng::Vec3 s = tf.localScale();
    // Starting at down makes the yoyo run between two fixed sizes, whatever scale an earlier tween
    // left. Only z is kept.
    tf.SetLocalScale({down, down, s.z});
    Scale(tf, {up, up, s.z}, half).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
}

void TurnLight(eng::Transform& tf) {
    tf.SetLocalRotation(0);
    // 1080 degrees is three whole turns, so each loop ends at the angle where it began and the
    // restart is not visible.
    RotateLocal(tf, -1080, 20, RotateMode::Add).SetEase(Ease::Linear).SetLoops(-1);
}

eng::GameObject* Spawn(const std::string& path, eng::Transform* parent) {
    eng::GameObject* prefab = eng::Resources::TryLoad(path);
    SmartPool* pool = SmartPool::Instance();
    if (!prefab || !pool) return nullptr;
    eng::GameObject* copy = pool->Spawn(prefab, {0, 0, 0}, 0);
    eng::Transform& tf = copy->transform();
    // Parenting comes first because the values set below are local to the parent. Scale is taken
    // from the template, which need not be 1.
    tf.SetParent(parent, false);
    tf.SetLocalPosition({0, 0, 0});
    tf.SetLocalRotation(0);
    tf.SetLocalScale(prefab->transform().localScale());
    if (auto* rect = dynamic_cast<eng::RectTransform*>(&tf)) rect->anchoredPosition = {0, 0};
    // A pooled copy may come back tinted by its last use.
    Untint(*copy, path);
    return copy;
}

void Despawn(eng::Ref<eng::GameObject>& copy) {
    if (copy) {
        if (SmartPool* pool = SmartPool::Instance())
            pool->Despawn(copy.get());
        else
            copy->SetActive(false);
    }
    // The caller's handle is emptied even without a pool, where the copy is only hidden.
    copy.reset();
}

void ShowCopy(eng::Ref<eng::GameObject>& held, const std::string& path, eng::Transform* parent) {
    // The old copy goes back first, which lets the pool reuse it. With an unknown path, held ends
    // up empty.
    Despawn(held);
    held = Spawn(path, parent);
}

namespace {
// Walks the copy and its template side by side, matching children by index. A given colour wins;
// otherwise the template's is used. Where the template has no counterpart, such as a third child
// against two, that branch keeps its colours.
void TintTree(eng::Transform& copy, const eng::Transform* original, const eng::Color* color) {
    if (auto* image = copy.gameObject().GetComponent<eng::Image>()) {
        const eng::Image* source =
            original ? original->gameObject().GetComponent<eng::Image>() : nullptr;
        if (color)
            image->color = *color;
        else if (source)
            image->color = source->color;
    }
    for (size_t i = 0; i < copy.childCount(); ++i) {
        const eng::Transform* from =
            original && i < original->childCount() ? original->GetChild(i) : nullptr;
        TintTree(*copy.GetChild(i), from, color);
    }
}
}  // namespace

void Tint(eng::GameObject& copy, const eng::Color& color) {
    TintTree(copy.transform(), nullptr, &color);
}

void Untint(eng::GameObject& copy, const std::string& path) {
    const eng::GameObject* original = eng::Resources::TryLoad(path);
    // With no template for the path, both pointers are null and the walk changes nothing.
    TintTree(copy.transform(), original ? &original->transform() : nullptr, nullptr);
}

}  // namespace game::shop

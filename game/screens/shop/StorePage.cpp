/*
 * Shows or hides a store page's items and scales its marker; Active reveals one item, then books
 * itself for the next until the count reaches ItemCount.
 */
#include "game/screens/shop/StorePage.h"

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"

namespace game {

using namespace eng::tween;

namespace {
constexpr float kRevealStep = 0.035f;
constexpr float kMarkerTime = 0.25f;
}  // namespace

void StorePage::EndDrag(bool selected) {
    // Ends a reveal still pending, which would otherwise go on showing items on a hidden page or
    // advance the shared count twice.
    Kill(this);
    if (ImageSideBar) {
        Kill(&ImageSideBar->transform());
        Scale(ImageSideBar->transform(), selected ? 1.0f : 0.5f, kMarkerTime);
    }
    if (!selected) {
        for (size_t i = 0; i < ItemCount(); ++i)
            if (eng::GameObject* item = Item(i)) item->SetActive(false);
        return;
    }
    count = 0;
    Active();
}

void StorePage::Active() {
    if (count >= ItemCount()) return;
    size_t i = count++;
    BeforeShow(i);
    if (eng::GameObject* item = Item(i)) item->SetActive(true);
    if (count < ItemCount()) DelayedCall(kRevealStep, [this] { Active(); }).SetTarget(this);
}

}  // namespace game

#include "game/core/TextTakeDamgeEffect.h"
#include "game/core/RunScreens.h"

#include <algorithm>
#include <string>
#include "engine/assets/FieldBinding.h"

#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCoordinates.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GamePlayController.h"
#include "game/core/Register.h"
#include "game/world/SmartPool.h"

namespace game {

namespace tw = eng::tween;

namespace {

eng::Transform* EffectParent() {
    return RunScreens::Get().ParentEffect();
}

eng::Camera* WorldCamera() {
    GamePlayController* play = GamePlayController::Instance;
    if (play && play->Cam) return play->Cam.get();
    return eng::Camera::main();
}

eng::Color WithAlpha(eng::Color c, float a) {
    c.a = a;
    return c;
}

}  // namespace

void TextTakeDamgeEffect::OnStart(eng::Vec3 pos, int damge) {
    KillTweens();
    if (eng::Transform* parent = EffectParent()) transform().SetParent(parent, true);
    PlaceAt(pos);
    gameObject().SetActive(true);
    if (TextEffect) {
        TextEffect->text = std::to_string(-damge);
        TextEffect->color = WithAlpha(TextColor, 0);
    }
    transform().SetLocalScale({0, 0, 0});
    tw::Scale(transform(), 1, 0.5f);
    if (!TextEffect) return;
    tw::ColorTo(*TextEffect, WithAlpha(TextColor, 1), 1)
        .SetEase(tw::Ease::Linear)
        .OnComplete([this] {
            tw::Fade(*TextEffect, 0, 0.5f).SetEase(tw::Ease::Linear);
            tw::MoveLocalY(transform(), transform().localPosition().y + rise_, 0.5f)
                .SetEase(tw::Ease::Linear)
                .OnComplete([this] { Finish(); });
        });
}

void TextTakeDamgeEffect::PlaceAt(eng::Vec3 pos) {
    // The positions given are the world's; a text on the HUD goes where it shows over them, and
    // its rise of half a world unit is measured there too.
    eng::Transform* parent = transform().parent();
    eng::Camera* cam = WorldCamera();
    if (parent && cam && gameObject().rectTransform() && parent->gameObject().rectTransform()) {
        eng::Vec2 at = eng::WorldToUiLocal(*cam, pos, *parent);
        eng::Vec2 above = eng::WorldToUiLocal(*cam, pos + eng::Vec3{0, kRise, 0}, *parent);
        at.x = KeptOnScreen(at.x, *parent);
        transform().SetLocalPosition({at.x, at.y, 0});
        rise_ = above.y - at.y;
        return;
    }
    transform().SetPosition(pos);
    rise_ = transform().parent() ? kRise / transform().parent()->lossyScale().y : kRise;
}

float TextTakeDamgeEffect::KeptOnScreen(float x, eng::Transform& parent) const {
    // An enemy near the edge would push half its word off the screen: the word moves in.
    const auto* own = gameObject().rectTransform();
    const auto* area = parent.gameObject().rectTransform();
    if (!own || !area) return x;
    eng::UiRect r = eng::UiLayout::LocalRect(*own), bounds = eng::UiLayout::LocalRect(*area);
    float half = r.size().x * 0.5f;
    if (bounds.size().x <= 2 * half) return x;  // no room to move it into
    return std::clamp(x, bounds.min.x + half, bounds.max.x - half);
}

void TextTakeDamgeEffect::MissEffect(eng::Vec3 pos, const std::string& s) {
    KillTweens();
    if (eng::Transform* parent = EffectParent()) transform().SetParent(parent, true);
    PlaceAt(pos);
    ShowStatus(s);
}

void TextTakeDamgeEffect::AddHpEffect(const std::string& s) {
    KillTweens();
    if (eng::Transform* parent = EffectParent()) transform().SetParent(parent, true);
    ShowStatus(s);
}

void TextTakeDamgeEffect::ShowStatus(const std::string& s) {
    gameObject().SetActive(true);
    if (TextEffect) {
        TextEffect->text = s;
        // The copy may come from a damage number that faded out: a status word is shown whole.
        TextEffect->color = WithAlpha(TextColor, 1);
    }
    transform().SetLocalScale({0, 0, 0});
    tw::Scale(transform(), 1, 0.3f).OnComplete([this] {
        tw::DelayedCall(
            1,
            [this] {
                // A second grow to the same scale: it only holds the text up a little longer.
                tw::Scale(transform(), 1, 0.3f).OnComplete([this] { Finish(); });
            },
            true)
            .SetTarget(&gameObject());
    });
}

void TextTakeDamgeEffect::OnPooling() {
    KillTweens();
    if (eng::Transform* hud = RunScreens::Get().HudTransform()) transform().SetParent(hud, true);
    gameObject().SetActive(false);
    transform().SetLocalScale({0, 0, 0});
}

void TextTakeDamgeEffect::Finish() {
    ReturnToPool(gameObject());
}

void TextTakeDamgeEffect::KillTweens() {
    tw::Kill(&gameObject());
    if (TextEffect) tw::Kill(TextEffect.get());  // the text may sit on a child
}

}  // namespace game

void game::RegisterDamageText() {
    static const bool once = [] {
        eng::RegisterComponent<TextTakeDamgeEffect>("TextTakeDamgeEffect")
            .Field("TextEffect", &TextTakeDamgeEffect::TextEffect)
            .Field("TextColor", &TextTakeDamgeEffect::TextColor);
        return true;
    }();
    (void)once;
}

/*
 * Shows one toast at a time on a rectangle shared by a text panel and a coin panel. Both public
 * calls go through Show, which swaps the panels, starts the countdown and slides the rectangle in.
 * Update counts down and slides it out, and ShownTip reads the same countdown to tell whether a
 * tip is up.
 */
#include "game/screens/menu/UiTipsController.h"

#include "engine/assets/FieldBinding.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/data/SceneSingleton.h"
#include "game/screens/Register.h"

namespace game {

void UiTipsController::Awake() {
    // A component that fails to claim the instance must not take over the TipsToast pointer
    // either.
    if (!ClaimInstance(*this)) return;
    TipsToast::Instance = this;
}

void UiTipsController::OnDestroy() {
    ReleaseInstance(*this);
    // Cleared only if it is this one, so destroying a duplicate leaves the live toast reachable.
    if (TipsToast::Instance == this) TipsToast::Instance = nullptr;
}

void UiTipsController::ShowTextTips(const std::string& str) {
    Show(textTips, coinTips, textTipsText, str);
}

void UiTipsController::ShowCoinTips(const std::string& str) {
    Show(coinTips, textTips, coinTipsText, str);
}

void UiTipsController::Show(const eng::Ref<eng::GameObject>& shown,
                            const eng::Ref<eng::GameObject>& hidden,
                            const eng::Ref<eng::Text>& text, const std::string& str) {
    if (shown) shown->SetActive(true);
    if (hidden) hidden->SetActive(false);
    // The countdown includes the slide in: of the 2 seconds, 0.5 go on sliding and about 1.5 on
    // standing still. A new tip restarts it in full.
    tipsTime = kLifeSeconds;
    if (rect) rect->anchoredPosition = {0, kHiddenY};
    SlideTo(kShownY);
    if (text) text->text = str;
}

void UiTipsController::SlideTo(float y) {
    eng::RectTransform* r = rect.get();
    if (!r) return;
    // A new slide replaces one still running, so a second toast restarts cleanly.
    eng::tween::Kill(r);
    eng::tween::AnchorPosY(*r, y, kSlideSeconds).SetEase(eng::tween::Ease::Linear);
}

void UiTipsController::Update(float dt) {
    // Once the countdown has run out this returns early, so the slide out below starts once per
    // toast.
    if (tipsTime <= 0) return;
    tipsTime -= dt;
    if (tipsTime <= 0) SlideTo(kHiddenY);
}

std::optional<std::string> UiTipsController::ShownTip() const {
    // The tip counts as gone as soon as the slide out starts. The panels stay active after that,
    // so their state alone would not tell. A missing text gives an empty string, not nullopt.
    if (tipsTime <= 0) return std::nullopt;
    const eng::Ref<eng::Text>& text =
        (coinTips && coinTips->activeSelf()) ? coinTipsText : textTipsText;
    return text ? text->text : std::string();
}

void RegisterTips() {
    eng::RegisterComponent<UiTipsController>("UiTipsController")
        .Field("rect", &UiTipsController::rect)
        .Field("textTips", &UiTipsController::textTips)
        .Field("textTipsText", &UiTipsController::textTipsText)
        .Field("coinTips", &UiTipsController::coinTips)
        .Field("coinTipsText", &UiTipsController::coinTipsText);
}

}  // namespace game

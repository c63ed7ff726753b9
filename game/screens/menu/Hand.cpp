/*
 * Runs the pointing hand as a chain of tween sequences, each one starting the next when it
 * completes. Every cycle first looks its target up in the scene and moves the two posts, then
 * builds the sequence from their positions, so a button that has moved is followed from the next
 * cycle on. Animation starts the chain and EndAnimation breaks it by killing the tweens on handtf.
 */
#include "game/screens/menu/Hand.h"

#include <string_view>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiTweens.h"

namespace game {

namespace {

using namespace eng::tween;

const eng::Color kClearWhite{1, 1, 1, 0};
const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kClearBlack{0, 0, 0, 0};
constexpr float kFadeIn = 0.2f, kMove = 0.5f, kRipple = 0.5f, kFadeOut = 0.5f;
constexpr float kRippleScale = 4;

// Whether the object's path ends with the names of `tail` ("Panel/Button"), read up its
// ancestors without building the path: the hand looks for its target on every cycle.
bool PathEndsWith(const eng::GameObject& o, std::string_view tail) {
    // For "UiHome/ButtonStart" the object itself must be named ButtonStart and its parent UiHome;
    // names above that are not checked. Running out of ancestors while names remain is a mismatch.
    for (const eng::Transform* t = &o.transform();; t = t->parent()) {
        size_t slash = tail.rfind('/');
        std::string_view name = slash == std::string_view::npos ? tail : tail.substr(slash + 1);
        if (!t || t->gameObject().name != name) return false;
        if (slash == std::string_view::npos) return true;
        tail = tail.substr(0, slash);
    }
}

// The first shown object whose path ends with `tail`.
eng::RectTransform* FindShown(eng::Scene& scene, const std::string& tail, eng::GameObject& root) {
    std::string_view name(tail);
    if (size_t slash = name.rfind('/'); slash != std::string_view::npos)
        name = name.substr(slash + 1);
    static std::vector<eng::Transform*> stack;  // kept: the search runs on every cycle
    for (eng::GameObject* r : scene.roots()) {
        // assign also drops whatever the last search left on the shared stack when it returned
        // early.
        stack.assign(1, &r->transform());
        while (!stack.empty()) {
            eng::Transform* t = stack.back();
            stack.pop_back();
            eng::GameObject& o = t->gameObject();
            // Skipping a hidden object skips its whole subtree, which cannot be shown either.
            if (!o.activeInHierarchy()) continue;
            // The cheap name test comes before the climb up the path. The hand's own object can't
            // be the match, though its children are still searched.
            if (&o != &root && o.name == name && PathEndsWith(o, tail))
                if (eng::RectTransform* rt = o.rectTransform()) return rt;
            // Children are taken from the back of the stack, so among several matches a later
            // sibling wins over an earlier one.
            for (size_t i = 0; i < t->childCount(); ++i)
                stack.push_back(t->GetChild(i));
        }
    }
    return nullptr;
}

}  // namespace

void Hand::FollowTarget() {
    if (TargetButton.empty() || !post1) return;
    eng::RectTransform* target = FindShown(gameObject().scene(), TargetButton, gameObject());
    if (!target) return;
    // The canvas is laid out before its bounds are read, so that the box matches the current
    // layout.
    eng::UiLayout::LayoutCanvasOf(*target);
    eng::UiRect box = eng::UiLayout::ScreenBounds(*target);
    eng::Vec2 centre = eng::UiLayout::ScreenToUiWorld(box.center());
    // The old position gives the shift for post2 and the depth to keep: post1 going from (0, 0) to
    // (5, 3) moves post2 by (5, 3) as well.
    eng::Vec3 old = post1->position();
    post1->SetPosition({centre.x, centre.y, old.z});
    // The start point keeps its offset from the tap point.
    if (post2) post2->SetPosition(post2->position() + (post1->position() - old));
}

void Hand::Animation() {
    if (!handtf || !handimage) return;
    gameObject().SetActive(true);
    // Without this, a second call would leave two chains of cycles moving the same hand.
    Kill(handtf.get());
    Cycle();
}

void Hand::Cycle() {
    eng::Transform& tf = *handtf;
    FollowTarget();
    handimage->color = kClearWhite;
    if (Effect) Effect->color = kClearBlack;
    if (post2) tf.SetPosition(post2->position());

    // With post1 and Effect set the steps take 0.2 + 0.5 + 0.5 + 0.5 = 1.7 s; without Effect the
    // ripple drops out and 1.2 s remain.
    Sequence cycle = NewSequence(&tf);
    cycle.Append(ColorTo(*handimage, kWhite, kFadeIn).SetEase(Ease::Linear));
    if (post1) cycle.Append(Move(tf, post1->position(), kMove).SetEase(Ease::Linear));
    if (Effect) {
        eng::Image& ripple = *Effect;
        // The ripple is reset inside the sequence because it must stay invisible until the hand
        // has arrived.
        cycle.AppendCallback([&ripple] {
            ripple.color = kWhite;
            ripple.transform().SetLocalScale({1, 1, 1});
        });
        cycle.Append(ColorTo(ripple, kClearWhite, kRipple).SetEase(Ease::Linear));
        cycle.Join(Scale(ripple.transform(), kRippleScale, kRipple).SetEase(Ease::Linear));
    }
    cycle.Append(ColorTo(*handimage, kClearWhite, kFadeOut).SetEase(Ease::Linear));
    cycle.OnComplete([this] { Cycle(); });
}

void Hand::EndAnimation() {
    gameObject().SetActive(false);
    if (handtf) Kill(handtf.get());
}

}  // namespace game

/*
 * Runs one screen for two kinds of ad, told apart by InterstitialAds: it announces the ad, closes
 * at the tap on continue and has the ad shown. A reward ad passes through Onshow twice: once to
 * make the offer, and again after the video, when Viewaded leads Layout to Processing and Reward
 * decides between granting and cancelling. OpenReward and OpenInterstitial reset these flags, so
 * the screen is to be opened through them.
 */
#include "game/screens/menu/UiAds.h"

#include "engine/assets/FieldBinding.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/platform/Services.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/data/Constants.h"
#include "game/data/GameManager.h"
#include "game/platform/AdsController.h"
#include "game/platform/MineSDKManager.h"
#include "game/screens/Register.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/menu/Caption.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/menu/UiController.h"

namespace game {

using namespace eng::tween;

namespace {

// Without a UiController there is no fade, but the work still has to run, so it runs at once.
void Fading(std::function<void()> atDark) {
    if (UiController* ui = UiController::Instance)
        ui->EventFading(std::move(atDark), 0.2f);
    else
        atDark();
}

// The button or its screen may be gone by the time a tween ends, so both are held as references
// and tested again. The check for a shown screen comes after the shrink, so a pulse that stops
// leaves the button at scale 1.
void Breathe(eng::Transform& tf, const UiBase& screen) {
    eng::Ref<eng::Transform> target(&tf);
    eng::Ref<UiBase> owner(const_cast<UiBase*>(&screen));
    Scale(tf, 1.1f, 0.5f).SetEase(Ease::Linear).OnComplete([target, owner] {
        if (!target) return;
        Scale(*target, 1, 0.5f).SetEase(Ease::Linear).OnComplete([target, owner] {
            if (target && owner && owner->shown()) Breathe(*target, *owner);
        });
    });
}

}  // namespace

// Turns "<color=red>Win</color>" into "Win". Other tags are kept, and so is a colour tag with no
// closing bracket, which is copied character by character.
std::string WithoutColorTags(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        bool tag = text.compare(i, 7, "<color=") == 0 || text.compare(i, 8, "</color>") == 0;
        size_t end = tag ? text.find('>', i) : std::string::npos;
        if (end == std::string::npos) {
            out += text[i++];
            continue;
        }
        i = end + 1;
    }
    return out;
}

void UiAds::OpenReward(AdType type) {
    type_ = type;
    // Viewaded must be down here, or Layout would go straight to the processing view instead of
    // the offer.
    InterstitialAds = Viewaded = Reward = false;
    Onshow();
}

void UiAds::OpenInterstitial() {
    InterstitialAds = true;
    Viewaded = Reward = false;
    Onshow();
}

void UiAds::Onshow() {
    SetFading(true);
    // Onshow runs again after a watched video, so the button handlers are wired on the first pass
    // only.
    if (!setup_) {
        setup_ = true;
        if (ButtonContinue) ButtonContinue->SetUpEvent([this] { EventContinue(); });
        if (ButtonRate) ButtonRate->SetUpEvent([this] { EventRate(); });
    }
    if (UiCanvans) UiCanvans->SetEnabled(true);
    if (MainPanel) MainPanel->gameObject().SetActive(false);
    // The panel stays hidden until the mask has darkened. With a UiController, Layout then waits
    // for the panel's scaling to finish; without a panel it runs straight away.
    auto panelIn = [this] {
        if (!MainPanel) {
            Layout();
            return;
        }
        MainPanel->gameObject().SetActive(true);
        if (UiController* ui = UiController::Instance)
            ui->EventUiScale([this] { Layout(); }, MainPanel.get());
        else
            Layout();
    };
    if (ImageMask) {
        ImageMask->color = {0, 0, 0, 0};
        ColorTo(*ImageMask, {0, 0, 0, 0.9f}, 0.2f).OnComplete(panelIn);
    } else {
        panelIn();
    }
}

void UiAds::Layout() {
    auto show = [](auto& ref, bool on) {
        if (ref) ref->gameObject().SetActive(on);
    };
    // True only on the second pass of a reward ad; the continue button is then hidden and the
    // animated images take its place.
    bool processing = !InterstitialAds && Viewaded;
    if (TextDes)
        TextDes->text = WithoutColorTags(Words(InterstitialAds ? DesAdnormal : desAdsReward));
    show(ButtonRate, InterstitialAds);
    show(ButtonContinue, !processing);
    if (AnimationList) AnimationList->SetActive(processing);
    // The fade flag stays up through the processing, which clears it when it grants.
    if (processing) {
        Processing();
        return;
    }
    SetFading(false);
    if (ButtonContinue) Breathe(ButtonContinue->transform(), *this);
}

void UiAds::EventContinue() {
    Fading([this] {
        if (UiCanvans) UiCanvans->SetEnabled(false);
        SetFading(false);
        if (InterstitialAds) {
            InterstitialAds = false;
            if (AdsController* ads = Ads()) ads->ShowInterstitialAds();
            MineSDKManager::Instance().ShowInters();
            return;
        }
        // The video of the screen's type; a watched one brings the screen back to grant.
        if (AdsController* ads = Ads()) ads->AdType = type_;
        // The video ends at some later time, when this screen may no longer exist, so the callback
        // holds a reference and not a bare pointer.
        eng::Ref<UiAds> self(this);
        MineSDKManager::Instance().ShowReward([self] {
            if (!self) return;
            // Both flags go up before Onshow: Viewaded selects the processing view, and Reward
            // makes that view grant instead of cancel.
            self->Reward = self->Viewaded = true;
            self->Onshow();
        });
    });
}

void UiAds::EventRate() {
    eng::Services::Current().browser->Open(Constants::UrlAndroidStore());
}

void UiAds::Processing() {
    for (auto& image : ListImageAnimation)
        if (image) image->SetLocalScale({0.4f, 0.4f, 1});
    CountAnimation = 0;
    if (!ListImageAnimation.empty()) Pulse(0);
    // The images pulse for half a second before the screen fades and the outcome is handed to
    // AdsController.
    DelayedCall(0.5f, [this] {
        Fading([this] {
            if (UiCanvans) UiCanvans->SetEnabled(false);
            SetFading(false);
            Viewaded = false;
            AdsController* ads = Ads();
            if (ads && Reward) {
                // The type is set again right before the grant, so that EventReward finds the one
                // this screen was opened for.
                ads->AdType = type_;
                ads->EventReward();
            } else if (ads) {
                ads->EventCanelReward();
            }
            Reward = false;
        });
    }).SetTarget(this);
}

// The layout supplies the references and the two description texts; the ad's type and flags are
// left out because the Open methods set them.
void RegisterAdsScreen() {
    using A = UiAds;
    eng::RegisterComponent<A>("UiAds")
        .Field("ButtonClose", &A::ButtonClose)
        .Field("UiCanvans", &A::UiCanvans)
        .Field("ButtonContinue", &A::ButtonContinue)
        .Field("ButtonRate", &A::ButtonRate)
        .Field("ImageMask", &A::ImageMask)
        .Field("MainPanel", &A::MainPanel)
        .Field("ListImageAnimation", &A::ListImageAnimation)
        .Field("AnimationList", &A::AnimationList)
        .Field("TextDes", &A::TextDes)
        .Field("desAdsReward", &A::desAdsReward)
        .Field("DesAdnormal", &A::DesAdnormal);
}

void UiAds::Pulse(size_t index) {
    // Ends the chain once the screen is no longer shown; otherwise each image's completed tween
    // would keep starting the next.
    if (!shown() || ListImageAnimation.empty()) return;
    // Adding the size first keeps the unsigned index from wrapping below zero: with three images,
    // index 0 gives (0 + 3 - 1) % 3 = 2, the last one.
    size_t previous = (index + ListImageAnimation.size() - 1) % ListImageAnimation.size();
    if (auto& before = ListImageAnimation[previous]) Scale(*before, {0.4f, 0.4f, 1}, 0.25f);
    CountAnimation = int(index);
    if (auto& now = ListImageAnimation[index]) {
        Scale(*now, {0.6f, 0.6f, 1}, 0.25f).OnComplete([this, index] {
            Pulse((index + 1) % ListImageAnimation.size());
        });
    }
}

}  // namespace game

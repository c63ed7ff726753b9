#pragma once
#include <functional>
#include <vector>

#include "engine/assets/LazyRef.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/screens/menu/Caption.h"

namespace eng {
class Canvas;
class Image;
class Text;
class PageScroller;
}  // namespace eng

namespace game {

class UiBase;
class UiButton;
class UiHeartBar;
class UiTutorial;
class UiNotEnoughtBullet;
class UiNotification;
class CloudLoop;
class NotificationEffect;
class ChapterAnimation;
class ParentChapter;

// The hub of the screens: the home layer, the stack of open screens, the back key, the shared
// fades and pop-ins, and the hand-offs at the end of a run. Screens not yet built are plain
// UiBase references until their own classes arrive.
class UiController : public eng::Component {
  public:
    static inline UiController* Instance = nullptr;

    std::vector<eng::Ref<eng::GameObject>> CurrentUi;
    eng::Ref<UiButton> ButtonCostume, ButtonGunStore, ButtonStore, ButtonSlot, ButtonEndless,
        ButtonDaily, ButtonPackDaily, ButtonVipUser, ButtonRate, ButtonMission, ButtonAddCoin;
    eng::Ref<eng::Text> TextDailyShadow, TextDaily;
    eng::Ref<UiButton> ButtonStart, ButtonSetting;
    eng::Ref<eng::Text> TextLevel, TextLevelShadow, TextNumberLevel, TextNumberLevelShadow;
    eng::Ref<eng::Text> TextBestScore, TextBestScroeShadow;
    eng::Ref<eng::Text> TextCoin, TextCoinShadow;
    eng::Ref<eng::Image> ImageCoin;
    eng::Ref<eng::Text> TextChapterShadow, TextChapter, TextChapterProcessShadow,
        TextChapterProcess;
    eng::Ref<eng::Image> ImageChapterProcess;
    // The screens a visit home or a run may never open are LazyRefs: the scene builds them when
    // first shown.
    eng::LazyRef<UiBase> UIGunStore;
    eng::Ref<game::UiHeartBar> UiHeartBar;
    eng::LazyRef<UiBase> UiExit;
    eng::Ref<UiBase> UiSetting;
    eng::LazyRef<UiBase> UiEndGame;
    eng::LazyRef<UiBase> UiCostume, UiStore, UiSpine, UIDailyReward;
    eng::LazyRef<UiBase> UiRevival, UiEnless;
    eng::Ref<game::UiNotification> UiNotification;
    eng::LazyRef<UiBase> UiLevelUnlock, UiUnlockGun;
    eng::LazyRef<UiBase> UiMap;
    eng::Ref<game::UiTutorial> UiTutorial;
    eng::LazyRef<UiBase> UiPackDaily;
    eng::LazyRef<game::UiNotEnoughtBullet> UiNotEnoughtBullet;
    eng::LazyRef<UiBase> UiRate;
    eng::LazyRef<UiBase> UiMission;
    eng::Ref<eng::Canvas> CanvasUiHome, CanvasUiEffectload, CanvasFading;
    eng::Ref<eng::Image> ImageFading;
    bool Start = false;
    eng::Ref<eng::PageScroller> ChapterPager;
    eng::Ref<eng::Image> ImageMaskLock;
    eng::Ref<eng::GameObject> IconLock;
    eng::Ref<NotificationEffect> notificationEffectButonSpine, notificationEffectButonSetting,
        NotificationButtonPackDaily, NotificationButtonVipUser, NotiButtonGun, NotiButtonOutFits,
        NotiButtonShop, NotiButtonAddCoin, NotificationMission;
    bool OnFading = false;
    std::vector<eng::Ref<ChapterAnimation>> ListChapterAnimation;
    eng::Ref<CloudLoop> CloudLoop1, CloudLoop2, CloudLoop3;
    eng::Ref<eng::Canvas> Uibackground;
    bool ShowUiNotEnoughtBullet = false;

  private:
    eng::Ref<eng::GameObject> Skin, Gun;

  public:
    eng::Ref<eng::Transform> parentSkin;
    // The worded home texts (scene data), until the text tables carry them.
    HomeCaptions Captions;
    // The pager's page marks, one per page.
    std::vector<eng::Ref<ParentChapter>> ListParentChapter;

    void Awake() override;
    void OnDestroy() override;
    void Update(float dt) override;

    void SetupButton();
    void Onstart();
    void CheckChapterStart();
    void OnEventChapterChanger();
    void EffectStartGame();
    void EffectLoad();
    void EventFading(std::function<void()> callback, float time);
    void EventMask(std::function<void()> callback, float time);
    void EventUiScale(std::function<void()> callBack, eng::Transform* tf);
    void EventUiScaleDown(std::function<void()> callBack, eng::Transform* tf);
    void EffectTextOnStart();
    void EffectTextLevel(float lv);
    void EffectTextScore(float score);
    void EffectTextCoin(float coin);
    void EffectTextCoin();
    void HeadShot();
    void DeactiveUiHome();
    void DeactiveUi(bool status);
    void BackUiHome();
    void EventUiDefailt();
    // The run's reset: the revival offer, the item picker and the unlock screen go back to their
    // start, and down if a late opening put one up.
    void ResetRunScreens();
    void EventUiVictory();
    void EventUiDailyReward();
    void ResetDaily();
    void CheckNotificationButton();
    void EventNotiCationMission();
    void EventNotiGun();
    bool CheckGunNotUnLock();
    void EventNotiOutfit();
    void EventNotiShop();
    void LoadPlayerUi();
    // The hero figure and gun now on the home map (null before the first LoadPlayerUi).
    eng::GameObject* homeSkin() const { return Skin.get(); }
    eng::GameObject* homeGun() const { return Gun.get(); }

  private:
    // EffectLoad's black point: home and map close, the HUD shows and the run starts.
    void BlackPointOfLoad();
    // The play button's action while the chapter map screen is not there: the player's level.
    void StartCurrentLevel();
    // The run is still at its end (not left by the HUD's home button meanwhile).
    bool RunStillEnding() const;
    // The daily button's day number, from the record's daily-reward list.
    void EffectTextDaily();
    // The chapter animation of the pager's current page, or null.
    ChapterAnimation* CurrentChapterAnimation() const;
    // The home layer is up (no screen that closes it, such as the map, has opened).
    bool HomeShown() const;
};

}  // namespace game

/*
 * Plays the looping hero scene of a chapter page and keeps a pooled ground copy lined up with it.
 * OnStart places hero and gun, starts the loop and spawns the copy once; ShowMap prepares and
 * scales it, and LateUpdate keeps it on the page through FollowAnchor. The motion chains tweens
 * through completion callbacks, with HomeShown deciding whether they go round again. Pooling gives
 * the copy back, after which OnStart can spawn another.
 */
#include "game/screens/map/ChapterAnimation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/platform/Input.h"
#include "engine/render/VectorSprite.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiCoordinates.h"
#include "game/core/GamePlayController.h"
#include "game/core/Ground.h"
#include "game/core/SoundController.h"
#include "game/data/DataManager.h"
#include "game/screens/menu/UiController.h"
#include "game/core/MapGun.h"
#include "game/world/SmartPool.h"

namespace game {

namespace {

using namespace eng::tween;

constexpr int kLastMap = 64;
constexpr float kWalkTime = 3, kKick = 30, kKickTime = 0.1f, kTwirlTime = 0.25f;
constexpr float kRock = 3.5f, kRockTime = 0.25f;
const eng::Vec3 kMapSpawn{0, -1.75f, 0};

// Where a gun picture's muzzle lies in its picture element: the sprite's "muzzle" anchor, the
// picture being the sprite at its native size around the sprite's box centre.
eng::Vec3 MuzzleOf(eng::Transform& picture) {
    eng::Image* image = picture.gameObject().GetComponent<eng::Image>();
    std::string error;
    const eng::VectorSprite* sprite =
        image ? eng::SpriteLibrary::Find(image->sprite, error) : nullptr;
    eng::Vec2 muzzle;
    if (!sprite || !sprite->Anchor("muzzle", muzzle)) return {};
    eng::Vec2 centre = (sprite->boundsMin + sprite->boundsMax) * 0.5f;
    // Measured from the box centre: with x bounds -1 to 3 the centre is 1, so a muzzle at 2.5
    // lands at 150.
    return {(muzzle.x - centre.x) * 100, (muzzle.y - centre.y) * 100, 0};
}

void SetShown(const eng::Ref<eng::Image>& image, bool on) {
    if (image) image->gameObject().SetActive(on);
}

}  // namespace

// A saved 0 gives 1 and 70 gives 64. OnStart's path buffer counts on this range, since two digits
// fit it.
int ChapterAnimation::MapNumber(int level) {
    return std::clamp(level, 1, kLastMap);
}

void ChapterAnimation::OnStart(eng::Transform* playertf, eng::Transform* guntf,
                               bool CurrentChapter) {
    player = playertf;
    gun = guntf;
    if (!playertf || !guntf) return;
    // Tweens from an earlier start are dropped first; otherwise two loops would pull at the same
    // hero and gun.
    Kill(playertf);
    Kill(guntf);
    playertf->SetParent(&transform(), false);

    if (Effect && guntf->childCount() > 0) {
        eng::Transform& holder = *guntf->GetChild(0);
        Effect->SetParent(&holder, false);
        eng::Vec3 muzzle =
            holder.childCount() > 0 ? holder.GetChild(0)->localPosition() : MuzzleOf(holder);
        Effect->SetLocalPosition(muzzle);
        eng::Vec3 s = Effect->localScale();
        Effect->SetLocalScale({std::fabs(s.x), s.y, 1});
        Effect->gameObject().SetActive(false);
        Effect->SetLocalRotation(0);
    }

    guntf->SetRotation(0);
    playertf->SetRotation(0);
    playertf->SetLocalScale({1, 1, 1});
    // Reads back the 1 set just above; Animation negates it in x to turn the hero round.
    scalex = playertf->localScale().y;
    float startX = right ? right->localPosition().x : 0;
    float walkY = left ? left->localPosition().y : 0;
    playertf->SetLocalPosition({startX, walkY, 1});
    Animation();
    MoveOneAiAnim();

    // The flag goes up even when the template or pool is missing, so a failed load is not tried
    // again until Pooling lowers it. Level 7 gives Map/Map07.
    if (!LoadMaped) {
        char path[16];
        DataManager* data = DataManager::Instance;
        std::snprintf(path, sizeof path, "Map/Map%02d", MapNumber(data ? data->Data().Level : 1));
        eng::GameObject* prefab = eng::Resources::TryLoad(path);
        SmartPool* pool = SmartPool::Instance();
        Map = prefab && pool ? pool->Spawn(prefab, kMapSpawn, 0) : nullptr;
        LoadMaped = true;
    }
    if (!CurrentChapter) {
        SetShown(ImageMap, true);
        SetShown(ImageTree, true);
        return;
    }
    SetShown(ImageMap, false);
    SetShown(ImageTree, false);
    ShowMap();
}

void ChapterAnimation::ShowMap() {
    if (!Map) return;
    Map->SetActive(true);
    Map->transform().SetParent(nullptr, true);
    if (Ground* ground = Map->GetComponent<Ground>()) {
        GroundPrefabs = ground;
        ground->SetUp();
        if (ground->ParentPost) ground->ParentPost->SetLocalScale({1, 1, 1});
        ground->OnPolling();
        ground->DeactiveBoxColider(false);
        for (auto& turret : ground->ListMapGun)
            if (turret) turret->gameObject().SetActive(false);
    }
    GamePlayController* play = GamePlayController::Instance;
    float s = play && play->Screen169 ? MapScale169 : MapScale;
    Map->transform().SetLocalScale({s, s, 1});

    eng::Vec3 place = MapPosition;
    const float ratio = float(eng::Screen::height) / float(eng::Screen::width);
    // The match is exact: a 1080 by 1920 screen is missed by an entry of 1.78. With no match
    // MapPosition holds; with two, the later entry wins.
    for (const MapPlace& p : MapPlaces)
        if (p.Ratio == ratio) place = p.Position;
    if (MapAnchor) MapAnchor->anchoredPosition = {place.x, place.y};
    FollowAnchor();
}

// Needs an active copy with a Ground, so DeactiveMap stops the following as well.
void ChapterAnimation::LateUpdate(float /*dt*/) {
    if (Map && Map->activeSelf() && GroundPrefabs) FollowAnchor();
}

void ChapterAnimation::FollowAnchor() {
    GamePlayController* play = GamePlayController::Instance;
    if (!MapAnchor || !Map || !play || !play->Cam) return;
    eng::Vec3 at = eng::UiToWorldPosition(*play->Cam, MapAnchor->gameObject());
    // The hero's standing point of the copy lies under the anchor, whatever the template's art.
    eng::Vec3 offset{};
    if (GroundPrefabs && GroundPrefabs->PostPlayerCenter)
        offset = GroundPrefabs->PostPlayerCenter->position() - Map->transform().position();
    // With the anchor at (2, 1) and the post 0.5 right of and 1 below the root, the root goes to
    // (1.5, 2). The offset is measured on each call, so it already includes the copy's scale.
    Map->transform().SetPosition({at.x - offset.x, at.y - offset.y, 0});
}

bool ChapterAnimation::HomeShown() const {
    UiController* ui = UiController::Instance;
    return ui && ui->CanvasUiHome && ui->CanvasUiHome->enabled();
}

// Ends the walk and the rock together, since both are tweens on the hero, and levels the tilt the
// rock may have left. Without it the hero would keep rocking while the gun fires.
void ChapterAnimation::StopHero() {
    if (!player) return;
    Kill(player.get());
    player->SetLocalRotation(0);
}

void ChapterAnimation::Shot(bool on) {
    if (Effect) Effect->gameObject().SetActive(on);
    if (!on || !HomeShown()) return;
    GamePlayController* play = GamePlayController::Instance;
    if (play && play->SoundController)
        play->SoundController->PlayAudioGunUI(play->SoundController->GunShoot);
}

// Builds one sequence on the gun, which must be set. Each shot is the gun's return from x + 30 to
// its rest x: kick 0.1 s, twirl 0.25, back 0.1, kick 0.1, back 0.1, so 0.65 s in all. It ends at
// the x it began with, so the next call reads the same rest place.
void ChapterAnimation::GunRoutine(bool twirlFirst, std::function<void()> done) {
    eng::Transform& g = *gun;
    const float x = g.localPosition().x;
    Sequence s = NewSequence(&g);
    auto kick = [&] { s.Append(MoveLocalX(g, x + kKick, kKickTime)); };
    auto twirl = [&] {
        s.Append(RotateLocal(g, -360, kTwirlTime, RotateMode::Add).SetEase(Ease::Linear));
    };
    if (twirlFirst) {
        twirl();
        kick();
    } else {
        kick();
        twirl();
    }
    for (int shot = 0; shot < 2; ++shot) {
        s.AppendCallback([this] { Shot(true); });
        s.Append(MoveLocalX(g, x, kKickTime));
        s.AppendCallback([this] { Shot(false); });
        if (shot == 0) s.Append(MoveLocalX(g, x + kKick, kKickTime));
    }
    s.OnComplete(std::move(done));
}

// A round is two 3 s walks and two 0.65 s gun routines, 7.3 s, and the last callback starts the
// next one.
void ChapterAnimation::Animation() {
    if (!player || !gun || !left || !right) return;
    eng::Transform& hero = *player;
    MoveLocalX(hero, left->localPosition().x, kWalkTime).SetEase(Ease::Linear).OnComplete([this] {
        StopHero();
        GunRoutine(false, [this] {
            if (!player || !right) return;
            MoveOneAiAnim();
            player->SetLocalScale({-scalex, scalex, 1});
            MoveLocalX(*player, right->localPosition().x, kWalkTime)
                .SetEase(Ease::Linear)
                .OnComplete([this] {
                    StopHero();
                    // A hidden home screen ends the walk loop here, once the hero has reached the
                    // right end; it then takes a new start to set it going.
                    if (!HomeShown()) return;
                    GunRoutine(true, [this] {
                        if (!player) return;
                        player->SetLocalScale({scalex, scalex, 1});
                        Animation();
                        MoveOneAiAnim();
                    });
                });
        });
    });
}

// Swings to -3.5 and then 3.5 degrees, 0.25 s each, and calls itself. StopHero ends this chain at
// both ends of the walk, so each leg has to start it anew.
void ChapterAnimation::MoveOneAiAnim() {
    if (!player || !HomeShown()) return;
    eng::Transform& hero = *player;
    RotateLocal(hero, -kRock, kRockTime).SetEase(Ease::Linear).OnComplete([this] {
        if (!player || !HomeShown()) return;
        RotateLocal(*player, kRock, kRockTime).SetEase(Ease::Linear).OnComplete([this] {
            MoveOneAiAnim();
        });
    });
}

// Uses the Ground's own return when there is one, otherwise the pool directly. The flag is lowered
// even without a copy, so the next OnStart loads for the level saved by then.
void ChapterAnimation::Pooling() {
    if (Map) {
        if (Ground* ground = Map->GetComponent<Ground>())
            ground->Despaw();
        else
            ReturnToPool(*Map);
    }
    Map = nullptr;
    GroundPrefabs = nullptr;
    LoadMaped = false;
}

// Only hides the copy: LoadMaped stays up, so a later OnStart for the current chapter shows the
// same one again.
void ChapterAnimation::DeactiveMap() {
    if (LoadMaped && Map) Map->SetActive(false);
}

void ParentChapter::EndDrag(bool selected) {
    if (!ImageSideBar) return;
    Kill(&ImageSideBar->transform());
    Scale(ImageSideBar->transform(), selected ? 1.0f : 0.6f, 0.25f);
}

}  // namespace game

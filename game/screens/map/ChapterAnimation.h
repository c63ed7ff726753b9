#pragma once
#include <vector>

#include "engine/assets/FieldBinding.h"
#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"

namespace eng {
class Image;
class RectTransform;
}  // namespace eng

namespace game {

class Ground;

// Where the ground copy sits on a screen of one height-to-width ratio.
struct MapPlace {
    float Ratio = 0;
    eng::Vec3 Position;

    static void BindFields(eng::FieldList<MapPlace>& f) {
        f.Field("Ratio", &MapPlace::Ratio).Field("Position", &MapPlace::Position);
    }
};

// The live scene of the current chapter's page on the home screen: the hero figure walks along a
// copy of the player's current ground, twirls the gun, fires twice, turns and walks back, for as
// long as the home screen is shown. Other pages show their still picture.
class ChapterAnimation : public eng::Component {
  public:
    eng::Ref<eng::Transform> left;
    eng::Ref<eng::Transform> right;
    eng::Ref<eng::Transform> player;
    eng::Ref<eng::Transform> gun;
    eng::Ref<eng::Transform> Effect;
    eng::Ref<eng::Image> ImageMap, ImageTree;

  private:
    float scalex = 1;

  public:
    eng::Ref<eng::GameObject> Map;
    bool LoadMaped = false;

  private:
    eng::Ref<Ground> GroundPrefabs;

  public:
    // The ground copy is a world object drawn under the canvas: it follows this page element,
    // placed by screen ratio (exact float quotients), so it moves with the page when it is paged.
    eng::Ref<eng::RectTransform> MapAnchor;
    eng::Vec3 MapPosition{535, -200, 10};
    std::vector<MapPlace> MapPlaces;
    float MapScale169 = 0.815f, MapScale = 0.7f;

    void OnStart(eng::Transform* playertf, eng::Transform* guntf, bool CurrentChapter);
    void Pooling();
    void DeactiveMap();
    void Animation();
    void MoveOneAiAnim();
    void LateUpdate(float dt) override;

    // The ground copy's number: the saved level, kept within the ground templates there are.
    static int MapNumber(int level);

  private:
    void ShowMap();
    void FollowAnchor();
    void StopHero();
    bool HomeShown() const;
    // The kick, the twirl and the two shots, in either order of the first two; then `done`.
    void GunRoutine(bool twirlFirst, std::function<void()> done);
    void Shot(bool on);
};

// A page mark of the home pager.
class ParentChapter : public eng::Component {
  public:
    eng::Ref<eng::Image> ImageSideBar;

    void EndDrag(bool selected);
};

}  // namespace game

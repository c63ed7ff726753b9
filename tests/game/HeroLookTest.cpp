// The costumes, boss looks, guns and bullets drawn for real, to be looked at:
// /tmp/hero_costumes.png (every costume holding a gun, the odd rows turned right) and
// /tmp/hero_bosses.png (every boss look).
#include "HeroFixture.h"
#include "engine/platform/Input.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VectorSprite.h"

namespace {

using eng::Resources;

// Both tests fill a grid of four columns by eight rows, with index i at row i / 4 and column i %
// 4, and end by saving one picture. The only checks are that a renderer exists and that the file
// is written.
class HeroLook : public herotest::FightTest {
  protected:
    // Re-aims the camera the fixture already stored in gp->Cam instead of adding a second one to
    // the scene. It stays at z -10 while the figures stand at z 0.
    eng::Camera* Camera(eng::Vec2 centre, float size) {
        eng::Camera* cam = gp->Cam.get();
        cam->orthographicSize = size;
        cam->backgroundColor = eng::Color::Hex("#8FD3F4");
        cam->transform().SetLocalPosition({centre.x, centre.y, -10});
        return cam;
    }
    // The ASSERT here leaves only this helper, not the test that called it, so Save belongs at the
    // end of a test where nothing depends on it having worked.
    void Save(const char* path) {
        eng::Screen::width = 1080;
        eng::Screen::height = 1920;
        auto renderer = eng::CreateHeadlessRenderer(1080, 1920);
        ASSERT_TRUE(renderer);
        renderer->Render(scene);
        std::string error;
        EXPECT_TRUE(renderer->SavePng(path, error)) << error;
    }
};

TEST_F(HeroLook, EveryCostumeWithAGun) {
    Camera({0, 0}, 9.6f);
    // SetUp leaves the fixture's own hero active, and it would be drawn among the grid's figures.
    hero->gameObject().SetActive(false);
    for (int i = 0; i < 32; ++i) {
        int row = i / 4, col = i % 4;
        eng::GameObject* person =
            Resources::Instantiate("Player/" + game::EnumName(game::PlayerType(i)));
        bool right = row % 2 == 1;
        // Index 5 is row 1, column 1, so it stands at (-1.3, 5.35); the last, index 31, stands at
        // (3.9, -8.15).
        person->transform().SetLocalPosition({-3.9f + 2.6f * col, 7.6f - 2.25f * row, 0});
        person->transform().SetLocalScale({right ? -1.0f : 1.0f, 1, 1});
        person->SetActive(true);
        eng::GameObject* gun =
            Resources::Instantiate("Gun/" + game::EnumName(game::GunType(i)), &person->transform());
        auto* g = gun->GetComponent<game::GunController>();
        gun->transform().SetLocalPosition(g->LocalPos);
        gun->transform().SetLocalRotation(-15);
        gun->SetActive(true);
        // The aim line of the first costume of each row, as the game draws it.
        if (col == 0) {
            // Read only after the costume is placed and mirrored and the gun is turned: position()
            // is in the world, so an earlier reading would leave the line's start behind.
            eng::Vec3 tip = g->PositionShootBullet->position();
            eng::Vec2 d = g->BarrelDirection();
            g->Lr->SetEnabled(true);
            g->Lr->points = {tip, tip + eng::Vec3{d.x, d.y, 0} * 1.6f};
        }
    }
    // A hero and an enemy bullet in flight.
    for (const char* path : {"Bullets/Player/Bullet_Ashe", "Bullets/Enemy/Bullet"}) {
        eng::GameObject* b = Resources::Instantiate(path);
        // "Bullets/" is eight characters long, so path[8] is the first letter of the next folder:
        // 'P' puts the hero's bullet on the left, and the enemy's goes to the right. At -9 they
        // lie below the last costume row.
        b->transform().SetLocalPosition({path[8] == 'P' ? -2.0f : 2.0f, -9.0f, 0});
        b->SetActive(true);
    }
    eng::GameObject* pickup = Resources::Instantiate("Item/BulletPlus");
    pickup->transform().SetLocalPosition({0, -9, 0});
    Save("/tmp/hero_costumes.png");
}

TEST_F(HeroLook, EveryBossLook) {
    Camera({0, 0.4f}, 11.6f);
    hero->gameObject().SetActive(false);
    for (int i = 0; i < 32; ++i) {
        int row = i / 4, col = i % 4;
        eng::GameObject* boss =
            Resources::Instantiate("Boss/" + game::EnumName(game::PlayerType(i)));
        // The steps are wider than in the costume grid because the boss looks are scaled up. The
        // last row falls at 8.6 - 19.25 = -10.65, hence the larger camera size of this test.
        boss->transform().SetLocalPosition({-4.5f + 3.0f * col, 8.6f - 2.75f * row, 0});
        boss->SetActive(true);
    }
    Save("/tmp/hero_bosses.png");
}

}  // namespace

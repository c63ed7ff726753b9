// Every costume, boss look, gun and interface gun exists under its member's name and says what
// it is; every gun's muzzle is the drawn barrel's tip.
#include "HeroFixture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VectorSprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiComponents.h"

namespace {

using eng::Resources;

// The tests inspect the templates that Resources::Load returns and place no copies in the scene.
// Whatever they changed on a template could show up in later loads, so they only read.
class HeroTemplates : public herotest::FightTest {
  protected:
    void SetUp() override {
        // The base goes first because it prepares the scene and the core components. The interface
        // components can follow it, since the templates that carry an eng::Image are loaded only
        // in the test bodies.
        FightTest::SetUp();
        eng::RegisterUiComponents();
    }
};

TEST_F(HeroTemplates, EveryCostumeHasAHeroAndABossLook) {
    // The index is cast straight to the enum, so this relies on the members being numbered 0 to 31
    // without gaps. A member added at the end is not covered until the bound grows.
    for (int i = 0; i < 32; ++i) {
        std::string name = game::EnumName(game::PlayerType(i));
        for (const char* folder : {"Player/", "Boss/"}) {
            SCOPED_TRACE(folder + name);
            eng::GameObject* look = Resources::Load(folder + name);
            auto* skin = look->GetComponent<game::PlayerSkin>();
            ASSERT_NE(skin, nullptr);
            EXPECT_EQ(skin->Type, game::PlayerType(i));
            // Skin must point at the part named "Body"; the interface figure test further down
            // follows the same reference to find the hero's sprite and tint.
            ASSERT_TRUE(skin->Skin);
            EXPECT_EQ(skin->Skin->gameObject().name, "Body");
        }
        // Stands outside the folder loop because only the boss look is enlarged; the hero's scale
        // is not checked.
        EXPECT_NEAR(Resources::Load("Boss/" + name)->transform().localScale().x, 1.35f, 1e-6f);
    }
}

TEST_F(HeroTemplates, EveryGunNamesItselfAndShootsFromItsBarrelTip) {
    for (int i = 0; i < 32; ++i) {
        std::string name = game::EnumName(game::GunType(i));
        SCOPED_TRACE(name);
        eng::GameObject* model = Resources::Load("Gun/" + name);
        auto* gun = model->GetComponent<game::GunController>();
        ASSERT_NE(gun, nullptr);
        EXPECT_EQ(gun->GunName, game::GunType(i));
        // These three references are followed below, so a missing one has to end the test here.
        ASSERT_TRUE(gun->sp && gun->Lr && gun->PositionShootBullet);
        EXPECT_FALSE(gun->Lr->enabled()) << "the aim line shows only once the hero lands";
        eng::Vec2 tip;
        // Anchor hands the point back through tip. It is compared with the muzzle's local
        // position, so the template's own scale plays no part in the match.
        ASSERT_TRUE(gun->sp->sprite()->Anchor("muzzle", tip));
        eng::Vec3 muzzle = gun->PositionShootBullet->localPosition();
        EXPECT_FLOAT_EQ(muzzle.x, tip.x);
        EXPECT_FLOAT_EQ(muzzle.y, tip.y);
        // The drawn length is the sprite's native width times the template's scale: a sprite 2
        // units wide at scale 0.4 would be 0.8 long and pass.
        float length = gun->sp->nativeSize().x * model->transform().localScale().x;
        EXPECT_GE(length, 0.6f);
        EXPECT_LE(length, 1.2f);

        eng::GameObject* picture = Resources::Load("UiGun/" + name);
        ASSERT_GT(picture->transform().childCount(), 0u);
        auto* image = picture->transform().GetChild(0)->gameObject().GetComponent<eng::Image>();
        ASSERT_NE(image, nullptr);
        std::string error;
        // The image stores a key that the library resolves, while the gun's renderer holds the
        // resolved sprite. Comparing the results demands the very same sprite, not one that merely
        // looks alike.
        EXPECT_EQ(eng::SpriteLibrary::Find(image->sprite, error), gun->sp->sprite());
    }
}

}  // namespace

namespace {

// The home screen's figure wears what the fight's hero wears: the same sprites and tints, and its
// first child holds the gun.
TEST_F(HeroTemplates, EveryCostumeHasAnInterfaceFigureDressedLikeItsHero) {
    for (int i = 0; i < 32; ++i) {
        std::string name = game::EnumName(game::PlayerType(i));
        SCOPED_TRACE(name);
        eng::GameObject* figure = Resources::Load("UiSkin/" + name);
        eng::Transform& root = figure->transform();
        ASSERT_GT(root.childCount(), 1u);
        EXPECT_EQ(root.GetChild(0)->gameObject().name, "GunHold");
        eng::GameObject* body = nullptr;
        // Looks the body up by name among the direct children, because only the gun holder has a
        // fixed place, the first.
        for (eng::Transform* part : root.children())
            if (part->gameObject().name == "Body") body = &part->gameObject();
        ASSERT_NE(body, nullptr);
        auto* image = body->GetComponent<eng::Image>();
        // This local is the costume's template and hides the fixture's hero of the same name for
        // the rest of the loop body.
        auto* hero = Resources::Load("Player/" + name)->GetComponent<game::PlayerSkin>();
        auto* worn = hero->Skin->gameObject().GetComponent<eng::SpriteRenderer>();
        ASSERT_TRUE(image && worn);
        std::string error;
        EXPECT_EQ(eng::SpriteLibrary::Find(image->sprite, error), worn->sprite());
        EXPECT_EQ(image->color, worn->color);
    }
}

}  // namespace

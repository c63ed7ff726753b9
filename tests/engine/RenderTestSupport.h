/*
 * Gives render tests a headless 200 x 200 renderer, a scene with one camera, and helpers that turn
 * a world position into a pixel. SetUp points the shared SpriteLibrary at the fixture sprites
 * before a test adds one, and TearDown points it back at the game's. A test places sprites with
 * Sprite, and At renders a fresh frame and reads one pixel to compare with the colour constants.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/object/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VectorSprite.h"

namespace rendertest {

inline std::string FixtureSprites() {
    return std::string(SKYSHOT_FIXTURES_DIR) + "/render/sprites";
}
inline std::string GameSprites() {
    return std::string(SKYSHOT_ASSETS_DIR) + "/sprites";
}

// A small world: 200 x 200 pixels, orthographic size 1 (100 px per unit), camera at the origin.
struct SmallWorld : ::testing::Test {
    eng::Scene scene;
    std::unique_ptr<eng::Renderer> renderer = eng::CreateHeadlessRenderer(200, 200);
    eng::Camera* camera = nullptr;

    void SetUp() override {
        eng::SpriteLibrary::SetRoot(FixtureSprites());
        camera = scene.CreateObject("Camera")->AddComponent<eng::Camera>();
        camera->orthographicSize = 1;
        camera->backgroundColor = eng::Color{0, 0, 0, 1};
        ASSERT_TRUE(renderer);
    }
    void TearDown() override { eng::SpriteLibrary::SetRoot(GameSprites()); }

    eng::SpriteRenderer* Sprite(const char* sprite, eng::Vec2 at, const char* layer = "Default",
                                int order = 0) {
        auto* o = scene.CreateObject(sprite);
        o->transform().SetLocalPosition({at.x, at.y, 0});
        auto* s = o->AddComponent<eng::SpriteRenderer>();
        std::string error;
        EXPECT_TRUE(s->SetSprite(sprite, error)) << error;
        EXPECT_TRUE(s->SetSortingLayer(layer));
        s->sortingOrder = order;
        return s;
    }
    // The pixel under a world point, after rendering.
    eng::Pixel At(eng::Vec2 world) {
        // Rendering on every call lets a test change a flag or transform and see it in the next
        // At.
        renderer->Render(scene);
        // World (-0.5, 0) becomes pixel (50, 100) with the camera at the origin.
        eng::Vec2 p = camera->WorldToScreenMatrix(200, 200).Apply(world);
        return renderer->ReadPixel(int(p.x), int(p.y));
    }
};

constexpr eng::Pixel kRed{255, 0, 0, 255};
constexpr eng::Pixel kBlue{0, 0, 255, 255};
constexpr eng::Pixel kBlack{0, 0, 0, 255};
constexpr eng::Pixel kWhite{255, 255, 255, 255};

}  // namespace rendertest

namespace eng {
// Placed in eng, beside Pixel, so that gtest finds it by argument lookup when it prints a failed
// comparison.
inline std::ostream& operator<<(std::ostream& os, const Pixel& p) {
    return os << "rgba(" << int(p.r) << "," << int(p.g) << "," << int(p.b) << "," << int(p.a)
              << ")";
}
}  // namespace eng

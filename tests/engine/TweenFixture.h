#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/object/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

// A tween system of its own and a scene to put targets in; Run plays whole frames.
class TweenTest : public ::testing::Test {
  protected:
    eng::TweenSystem tweens;
    eng::Scene scene;
    std::vector<std::string> log;

    eng::Transform& NewTransform(const char* name = "T") {
        return scene.CreateObject(name)->transform();
    }
    void Run(float seconds, float dt = 0.1f, float timeScale = 1) {
        int frames = int(std::lround(seconds / dt));
        for (int i = 0; i < frames; ++i)
            tweens.Update(dt * timeScale, dt);
    }
    auto Logger(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

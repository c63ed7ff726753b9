/*
 * Checks the tweens that move, turn, scale, jump, shake and punch a transform. The tests set a
 * starting pose, create tweens and let the fixture play frames, reading the pose part of the way
 * and at the end. Values on the way are compared with a tolerance, but end positions and scales
 * must match exactly. Shakes draw on the shared random generator, so those tests seed it first.
 */
#include "engine/object/Random.h"
#include "tests/engine/TweenFixture.h"

using namespace eng;
using namespace eng::tween;

TEST_F(TweenTest, MoveUsesTheDefaultEaseAndLandsExactly) {
    Transform& tf = NewTransform();
    tf.SetPosition({0.1f, 0.2f, 0});
    // No ease is set here, so the default one applies.
    Move(tf, {0.7f, -0.3f, 0}, 1);
    Run(0.5f);
    // OutQuad at half time is three quarters of the way.
    EXPECT_NEAR(tf.position().x, 0.1f + 0.6f * 0.75f, 1e-4f);
    // Adding the difference of 0.6 to 0.1 in floats may miss 0.7 by a rounding step, so the last
    // frame has to give the target itself.
    Run(0.5f);
    EXPECT_EQ(tf.position(), Vec3(0.7f, -0.3f, 0));
}

TEST_F(TweenTest, SingleAxesLeaveTheOtherAxesAlone) {
    Transform& parent = NewTransform("P");
    parent.SetPosition({10, 0, 0});
    Transform& tf = scene.CreateObject("C", &parent)->transform();
    tf.SetLocalPosition({1, 2, 3});
    // Both tweens run in the same frames, so each may write just its own axis or it would undo the
    // other. MoveLocalX aims at local 5, which is world 15 under the parent at 10. MoveY aims at
    // world -4, which is also local -4 because the parent's y is 0.
    MoveLocalX(tf, 5, 1).SetEase(Ease::Linear);
    MoveY(tf, -4, 1).SetEase(Ease::Linear);
    Run(1);
    EXPECT_EQ(tf.localPosition(), Vec3(5, -4, 3));
    EXPECT_EQ(tf.position(), Vec3(15, -4, 3));
}

// Rotation tweens from `from` towards `to`, read at half time and at the end (linear).
TEST_F(TweenTest, RotationModesFollowTheRule) {
    struct Case {
        float from, to;
        RotateMode mode;
        float half, end;
    } cases[] = {
        {0, -720, RotateMode::Shortest, -180, -360},         // one full turn clockwise
        {0, -1080, RotateMode::Shortest, -360, -720},        // two full turns
        {0, 400, RotateMode::Shortest, 20, 40},              // an end above 360 is reduced
        {0, 270, RotateMode::Shortest, -45, -90},            // +270 becomes -90
        {0, -270, RotateMode::Shortest, 45, 90},             // -270 becomes +90
        {10, 190, RotateMode::Shortest, 100, 190},           // exactly 180 is kept
        {350, 10, RotateMode::Shortest, 0, 10},              // across 360 the short way
        {-720, -3.5f, RotateMode::Shortest, -1.75f, -3.5f},  // after a spin, from its upright
        {0, -720, RotateMode::Beyond360, -360, -720},        // absolute: through full turns
        {0, 360, RotateMode::Beyond360, 180, 360},
        {30, -1080, RotateMode::Add, -510, -1050},  // added to the current angle
    };
    // Shortest turns a difference above 180 back by one full turn: 0 to 270 becomes 270 - 360 =
    // -90, with -45 at half time. A difference below -180 gains one turn and no more, so -720 ends
    // at -360 rather than 0. Add counts from the current angle: 30 - 1080 = -1050, and half way 30
    // - 540 = -510. Angles are compared without wrapping, so -360 and 0 are different results.
    for (const Case& c : cases) {
        Transform& tf = NewTransform();
        tf.SetLocalRotation(c.from);
        RotateLocal(tf, c.to, 1, c.mode).SetEase(Ease::Linear);
        Run(0.5f);
        EXPECT_NEAR(tf.localRotation(), c.half, 1e-3f) << c.from << " -> " << c.to;
        Run(0.5f);
        EXPECT_FLOAT_EQ(tf.localRotation(), c.end) << c.from << " -> " << c.to;
    }
}

TEST_F(TweenTest, WorldRotationAccountsForTheParent) {
    Transform& parent = NewTransform("P");
    parent.SetLocalRotation(30);
    Transform& tf = scene.CreateObject("C", &parent)->transform();
    // The target is a world angle: under a parent turned by 30, world 90 is local 60.
    Rotate(tf, 90, 1).SetEase(Ease::Linear);
    Run(1);
    EXPECT_FLOAT_EQ(tf.rotation(), 90);
    EXPECT_FLOAT_EQ(tf.localRotation(), 60);
}

TEST_F(TweenTest, JumpArcsOverTheWayAndLandsOnTarget) {
    // One arc 3 high from (0,0,0) to (4,2,1): at half time the arc's top plus 3/4 of the climb.
    Transform& tf = NewTransform();
    // After the target come the arc height, the number of arcs and the duration.
    Jump(tf, {4, 2, 1}, 3, 1, 1).SetEase(Ease::Linear);
    // A quarter second does not divide into the default frames of 0.1, so the jump is played in
    // frames of 0.05.
    Run(0.25f, 0.05f);
    EXPECT_NEAR(tf.position().x, 1, 1e-4f);
    // The arc is a parabola, at 4 * 0.25 * 0.75 = 0.75 of its height after a quarter of the time.
    // The climb eases out separately: 1 - 0.75 * 0.75 = 0.4375 of 2. Together that is 2.25 + 0.875
    // = 3.125, while x moves linearly.
    EXPECT_NEAR(tf.position().y, 3 * 0.75f + 2 * 0.4375f, 1e-4f);
    Run(0.25f, 0.05f);
    EXPECT_NEAR(tf.position().x, 2, 1e-4f);
    EXPECT_NEAR(tf.position().z, 0.5f, 1e-4f);
    EXPECT_NEAR(tf.position().y, 3 + 2 * 0.75f, 1e-4f);
    Run(0.5f, 0.05f);
    EXPECT_EQ(tf.position(), Vec3(4, 2, 1));

    // Two arcs split the time: touching down at half time, at the top at a quarter.
    Transform& two = NewTransform();
    two.SetPosition({0, 5, 0});
    Jump(two, {4, 3, 0}, 1, 2, 1).SetEase(Ease::Linear);
    Run(0.25f, 0.05f);
    // The first arc is at its top, 1 above the path, and the descent from 5 to 3 has covered
    // 0.4375 of its 2 units: 5.125.
    EXPECT_NEAR(two.position().y, 5 + 1 - 2 * 0.4375f, 1e-4f);
    Run(0.25f, 0.05f);
    // Between the arcs the height adds nothing, which leaves the eased descent: 5 - 1.5 = 3.5.
    EXPECT_NEAR(two.position().y, 5 - 2 * 0.75f, 1e-4f);
    Run(0.5f, 0.05f);
    EXPECT_EQ(two.position(), Vec3(4, 3, 0));
}

TEST_F(TweenTest, ShakesAndPunchesEndExactlyWhereTheyStarted) {
    Random::Seed(7);
    Transform& tf = NewTransform();
    // None of the starting values is zero, so an effect that ends at the origin instead of the
    // starting pose would show. A scale of 0.8 has no exact binary form, so adding and removing
    // offsets could leave a remainder.
    tf.SetLocalPosition({1.5f, -2.25f, 0.5f});
    tf.SetLocalRotation(12.5f);
    tf.SetLocalScale({0.8f, 0.8f, 1});
    ShakePosition(tf, 0.4f, 15, 10, 90).SetEase(Ease::Linear);
    ShakeRotation(tf, 0.3f, 2, 5, 90).SetEase(Ease::Linear);
    PunchScale(tf, {0.1f, 0.1f, 0}, 0.2f, 10, 1);

    float maxMove = 0, maxTurn = 0, maxGrow = 0;
    // Eight frames of 0.05 make 0.4 seconds, the length of the longest effect. The turn ends after
    // 0.3 and the punch after 0.2, so the peaks are collected along the way.
    for (int i = 0; i < 8; ++i) {
        tweens.Update(0.05f, 0.05f);
        maxMove = std::max(maxMove, (tf.localPosition() - Vec3(1.5f, -2.25f, 0.5f)).Length());
        maxTurn = std::max(maxTurn, std::fabs(tf.localRotation() - 12.5f));
        maxGrow = std::max(maxGrow, std::fabs(tf.localScale().x - 0.8f));
    }
    // The lower bounds show that the effects really moved something. The upper bounds are the
    // strengths passed in, plus a little for rounding.
    EXPECT_GT(maxMove, 1.0f);
    EXPECT_LE(maxMove, 15.001f);
    EXPECT_GT(maxTurn, 0.1f);
    EXPECT_LE(maxTurn, 2.001f);
    EXPECT_GT(maxGrow, 0.01f);
    EXPECT_LE(maxGrow, 0.1001f);
    EXPECT_EQ(tf.localPosition(), Vec3(1.5f, -2.25f, 0.5f));
    EXPECT_EQ(tf.localRotation(), 12.5f);
    EXPECT_EQ(tf.localScale(), Vec3(0.8f, 0.8f, 1));
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, ShakeReplaysUnderTheSameSeed) {
    auto sample = [this] {
        Random::Seed(42);
        Transform& tf = NewTransform();
        ShakePosition(tf, 1, 2).SetEase(Ease::Linear);
        std::vector<Vec3> path;
        for (int i = 0; i < 5; ++i) {
            tweens.Update(0.1f, 0.1f);
            path.push_back(tf.localPosition());
        }
        // The shake lasts one second and only half of it is sampled. Without the kill it would
        // still be running during the second call.
        tweens.KillAll();
        return path;
    };
    // Both calls seed alike and use a new transform in the same pose, so the paths must be equal
    // to the last bit.
    EXPECT_EQ(sample(), sample());
}

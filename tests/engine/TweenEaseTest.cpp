/*
 * Checks the easing curves as plain functions and their names as text. Evaluate is called directly
 * with a time and compared with the curve's end points, then with worked values in between. The
 * name test sends curve names through EaseName and back through ParseEase. No tween system or
 * frame is involved, so the tests share no state.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using namespace eng::tween;

TEST(TweenEase, EveryCurveStartsAtZeroAndLandsOnOne) {
    // The cast relies on the enum running from 0 to kEaseCount - 1 without gaps.
    for (int i = 0; i < kEaseCount; ++i) {
        Ease e = Ease(i);
        // The comparison is exact, with no tolerance, at both ends. Times outside 0 to 1 are
        // clamped, so -0.5 gives 0 and 1.5 gives 1, also for curves that overshoot in between.
        EXPECT_EQ(Evaluate(e, 0), 0) << EaseName(e);
        EXPECT_EQ(Evaluate(e, 1), 1) << EaseName(e);
        EXPECT_EQ(Evaluate(e, -0.5f), 0) << EaseName(e);
        EXPECT_EQ(Evaluate(e, 1.5f), 1) << EaseName(e);
    }
}

TEST(TweenEase, CurvesHaveTheirShape) {
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},   {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::OutCirc, 0.5f, 0.8660254f},  {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},    {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InOutElastic, 0.5f, 0.5f},
    };
    // The Out curves mirror the In curves: OutQuint at 0.5 is 1 - 0.5^5 = 0.96875, and InBounce is
    // 1 - 0.765625 = 0.234375.
    for (const Case& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
    // Back and Elastic overshoot the end before settling.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1.0f);
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1.0f);
}

TEST(TweenEase, NamesParseBackIgnoringCase) {
    for (int i = 0; i < kEaseCount; ++i) {
        Ease parsed = Ease::Linear;
        ASSERT_TRUE(ParseEase(EaseName(Ease(i)), parsed)) << EaseName(Ease(i));
        EXPECT_EQ(parsed, Ease(i));
    }
    Ease e = Ease::Linear;
    EXPECT_TRUE(ParseEase("inoutbounce", e));
    EXPECT_EQ(e, Ease::InOutBounce);
    // A refused name must leave the output as it was, so e gets a value that neither Linear nor
    // the default would match. "OutQuadratic" begins with the valid name "OutQuad", so matching a
    // prefix is not enough.
    e = Ease::InSine;
    EXPECT_FALSE(ParseEase("OutQuadratic", e));
    EXPECT_FALSE(ParseEase("", e));
    EXPECT_EQ(e, Ease::InSine);
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

/*
 * Checks the easing functions, which map progress t from 0 to 1 onto a curve. One test runs over
 * every listed ease and checks the end points and clamping, one compares single points with values
 * worked out by hand, and one checks the curves that leave the 0 to 1 range. No engine is needed,
 * as Evaluate depends only on its arguments.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/tween/Easing.h"

namespace {

using engine::Ease;
using engine::Easing;

// Kept by hand: an ease added to the enum is covered by the end-point test only once it is listed
// here.
constexpr Ease kAllEases[] = {
    Ease::Linear,    Ease::InQuad,     Ease::OutQuad,     Ease::InOutQuad,  Ease::InCubic,
    Ease::OutCubic,  Ease::InOutCubic, Ease::InQuart,     Ease::OutQuart,   Ease::InOutQuart,
    Ease::InSine,    Ease::OutSine,    Ease::InOutSine,   Ease::InExpo,     Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,     Ease::OutCirc,     Ease::InOutCirc,  Ease::InBack,
    Ease::OutBack,   Ease::InOutBack,  Ease::InElastic,   Ease::OutElastic, Ease::InOutElastic,
    Ease::InBounce,  Ease::OutBounce,  Ease::InOutBounce,
};

TEST(Easing, EveryEaseStartsAtZeroAndEndsAtOneExactlyAndClampsOutside) {
    for (Ease ease : kAllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        // Exact comparison on purpose, so a finished tween lands on its end value without rounding
        // error.
        EXPECT_EQ(Easing::Evaluate(ease, 0), 0.0);
        EXPECT_EQ(Easing::Evaluate(ease, 1), 1.0);
        EXPECT_EQ(Easing::Evaluate(ease, -0.5), 0.0);
        EXPECT_EQ(Easing::Evaluate(ease, 1.5), 1.0);
        // Close to the ends the curves run into their end values (no jump at t = 0 or 1).
        EXPECT_NEAR(Easing::Evaluate(ease, 1e-6), 0.0, 1e-2);
        // The tolerance allows for steep ends: InCirc is still about 0.0014 below 1 here, and
        // OutExpo about 0.001.
        EXPECT_NEAR(Easing::Evaluate(ease, 1 - 1e-6), 1.0, 1e-2);
    }
}

TEST(Easing, KnownValuesOfThePennerCurves) {
    struct Case {
        Ease ease;
        double t;
        double expected;
    };
    // Points chosen for easy arithmetic. InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, InExpo at 0.5
    // is 2^-5 = 0.03125, and InBounce at 0.5 is 1 - 0.765625, the mirror of OutBounce.
    const Case cases[] = {
        {Ease::Linear, 0.3, 0.3},
        {Ease::InQuad, 0.5, 0.25},
        {Ease::OutQuad, 0.5, 0.75},
        {Ease::InOutQuad, 0.25, 0.125},
        {Ease::InOutQuad, 0.75, 0.875},
        {Ease::InCubic, 0.5, 0.125},
        {Ease::OutCubic, 0.5, 0.875},
        {Ease::InOutCubic, 0.25, 0.0625},
        {Ease::InQuart, 0.5, 0.0625},
        {Ease::OutQuart, 0.5, 0.9375},
        {Ease::InSine, 0.5, 1 - std::cos(std::numbers::pi / 4)},
        {Ease::OutSine, 0.5, std::sin(std::numbers::pi / 4)},
        {Ease::InOutSine, 0.5, 0.5},
        {Ease::InExpo, 0.5, 0.03125},
        {Ease::OutExpo, 0.5, 0.96875},
        {Ease::InOutExpo, 0.5, 0.5},
        {Ease::InCirc, 0.6, 0.2},
        {Ease::OutCirc, 0.4, 0.8},
        {Ease::InOutCirc, 0.5, 0.5},
        {Ease::InBack, 0.5, 2.70158 * 0.125 - 1.70158 * 0.25},
        {Ease::InOutBack, 0.5, 0.5},
        {Ease::OutBounce, 0.5, 0.765625},
        {Ease::OutBounce, 1 / 2.75, 1.0},
        {Ease::InBounce, 0.5, 0.234375},
        {Ease::InOutBounce, 0.5, 0.5},
        {Ease::InOutElastic, 0.5, 0.5},
        {Ease::OutElastic, 0.15, 1 + std::pow(2, -1.5)},  // the first crest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-9);
    }
}

TEST(Easing, BackAndElasticOvershootWhereThePennerCurvesDo) {
    // 2.70158 * 0.027 - 1.70158 * 0.09 is about -0.08, so the curve first pulls back below its
    // start.
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.3), 0.0);
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7), 1.0);
    // An Out curve is its In curve turned around: Out(t) = 1 - In(1 - t), here with t = 0.7.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.7), 1 - Easing::Evaluate(Ease::InBack, 0.3),
                1e-12);
    // About 1.125 here, and by the same mirror rule InElastic at 0.8 is about -0.125.
    EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.2), 1.0);
    EXPECT_LT(Easing::Evaluate(Ease::InElastic, 0.8), 0.0);
}

}  // namespace

/*
 * Maps progress from 0 to 1 onto an eased value with one formula per curve and no state between
 * calls. Evaluate settles both ends first, then picks the formula. The power, Circ and Back in-out
 * forms come from InOut, and the bounce curves are all built from OutBounce.
 */
#include "engine/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double kPi = std::numbers::pi;
// Back overshoot (about 10 %) and its in-out variant.
constexpr double kBack = 1.70158;
// InOut halves the curve it mirrors and would halve the dip below 0 as well; the larger constant
// brings it back to about 10 %.
constexpr double kBackInOut = kBack * 1.525;
// Elastic periods 0.3 and, for in-out, 0.45, in the radians-per-step form.
constexpr double kElastic = 2 * kPi / 3;
constexpr double kElasticInOut = 2 * kPi / 4.5;

// Four arcs of one parabola, each shifted to its own centre and raised so that it meets its
// neighbour at 1. As n = d * d, the first arc reaches 1 at t = 1 / d; the second runs from there
// to 2 / d and bottoms out at 0.75 halfway.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// Mirrors an ease-in curve `in` into its in-out form.
template <class In>
double InOut(double t, In in) {
    // Both halves meet at 0.5 because in(1) is 1. For a square, t = 0.25 gives 0.25 / 2 = 0.125
    // and t = 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

double Power(double t, int n) {
    return std::pow(t, n);
}

}  // namespace

double Easing::Evaluate(Ease ease, double t) {
    // Some formulas miss their ends: InExpo would give 2^-10, about 0.001, at t = 0. Returning
    // here makes the ends exact and keeps the square roots of the Circ curves in range.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return InOut(t, [](double x) { return x * x; });
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - Power(1 - t, 3);
        case Ease::InOutCubic:
            return InOut(t, [](double x) { return x * x * x; });
        case Ease::InQuart:
            return Power(t, 4);
        case Ease::OutQuart:
            return 1 - Power(1 - t, 4);
        case Ease::InOutQuart:
            return InOut(t, [](double x) { return Power(x, 4); });
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InExpo:
            return std::pow(2, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return InOut(t, [](double x) { return 1 - std::sqrt(1 - x * x); });
        case Ease::InBack:
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const double u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack:
            return InOut(t, [](double x) { return x * x * ((kBackInOut + 1) * x - kBackInOut); });
        case Ease::InElastic:
            return -std::pow(2, 10 * t - 10) * std::sin((10 * t - 10.75) * kElastic);
        case Ease::OutElastic:
            return std::pow(2, -10 * t) * std::sin((10 * t - 0.75) * kElastic) + 1;
        case Ease::InOutElastic:
            return t < 0.5
                       ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * kElasticInOut)) /
                             2
                       : std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * kElasticInOut) /
                                 2 +
                             1;
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that is no enumerator; it eases linearly.
    return t;
}

}  // namespace engine

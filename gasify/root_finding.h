#pragma once

// The root of an increasing function of one variable inside a bracket. Brent's method (inverse
// quadratic interpolation, secant and bisection steps) keeps the root bracketed at every step, so
// it cannot miss it; ends where the function is infinite (a logarithm of an amount that vanishes
// there) are first narrowed by bisection.

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace tervalo::gasify_detail {

// Stops when |f| <= residualTolerance or the bracket is narrower than widthTolerance (plus a few
// ulps of the root). fLo <= 0 <= fHi must hold; either may be infinite.
template <typename Function>
double IncreasingRoot(Function f, double lo, double hi, double fLo, double fHi,
                      double residualTolerance, double widthTolerance) {
    constexpr double epsilon = std::numeric_limits<double>::epsilon();
    double a = lo, b = hi, fa = fLo, fb = fHi;
    if (fa >= 0)
        return a;
    if (fb <= 0)
        return b;
    while (!std::isfinite(fa) || !std::isfinite(fb)) {
        const double m = a + (b - a) / 2;
        if (m <= a || m >= b || b - a <= widthTolerance)
            return std::fabs(fa) < std::fabs(fb) ? a : b;
        const double fm = f(m);
        if (std::fabs(fm) <= residualTolerance)
            return m;
        (fm < 0 ? a : b) = m;
        (fm < 0 ? fa : fb) = fm;
    }

    double c = a, fc = fa;
    double step = b - a, previousStep = step;
    for (int round = 0; round < 200; ++round) {
        if ((fb > 0) == (fc > 0)) {
            c = a;
            fc = fa;
            step = previousStep = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tolerance = 2 * epsilon * std::fabs(b) + 0.5 * widthTolerance;
        const double half = 0.5 * (c - b);
        if (std::fabs(fb) <= residualTolerance || std::fabs(half) <= tolerance)
            return b;
        if (std::fabs(previousStep) < tolerance || std::fabs(fa) <= std::fabs(fb)) {
            step = previousStep = half;
        } else {
            double p, q;
            const double s = fb / fa;
            if (a == c) {
                p = 2 * half * s;
                q = 1 - s;
            } else {
                const double qa = fa / fc, r = fb / fc;
                p = s * (2 * half * qa * (qa - r) - (b - a) * (r - 1));
                q = (qa - 1) * (r - 1) * (s - 1);
            }
            if (p > 0)
                q = -q;
            else
                p = -p;
            if (2 * p <
                std::min(3 * half * q - std::fabs(tolerance * q), std::fabs(previousStep * q))) {
                previousStep = step;
                step = p / q;
            } else {
                step = previousStep = half;
            }
        }
        a = b;
        fa = fb;
        b += std::fabs(step) > tolerance ? step : (half > 0 ? tolerance : -tolerance);
        fb = f(b);
    }
    return b;
}

// The lowest root of f in [lo, hi] where f crosses from below 0 to 0 or above, f need not be
// monotone: the range is scanned in `intervals` equal steps for the first sign change, which
// IncreasingRoot then narrows. Empty when f(lo) > 0 or no step changes sign.
template <typename Function>
std::optional<double> FirstRootByScan(Function f, double lo, double hi, int intervals,
                                      double residualTolerance, double widthTolerance) {
    const double step = (hi - lo) / intervals;
    double a = lo, fa = f(a);
    if (fa == 0)
        return a;
    if (fa > 0)
        return std::nullopt;
    for (int i = 1; i <= intervals; ++i) {
        const double b = i == intervals ? hi : lo + i * step;
        const double fb = f(b);
        if (fb >= 0)
            return IncreasingRoot(f, a, b, fa, fb, residualTolerance, widthTolerance);
        a = b;
        fa = fb;
    }
    return std::nullopt;
}

} // namespace tervalo::gasify_detail

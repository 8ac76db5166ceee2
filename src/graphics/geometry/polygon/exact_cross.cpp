#include "graphics/geometry/polygon/exact_cross.h"

#include <array>
#include <cstddef>

namespace dz::polygon {
namespace {

/// A number as the exact sum of a rounded part and the rounding error.
struct Split {
    double rounded, error;
};

Split twoDifference(double a, double b) {
    const double x = a - b;
    const double bVirtual = a - x, aVirtual = x + bVirtual;
    return {x, (a - aVirtual) + (bVirtual - b)};
}

Split twoSum(double a, double b) {
    const double x = a + b;
    const double bVirtual = x - a, aVirtual = x - bVirtual;
    return {x, (a - aVirtual) + (b - bVirtual)};
}

Split twoProduct(double a, double b) {
    const double x = a * b;
    return {x, std::fma(a, b, -x)};
}

/// The sign of the exact product, from the four differences split into their parts, every partial product split too,
/// and all of them summed without loss into an expansion whose largest part carries the sign.
double exactSign(Split ux, Split uy, Split wx, Split wy) {
    std::array<double, 32> expansion{};
    std::size_t length = 0;
    const auto add = [&](double term) {
        // Each part of the expansion in turn takes the term's rounding error; what is left grows into the next.
        double carry = term;
        for (std::size_t i = 0; i < length; ++i) {
            const Split sum = twoSum(carry, expansion[i]);
            expansion[i] = sum.error;
            carry = sum.rounded;
        }
        expansion[length++] = carry;
    };
    const auto addProduct = [&](double p, double q, double sign) {
        const Split product = twoProduct(p, q);
        add(sign * product.error);
        add(sign * product.rounded);
    };
    for (const double p : {ux.error, ux.rounded}) {
        for (const double q : {wy.error, wy.rounded}) addProduct(p, q, 1);
    }
    for (const double p : {uy.error, uy.rounded}) {
        for (const double q : {wx.error, wx.rounded}) addProduct(p, q, -1);
    }
    for (std::size_t i = length; i > 0; --i) {
        if (expansion[i - 1] != 0) return expansion[i - 1] > 0 ? 1 : -1;
    }
    return 0;
}

}  // namespace

double detail::exactCrossNearZero(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // Where the differences and their products come out exact, as for points on a grid, so does the sign of the
    // product: it is mostly 0 here, for a point on a line.
    const Split ux = twoDifference(b.x, a.x), uy = twoDifference(b.y, a.y);
    const Split wx = twoDifference(d.x, c.x), wy = twoDifference(d.y, c.y);
    if (ux.error == 0 && uy.error == 0 && wx.error == 0 && wy.error == 0) {
        const Split left = twoProduct(ux.rounded, wy.rounded), right = twoProduct(uy.rounded, wx.rounded);
        if (left.error == 0 && right.error == 0) return left.rounded - right.rounded;
    }
    return exactSign(ux, uy, wx, wy);
}

}  // namespace dz::polygon

/*
 * Builds the table of stickers that stretch along one axis, with their limits and the edges that
 * keep their size. Fixed rows come first, then numbered and coloured ones. The pass that applies
 * the reach has to come last, so that it covers them all.
 */
#include "bricks/tables/special_scalable_pasters.h"

#include <fmt/format.h>

#include "bricks/tables/stripe_colors.h"

namespace dz {
namespace {

// Lower limit of every row but "pasters-line-deco-13", which has 0.
constexpr double SHRINK = 0.3;

ScalablePasterInfo across(double grow) {
    return {.x = true, .range = {SHRINK, grow}};
}

ScalablePasterInfo acrossWithEnds(ScaleRange range, double left, double right) {
    return {.x = true, .range = range, .offset = SliceOffsets{.left = left, .right = right}};
}

ScalablePasterInfo down(double grow) {
    return {.y = true, .range = {SHRINK, grow}};
}

}  // namespace

ScalablePasters specialScalablePasters(std::optional<double> reach) {
    ScalablePasters table = {
        {"pasters-line-deco-1", across(1.6)},
        {"pasters-line-deco-2", across(2.5)},
        {"pasters-line-deco-3", acrossWithEnds({SHRINK, 2.1}, 64, 64)},
        {"pasters-line-deco-4", acrossWithEnds({SHRINK, 5.2}, 64, 64)},
        {"pasters-line-deco-5", across(3.5)},
        {"pasters-line-deco-6", across(1.6)},
        {"pasters-line-deco-7", across(2.75)},
        {"pasters-line-deco-8", across(4.3)},
        {"pasters-line-deco-9", across(4.4)},
        {"pasters-line-deco-10", across(2.75)},
        {"pasters-line-deco-12", acrossWithEnds({SHRINK, 0.9}, 660, 200)},
        {"pasters-line-deco-13", acrossWithEnds({0, 1.5}, 504, 382)},
        {"pasters-line-deco-14", across(1.5)},
        {"pasters-line-deco-15", down(0.65)},
        {"pasters-line-deco-16", down(0.65)},
        {"pasters-line-deco-17", across(1.5)},
        {"pasters-new-fire-7", across(1.2)},
        {"pasters-new-taxi-2", across(2.65)},
        {"pasters-new-taxi-3", across(0.8)},
        {"pasters-new-stick-1", across(1.4)},
    };
    // Number 6 is left out because it comes in colours and gets its rows in the next loop.
    for (const int id : {1, 2, 3, 4, 5, 7, 8, 9, 10}) table[fmt::format("pasters-line-color-{}", id)] = across(1.5);
    for (const std::string_view color : STRIPE_COLORS) {
        table[fmt::format("pasters-line_deco-{}-2", color)] = across(1.6);
        table[fmt::format("pasters-line_color-{}-6", color)] = across(1.5);
        table[fmt::format("pasters-racecar_deco-{}-25", color)] = acrossWithEnds({SHRINK, 1.45}, 16, 220);
        table[fmt::format("pasters-racecar_deco-{}-26", color)] = across(1.5);
    }
    for (auto& [name, info] : table) {
        // The limit counts from the first scale, so the full length is 1 + up. With 1.5 and a
        // reach of 2 it becomes (1 + 1.5) * 2 - 1 = 4, which is five times the first length
        // instead of 2.5. The lower limit and the upright stickers stay as they are.
        if (reach && info.x) info.range.up = (1 + info.range.up) * *reach - 1;
    }
    return table;
}

}  // namespace dz

#include "engine/core/random.h"
#include "fastest.h"
#include "graphics/geometry/polygon/boolean_ops.h"

#include <benchmark/benchmark.h>
#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>

namespace dz {
namespace {

// Two star-shaped polygons of N vertices at random angles, their radii a wave with noise on the scale of a side, so
// that their boundaries cross only some ten times (6 at 100 vertices, 16 at 3,000) and the work is the sweep's own;
// they overlap by half.
// The points lie on an integer grid so that the clipping library takes the very same ones.
constexpr double RADIUS = 1 << 24;
constexpr double WAVE = 0.2;
constexpr int WAVES = 7;
constexpr double NOISE = 2;
constexpr double OVERLAP = 0.5;

polygon::Ring star(Random& random, int vertices, Vec2 centre, double phase) {
    std::vector<double> angles(vertices);
    for (double& angle : angles) angle = random.between(0, 2 * PI);
    std::ranges::sort(angles);
    const double side = 2 * PI * RADIUS / vertices;
    polygon::Ring ring;
    for (const double angle : angles) {
        const double radius =
            RADIUS * (1 + WAVE * std::sin(WAVES * angle + phase)) + NOISE * side * random.between(-1, 1);
        ring.push_back(
            {std::round(centre.x + radius * std::cos(angle)), std::round(centre.y + radius * std::sin(angle))});
    }
    ring.push_back(ring.front());
    return ring;
}

struct Pair {
    polygon::Ring subject, clipping;

    explicit Pair(int vertices) {
        Random random(static_cast<std::uint64_t>(vertices));
        subject = star(random, vertices, {}, 0);
        clipping = star(random, vertices, {RADIUS * OVERLAP, RADIUS * OVERLAP / 2}, 1);
    }
};

ClipperLib::Path path(const polygon::Ring& ring) {
    ClipperLib::Path points;
    for (const Vec2 point : ring) points.emplace_back(std::llround(point.x), std::llround(point.y));
    return points;
}

void polygon_union(benchmark::State& state) {
    const Pair pair(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(polygon::union_(pair.subject, pair.clipping));
    state.SetComplexityN(state.range(0));
}

void polygon_union_library(benchmark::State& state) {
    const Pair pair(static_cast<int>(state.range(0)));
    const ClipperLib::Path subject = path(pair.subject), clipping = path(pair.clipping);
    for (auto _ : state) {
        ClipperLib::Clipper clipper;
        clipper.AddPath(subject, ClipperLib::ptSubject, true);
        clipper.AddPath(clipping, ClipperLib::ptClip, true);
        ClipperLib::Paths result;
        clipper.Execute(ClipperLib::ctUnion, result, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
        benchmark::DoNotOptimize(result);
    }
    state.SetComplexityN(state.range(0));
}

void sizes(benchmark::internal::Benchmark* cases) {
    cases->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oNLogN);
    cases->ComputeStatistics("min", fastest);
}
BENCHMARK(polygon_union)->Apply(sizes);
BENCHMARK(polygon_union_library)->Apply(sizes);

}  // namespace
}  // namespace dz

#include <benchmark/benchmark.h>

#include "devtools/sand_simulation/cellular_automaton.h"
#include "devtools/sand_simulation/cellular_config.h"
#include "engine/display/outline_shapes.h"
#include "engine/engine.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "fastest.h"

namespace dz {
namespace {

// The falling sand over 2048 x 1536 content units: 256 x 192 cells, each with its own circle where it holds a grain.
constexpr double WIDTH = 2048;
constexpr double HEIGHT = 1536;
constexpr int FRAMES_TO_SETTLE = 400;

/// Sand in every cell above a stone floor, left until no chunk steps any more.
void fillAndSettle(CellularAutomaton& automaton) {
    CellularMatrix& matrix = *automaton.matrix;
    for (int y = 1; y <= matrix.outerArraySize; ++y) {
        const ElementType type = y == matrix.outerArraySize ? ElementType::Stone : ElementType::Sand;
        for (int x = 1; x <= matrix.innerArraySize; ++x) matrix.spawnElementByMatrix(x, y, type);
    }
    for (int frame = 0; frame < FRAMES_TO_SETTLE; ++frame) automaton.stepFrame();
}

/// A frame of a full pile at rest: each grain costs its parity and chunk tests.
void sand_settled(benchmark::State& state) {
    const ScratchFolder folder;
    Engine running(EngineOptions::repeatable({}, folder.path()));
    auto& automaton = stage().add<CellularAutomaton>(WIDTH, HEIGHT);
    fillAndSettle(automaton);
    for (auto _ : state) automaton.stepFrame();
}
BENCHMARK(sand_settled)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

/// What a cell of the floors below costs: a flag to turn over and a chunk to ask.
struct BareCell {
    bool stepped = false;
    bool isAwake = false;
};

/// The least a frame over every cell can do: turn each one's parity over and test its chunk.
int bareCellPass(std::vector<BareCell>& cells, bool parity) {
    int awake = 0;
    for (BareCell& cell : cells) {
        if (cell.stepped == parity) continue;
        cell.stepped = parity;
        awake += cell.isAwake;
    }
    return awake;
}

void sand_settled_floor(benchmark::State& state) {
    std::vector<BareCell> cells(static_cast<size_t>(WIDTH / 8 * HEIGHT / 8));
    bool parity = false;
    for (auto _ : state) {
        parity = !parity;
        benchmark::DoNotOptimize(bareCellPass(cells, parity));
    }
}
BENCHMARK(sand_settled_floor)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

/// Frames in which N grains fall through empty space, renewed before they reach the bottom.
constexpr int FRAMES_PER_DROP = 20;
/// Where the grains start: in 20 frames they fall some 60 rows, and the matrix has 192.
constexpr int FALL_ROWS = 128;

void spawnFalling(CellularMatrix& matrix, int count) {
    Random& random = engine().random();
    for (int i = 0; i < count;) {
        const int x = random.integer(1, matrix.innerArraySize);
        const int y = random.integer(1, FALL_ROWS);
        if (matrix.spawnElementByMatrix(x, y, ElementType::Sand)) ++i;
    }
}

void sand_falling(benchmark::State& state) {
    const ScratchFolder folder;
    Engine running(EngineOptions::repeatable({}, folder.path()));
    auto& automaton = stage().add<CellularAutomaton>(WIDTH, HEIGHT);
    const int count = static_cast<int>(state.range(0));
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % FRAMES_PER_DROP == 0) {
            state.PauseTiming();
            automaton.matrix->clearAll();
            spawnFalling(*automaton.matrix, count);
            running.finalizeRemoved();
            state.ResumeTiming();
        }
        automaton.stepFrame();
    }
    state.counters["grains"] = count;
}
/// The grain counts of `sand_falling` and its floor: one bench beside the other, count for count.
void grainCounts(benchmark::internal::Benchmark* cases) {
    cases->Arg(1250)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);
    cases->ComputeStatistics("min", fastest);
}
BENCHMARK(sand_falling)->Apply(grainCounts);

/// The same number of falling circles moved by a bare loop, beside the bare pass over every cell.
void sand_falling_floor(benchmark::State& state) {
    const ScratchFolder folder;
    Engine running(EngineOptions::repeatable({}, folder.path()));
    std::vector<BareCell> cells(static_cast<size_t>(WIDTH / 8 * HEIGHT / 8));
    std::vector<std::pair<CircleShape*, Vec2>> grains;  // and their velocities, cells a second
    Random& random = engine().random();
    for (int i = 0; i < state.range(0); ++i) {
        auto& circle = stage().add<CircleShape>(8);
        grains.emplace_back(&circle, Vec2{1, 124});
        circle.setPosition({random.integer(1, 256) * 8.0, random.integer(1, FALL_ROWS) * 8.0});
    }
    bool parity = false;
    int frame = 0;
    for (auto _ : state) {
        parity = !parity;
        benchmark::DoNotOptimize(bareCellPass(cells, parity));
        const bool restart = ++frame % FRAMES_PER_DROP == 0;
        for (auto& [circle, velocity] : grains) {
            velocity += {0, 5};
            velocity.x *= 0.9;
            const double cells = std::floor(velocity.y / 60);
            circle->setPosition(restart ? Vec2{circle->x(), 8} : circle->position() + Vec2{0, cells * 8});
            if (restart) velocity = {1, 124};
        }
    }
}
BENCHMARK(sand_falling_floor)->Apply(grainCounts);

// Drawing a settled pile into the default 1024 x 768 screen.

void sand_draw(benchmark::State& state) {
    const ScratchFolder folder;
    Engine running(EngineOptions::repeatable({}, folder.path()));
    auto& automaton = stage().add<CellularAutomaton>(WIDTH, HEIGHT);
    fillAndSettle(automaton);
    renderer().drawFrame();
    for (auto _ : state) {
        automaton.stepFrame();
        renderer().drawFrame();
    }
}
BENCHMARK(sand_draw)->Unit(benchmark::kMicrosecond)->UseRealTime()->ComputeStatistics("min", fastest);

/// The same circles drawn by one object in a loop: one outline, worked out once, painted at every grain.
class BareCircles final : public DisplayObject {
public:
    static constexpr double RADIUS = 8;

    void add(Vec2 center, Color color) { circles_.push_back({center, color}); }

    std::optional<Rect> localBounds() const override { return Rect::at({0, 0}, {WIDTH, HEIGHT}); }
    void draw(Painter& painter, const Placement& placement) const override {
        if (outline_.empty()) makeOutline(placement.scale());
        const Rect box = Rect::around({}, {2 * RADIUS, 2 * RADIUS});
        Paint paint;
        for (const auto& [center, color] : circles_) {
            paint.color = color;
            const Placement at{placement.toPixels * Transform::from(center, 0, {1, 1}), placement.alpha};
            painter.drawOutlined({.positions = outline_, .indices = fan_, .bounds = box}, paint, at);
        }
    }

private:
    /// As a circle of the display tree makes its own.
    void makeOutline(double pixelsPerUnit) const {
        const int segments = static_cast<int>(std::fmin(2 + 1.75 * std::sqrt(RADIUS * pixelsPerUnit), 48));
        for (int i = 0; i < 4 * (segments + 1); ++i) {
            const double angle = PI / 2 * (i / (segments + 1)) + PI / 2 * (i % (segments + 1)) / segments;
            outline_.push_back(Vec2{std::cos(angle), std::sin(angle)} * RADIUS);
        }
        for (int i = 2; i < std::ssize(outline_); ++i) fan_.insert(fan_.end(), {0, i - 1, i});
    }

    std::vector<std::pair<Vec2, Color>> circles_;
    mutable std::vector<Vec2> outline_;
    mutable std::vector<int> fan_;
};

void sand_draw_floor(benchmark::State& state) {
    const ScratchFolder folder;
    Engine running(EngineOptions::repeatable({}, folder.path()));
    auto& automaton = stage().add<CellularAutomaton>(WIDTH, HEIGHT);
    fillAndSettle(automaton);
    auto& bare = stage().add<BareCircles>();
    for (DisplayObject& child : automaton.circlesGroup->children()) {
        if (const auto* circle = dynamic_cast<const CircleShape*>(&child))
            bare.add(circle->position(), circle->fillColor());
    }
    automaton.removeSelf();
    running.finalizeRemoved();
    renderer().drawFrame();
    for (auto _ : state) renderer().drawFrame();
}
BENCHMARK(sand_draw_floor)->Unit(benchmark::kMicrosecond)->UseRealTime()->ComputeStatistics("min", fastest);

}  // namespace
}  // namespace dz

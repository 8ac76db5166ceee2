// The rendering and engine experiments of the physics page.

#include <fmt/format.h>

#include <bit>
#include <cmath>

#include "config/layout.h"
#include "devtools/physics/test_godot_box2d.h"
#include "devtools/test_video.h"
#include "engine/display/mesh.h"
#include "engine/display/outline_shapes.h"
#include "engine/display/rect_shape.h"
#include "engine/display/text.h"
#include "engine/engine.h"
#include "engine/render/memory_bitmap.h"
#include "engine/render/renderer.h"
#include "engine/render/stream_texture.h"
#include "foundation/debug/overlays.h"
#include "foundation/storage/zip_util.h"
#include "graphics/android_ext/display_android_ext.h"
#include "graphics/movie_rect.h"
#include "ui/animation/pulses.h"
#include "ui/components/component.h"
#include "ui/controls/draggable.h"

namespace dz {
namespace {

constexpr Color BACKGROUND = Color::rgb(0x4d4d4d);

// Touches in a snapshot.
constexpr double SNAPSHOT_MESH_ROTATION = 20;

// The bitmap.
constexpr int BRUSH_REACH = 100;  // pixels either side of the finger
constexpr Pixel BRUSH_PIXEL{255, 0, 0, 255};

// A listener whose object goes.
constexpr Vec2 LIFE_CYCLE_SIZE{199, 199};
constexpr Millis LIFE_CYCLE_TIME = 3000ms;

// The gradient.
constexpr Vec2 GRADIENT_GROUND{512, 128};
constexpr Vec2 GRADIENT_SIZE{64, 32};
constexpr Millis GRADIENT_SAVE_DELAY = 100ms;

// The grid.
constexpr Vec2 GRID_FRAME{400, 600};
// Times `CONTENT_PER_UNIT` this sets the points 17.072 content units apart.
constexpr double GRID_SPACING = 0.1067;         // physics units between points
// Close to the inverse of `GRID_SPACING` (9.3704 * 0.1067 is about 0.9998), so the two have to
// change together or touches light the wrong points.
constexpr double GRID_CELLS_PER_UNIT = 9.3704;  // for the look-up
// The inverse of `CONTENT_PER_UNIT`: 1 / 160 = 0.00625.
constexpr double UNITS_PER_CONTENT = 0.00625;   // physics units to a content unit
constexpr double CONTENT_PER_UNIT = 160;
constexpr double GRID_POINT_RADIUS = 3;
constexpr Millis GRID_LIGHT_TIME = 1000ms;

// The frame-rate comparison.
constexpr int BATCH_SINGLES = 20000;
// Each pair is two squares, so both arrangements hold 20000 and their frame rates can be compared.
constexpr int BATCH_PAIRS = 10000;
constexpr double BATCH_SMALL = 30;
constexpr double BATCH_LARGE = 64;
constexpr Millis BATCH_BLINK = 5000ms;
constexpr double BATCH_FONT_SIZE = 160;
constexpr double BATCH_TEXT_RAISE = 300;  // above the bottom
constexpr Color INK = Color::rgb(0x23252b);

// The video.
constexpr Vec2 MOVIE_SIZE{1200, 900};
constexpr int MOVIE_CHANNEL = 3;
constexpr Millis MOVIE_RESET_TIME = 3000ms;

}  // namespace

void TestGodotBox2d::testSnapshotTouchEvent() {
    const Layout& screen = layout();
    Snapshot& snapshot = displayAndroidExt().newSnapshot(*layer, {screen.RW, screen.RH});
    snapshot.setPosition(screen.center());
    snapshot.setName("dev_snapshot");
    // The indices count from zero, three to a triangle. Neighbouring triangles share two vertices,
    // which makes five vertices enough for three triangles.
    auto& mesh = snapshot.group().add<Mesh>(MeshData{.vertices = {{0, 0}, {0, 100}, {50, 0}, {100, 100}, {100, 0}},
                                                     .indices = {0, 1, 2, 1, 2, 3, 2, 3, 4}});
    mesh.setFillColor({1, 0, 0, 1});
    mesh.setRotation(SNAPSHOT_MESH_ROTATION);
    mesh.setName("dev_snapshot_mesh");
    snapshot.canvas().invalidateCache();
    component::add<Draggable>(mesh);
    // The snapshot's children are off the stage, so it hands them its touches itself: the first child under the point
    // that listens for touches, in the group's order, gets the event. The event keeps its stage points, so that a
    // drag's later steps, which go straight to the child that holds the touch, line up with its first.
    snapshot.onTouch([&snapshot](const TouchEvent& event) {
        // Used for the hit test only; the event itself is passed on unchanged.
        const Vec2 local = snapshot.contentToLocal(event.position);
        for (DisplayObject& child : snapshot.group().children()) {
            // The bounds are taken through the child's own transform, so they are in the group's
            // space and allow for the mesh's rotation. It is a box that is tested, so a point
            // beside the slanted edge of a triangle can still count as a hit.
            const auto bounds = child.boundsThrough(child.transform());
            if (!child.isTouchable() || !bounds || !bounds->contains(local)) continue;
            // A child that declines the touch does not end the search; the next one under the
            // point is asked.
            if (child.dispatchTouch(event)) return true;
        }
        return false;
    });
    // A drag changes the mesh inside the snapshot, so the canvas is drawn afresh every frame to
    // show it. The listener is bound to the snapshot, whose reference it holds.
    engine().onFrame(snapshot, [&snapshot] { snapshot.canvas().invalidateCache(); });
}

void TestGodotBox2d::testPlugin() {
    // In binary 11110000 and 00111100. The line therefore reads band 48, bor 252, bxor 204, lshift
    // 3840, rshift 15, popcount 4; the left shift passes 255 because the values are unsigned ints,
    // not bytes.
    constexpr unsigned a = 0xF0, b = 0x3C;
    const std::string bits = fmt::format("bit: band {}, bor {}, bxor {}, lshift {}, rshift {}, popcount {}", a & b,
                                         a | b, a ^ b, a << 4, a >> 4, std::popcount(a));
    const std::string zip = "zip: compress, uncompress";
    log(bits);
    log(zip);
    logOnScreen(bits + "; " + zip);
}

void TestGodotBox2d::testBitmapPlugin() {
    const Layout& screen = layout();
    // Kept in a member because the picture's texture and the touch listener go on using it after
    // this method returns. The screen size is rounded to whole pixels.
    memoryBitmap_ = std::make_unique<MemoryBitmap>(
        PixelSize{static_cast<int>(std::lround(screen.RW)), static_cast<int>(std::lround(screen.RH))});
    const PixelSize size = memoryBitmap_->size();
    // Sized from the bitmap rather than the screen, so that one pixel covers one content unit. The
    // factor 1.0 turns the ints into doubles, which the braces of `Vec2` would otherwise refuse as
    // narrowing.
    auto& picture =
        layer->add<RectShape>(TextureRef(memoryBitmap_->texture()), Vec2{1.0 * size.width, 1.0 * size.height});
    picture.setPosition(screen.center());
    picture.setName("dev_bitmap");
    picture.onTouch([this](const TouchEvent& event) {
        // Phases other than a move are consumed without painting, so a tap with no movement leaves
        // no mark.
        if (event.phase != TouchPhase::Moved || !memoryBitmap_) return true;
        // Content units are taken for pixels as they are.
        const int x = static_cast<int>(std::floor(event.position.x));
        const int y = static_cast<int>(std::floor(event.position.y));
        // A finger at (300.7, 450.2) gives pixel (300, 450) and a fill from (200, 350) to (400,
        // 550).
        memoryBitmap_->fill(x - BRUSH_REACH, y - BRUSH_REACH, x + BRUSH_REACH, y + BRUSH_REACH, BRUSH_PIXEL);
        // The fill changes pixels in memory; this call has the texture follow them.
        memoryBitmap_->invalidate();
        return true;
    });
}

void TestGodotBox2d::testRuntimeEventLifeCycle() {
    const Layout& screen = layout();
    auto& square = layer->add<RectShape>(LIFE_CYCLE_SIZE, Color{1, 1, 1, 1});
    square.setPosition(screen.center());
    square.setName("dev_life_cycle");
    // The frame listener belongs to the square and ends with it, though nobody takes it away.
    engine().onFrame(square, [this] { log("frame", engine().now().count()); });
    // Connected before the timer is set, so the removal it brings about is logged.
    square.finalizeSignal().connect(*this, [this] { log("finalized"); });
    // Holds a handle and not the reference, since the square may have gone by some other way
    // before the time is up.
    timerMgr.setTimeout(LIFE_CYCLE_TIME, [square = square.handle()] {
        if (square) square->removeSelf();
    });
    log("square", square.name(), square.x(), square.y());
}

void TestGodotBox2d::testGradiant() {
    const Layout& screen = layout();
    auto& ground = layer->add<RectShape>(GRADIENT_GROUND, Color{1, 0, 0, 1});
    ground.setPosition(screen.center());
    auto& fade = layer->add<RectShape>(GRADIENT_SIZE);
    // White throughout, with only the opacity rising from 0 at the top to 1 at the bottom. Over
    // the red ground this shows as red turning into white.
    fade.setFill(Gradient{.from = {1, 1, 1, 0}, .to = {1, 1, 1, 1}, .direction = Gradient::Direction::Down});
    fade.setPosition(screen.center());
    fade.setName("dev_gradient");
    // The square is looked up again through its handle after the delay, and nothing is saved if it
    // has gone meanwhile.
    timerMgr.setTimeout(GRADIENT_SAVE_DELAY, [this, fade = fade.handle()] {
        if (!fade) return;
        const auto file = engine().directories().of(Directory::Documents) / GRADIENT_FILE;
        // A failed save is only logged; the page carries on.
        if (!renderer().save(*fade, file)) log("not saved", GRADIENT_FILE);
    });
}

// Gives the numbers of the sixteen points around a touch, four rows of four. Points count from 1,
// row by row, in the order in which `testGrids` fills `gridPoints_`. Numbers can fall outside the
// grid, and the caller has to check them.
std::vector<int> TestGodotBox2d::gridNumbersAt(Vec2 touch) {
    const auto cell = [](double content) {
        // Content 100 gives 9.3704 * 0.00625 * 100 = 5.86, so cell 5. Rounding down and not
        // towards zero matters left of the origin: -10 gives -0.59 and cell -1, where a plain cast
        // would give 0.
        return static_cast<int>(std::floor(GRID_CELLS_PER_UNIT * UNITS_PER_CONTENT * content));
    };
    const int column = cell(touch.x), row = cell(touch.y);
    std::vector<int> numbers;
    // From -1 to 2 because the cell is rounded down, which leaves two points on either side of the
    // touch. For x = 100 these are columns 4 to 7, at about 68, 85, 102 and 120.
    for (int dr = -1; dr <= 2; ++dr) {
        // A column past either end carries on in the neighbouring row, as the numbering gives.
        for (int dc = -1; dc <= 2; ++dc) numbers.push_back((GRID_COLUMNS + 1) * (row + dr) + (column + dc) + 1);
    }
    return numbers;
}

void TestGodotBox2d::testGrids() {
    const Layout& screen = layout();
    DisplayObject& background = addBackground();
    auto& frame = layer->add<RectShape>(GRID_FRAME, Color{1, 1, 1, 0.2});
    frame.setPosition(screen.center());
    auto& points = layer->add<Group>();
    points.setName("dev_grid");
    // Drops the handles of an earlier grid; left in, they would shift the numbering of the new
    // points.
    gridPoints_.clear();
    // Both ends are included, which gives one more row and column than the constants say.
    // `gridNumbersAt` counts on this with its `GRID_COLUMNS + 1`, and on rows being the outer
    // loop.
    for (int row = 0; row <= GRID_ROWS; ++row) {
        for (int column = 0; column <= GRID_COLUMNS; ++column) {
            auto& point = points.add<CircleShape>(GRID_POINT_RADIUS);
            point.setFillColor(GRID_POINT_COLOR);
            // The points start from the origin of the layer and not from the frame's corner, as
            // the look-up applies no offset.
            point.setPosition(Vec2(column, row) * (GRID_SPACING * CONTENT_PER_UNIT));
            gridPoints_.emplace_back(point);
        }
    }
    background.onTouch([this](const TouchEvent& event) {
        for (const int number : gridNumbersAt(event.position)) {
            log(number, UNITS_PER_CONTENT * event.position.x, UNITS_PER_CONTENT * event.position.y);
            // Near the rim some numbers have no point. They are still logged, but must not reach
            // the vector.
            if (number < 1 || number > static_cast<int>(gridPoints_.size())) continue;
            // Numbers start at 1, the vector at 0.
            CircleShape* point = gridPoints_[number - 1].get();
            if (!point) continue;
            point->setFillColor({1, 0, 0, 1});
            // Every touch event sets its own timers, and an earlier one is not cancelled. A point
            // lit at 0 ms and again at 600 ms turns back at 1000 ms.
            timerMgr.setTimeout(GRID_LIGHT_TIME, [point = point->handle()] {
                // The handle is to a plain `DisplayObject`, which has to be cast back to set the
                // fill. The cast holds because the vector's points are all circles.
                if (point) static_cast<Shape&>(*point).setFillColor(GRID_POINT_COLOR);
            });
        }
        return true;
    });
}

void TestGodotBox2d::testBatch() {
    const Layout& screen = layout();
    isBatched_ = false;
    // The text stands on the stage itself, over the page; the page takes it away when it goes.
    auto& text = engine().stage().add<Text>(
        TextOptions{.text = fmt::format("{}", FRAMES_PER_SECOND), .fontSize = BATCH_FONT_SIZE});
    text.setFillColor(INK);
    text.setPosition({screen.CX, screen.H - BATCH_TEXT_RAISE});
    text.setName("dev_batch_text");
    // Set before `rebuildBatch`, which brings the text to the front through this handle.
    batchText_ = text;
    rebuildBatch();
    // The text lives on the stage and can go separately from the layer the counter is tied to,
    // hence the check.
    countFrameRate(*layer, [this](long fps) {
        if (batchText_) batchText_->setText(fmt::format("{} fps: {}", isBatched_ ? "batched" : "individual", fps));
    });
    text.onTap([this](const TapEvent&) {
        rebuildBatch();
        return true;
    });
}

// Throws the present squares away and builds the other arrangement. `testBatch` clears the flag
// first, so the page opens with the single squares, and the flag is turned over at the end of
// every call.
void TestGodotBox2d::rebuildBatch() {
    const Layout& screen = layout();
    // Removing the group takes its squares along, so the two arrangements are not on the page
    // together.
    if (batch_) batch_->removeSelf();
    batch_ = layer->add<Group>();
    batch_->setName("dev_batch");
    Random& random = engine().random();
    const auto somewhere = [&] {
        // Whole positions from 1 up to the screen's size. The squares are centred there, so some
        // reach past the edge.
        return Vec2{1.0 * random.integer(1, static_cast<int>(screen.W)),
                    1.0 * random.integer(1, static_cast<int>(screen.H))};
    };
    if (!isBatched_) {
        for (int i = 0; i < BATCH_SINGLES; ++i) {
            // Every square gets a random colour of its own, whereas the pairs below are given none
            // and differ in size, small and large by turns.
            auto& square = batch_->add<RectShape>(Vec2{BATCH_SMALL, BATCH_SMALL},
                                                  Color{random.unit(), random.unit(), random.unit(), 1});
            square.setPosition(somewhere());
        }
    } else {
        for (int i = 0; i < BATCH_PAIRS; ++i) {
            batch_->add<RectShape>(Vec2{BATCH_SMALL, BATCH_SMALL}).setPosition(somewhere());
            batch_->add<RectShape>(Vec2{BATCH_LARGE, BATCH_LARGE}).setPosition(somewhere());
        }
    }
    isBatched_ = !isBatched_;
    // The blink is applied to the group once and not to thousands of squares one by one.
    ui::blink(*batch_, {.time = BATCH_BLINK, .transMgr = &transMgr});
    if (batchText_) batchText_->toFront();
}

void TestGodotBox2d::testMovieRect() {
    const Layout& screen = layout();
    auto& movie = layer->add<MovieRect>(MovieRectOptions{.width = MOVIE_SIZE.x,
                                                         .height = MOVIE_SIZE.y,
                                                         .x = screen.CX,
                                                         .y = screen.CY,
                                                         .filename = TestVideo::CLIP,
                                                         .loop = true,
                                                         .preserve = true,
                                                         .listener =
                                                             [this](const MovieEvent& event) {
                                                                 // An extra line for the end of playback; the general
                                                                 // line below is logged for this phase as well.
                                                                 if (event.phase == "stopped")
                                                                     log("Video watched to end? ", event.completed);
                                                                 log("name", event.name, "phase", event.phase,
                                                                     "completed", event.completed);
                                                             },
                                                         .channel = MOVIE_CHANNEL,
                                                         .timerMgr = &timerMgr});
    movie.setName("dev_movie");
    movie.play();
    // The timer below reaches the movie through this member, so it can tell whether the movie is
    // still there.
    moviePlayer = movie;
    // The clip loops, so it does not end by itself; the reset comes after three seconds wherever
    // playback has got to.
    timerMgr.setTimeout(MOVIE_RESET_TIME, [this] {
        if (!moviePlayer) return;
        moviePlayer->reset();
        log("reset");
    });
}

}  // namespace dz

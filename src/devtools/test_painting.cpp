/*
 * Builds one of three pages for trying the painting code by hand. init lays the background and
 * picks the page by name: managed() gives two canvases to a CanvasManager that the toolbar works
 * with, canvases() makes three sheets with a brush each, and handlers() ties touch listeners to
 * plain shapes and starts a callback for every frame. The shapes belong to the layer, and
 * callbacks hold references to them, while the manager, the toolbar and the frame ticket are
 * members that onRemove winds up before the base class does its part.
 */
#include "devtools/test_painting.h"

#include "config/layout.h"
#include "engine/display/container.h"
#include "engine/display/outline_shapes.h"
#include "engine/display/rect_shape.h"
#include "engine/display/text.h"
#include "engine/engine.h"
#include "graphics/image.h"
#include "graphics/shader.h"
#include "painting/dual_render_texture.h"
#include "painting/mesh_canvas.h"
#include "painting/mesh_utility.h"
#include "painting/presets/brush_presets.h"
#include "painting/snapshot_canvas.h"
#include "painting/touch_handler.h"

namespace dz {
namespace {

constexpr Vec2 CANVAS_SIZE{760, 620};
constexpr Vec2 SMALL_SHEET{620, 620};
constexpr double GAP = 120;
constexpr Color BACKGROUND = Color::rgb(0xd4eeff);
/// The drawing to colour in, and the vehicle whose outline takes paint.
constexpr std::string_view DRAWING = "assets/course/digger/body.png";
constexpr std::string_view OUTLINE = "assets/course/bus/body.png";
constexpr std::array<std::uint32_t, 4> BUG_COLOURS{0xe8453c, 0x3c8de8, 0xf2c230, 0x4cb944};

/// A sheet of paper in `parent`, for a canvas to lie on.
Group& addPaper(Group& parent, Vec2 position, Vec2 size, double scale, double rotation) {
    Group& holder = parent.add<Group>();
    holder.setPosition(position);
    holder.setScaleXY({scale, scale});
    holder.setRotation(rotation);
    // The paper's shade: 12 wider on each side and moved down by 8, it shows 4 above the paper and
    // 20 below.
    holder.add<RectShape>(size + Vec2{24, 24}, Color::rgb(0xc9d1e0)).setY(8);
    holder.add<RectShape>(size, Color::rgb(0xfffdf6));
    return holder;
}

ManagedCanvas& addSheet(Group& parent, Vec2 position, double scale, double rotation, const char* name) {
    // The canvas is a child of the paper's group, so it takes on the same position, scale and
    // rotation, and touches have to be converted to its local coordinates.
    ManagedCanvas& canvas = addPaper(parent, position, CANVAS_SIZE, scale, rotation).add<ManagedCanvas>(CANVAS_SIZE);
    canvas.setName(name);
    return canvas;
}

Text& caption(Group& layer, std::string text, Vec2 position) {
    auto& label = layer.add<Text>(TextOptions{.text = std::move(text), .fontSize = 44});
    label.setFillColor(Color::grey(0.25));
    label.setPosition(position);
    return label;
}

}  // namespace

void TestPainting::init(const std::optional<DevPageOptions>& options) {
    const Layout& screen = layout();
    layer->add<RectShape>(Vec2{screen.RW, screen.RH}, BACKGROUND).setPosition(screen.center());
    // Without options the first experiment is shown; a name that matches neither test below also
    // ends at managed().
    const std::string experiment = options ? options->experiment : std::string(EXPERIMENTS[0]);
    if (experiment == "canvases") return canvases();
    if (experiment == "handlers") return handlers();
    managed();
}

void TestPainting::managed() {
    const Layout& screen = layout();
    manager_ = std::make_unique<CanvasManager>();
    const double top = screen.CY - 120;
    // With sheets 760 wide and a gap of 120, the centres stand 440 to either side of the middle.
    // The second sheet is scaled and turned to show that strokes still land under the finger
    // there.
    manager_->addCanvas(addSheet(*layer, {screen.CX - (CANVAS_SIZE.x + GAP) / 2, top}, 1, 0, "painting_plain"));
    manager_->addCanvas(addSheet(*layer, {screen.CX + (CANVAS_SIZE.x + GAP) / 2, top}, 0.85, -12, "painting_turned"));
    manager_->createTouchEvent();

    // The toolbar is given a plain pointer to the manager. `manager_` is declared before
    // `toolbar_`, so it is also destroyed after it.
    toolbar_ = std::make_unique<BrushToolbar>(*layer, manager_.get());
    toolbar_->group().setPosition({screen.CX, screen.B - 110});
    toolbar_->setCanvasManager(manager_.get());
}

void TestPainting::canvases() {
    const Layout& screen = layout();
    // Sheets of 620 with 80 between them: the three columns stand at -700, 0 and 700 from the
    // screen's middle.
    const double step = SMALL_SHEET.x + 80;
    const Vec2 first{screen.CX - step, screen.CY + 40};
    const auto sheet = [&](int column, const char* title) -> Group& {
        const Vec2 at = first + Vec2{step * column, 0};
        caption(*layer, title, at - Vec2{0, SMALL_SHEET.y / 2 + 70});
        return addPaper(*layer, at, SMALL_SHEET, 1, 0);
    };

    SnapshotCanvas& discs = SnapshotCanvas::create(sheet(0, "soft discs"), SMALL_SHEET,
                                                   SoftCircleBrush(14, Color::rgb(0x2a7de1).withAlpha(0.7)));
    discs.setName("painting_discs");

    // Paint multiplies over the drawing; the button below the sheet swaps the brush for the eraser and back.
    Group& colouring = sheet(1, "over a drawing");
    const TextureRef drawing = images().loadRepeatTexture(std::string(DRAWING));
    const Vec2 drawingSize = images().requireImageInfo(DRAWING) * 1.7;
    auto& over = colouring.add<DualRenderTexture>(
        SMALL_SHEET, drawing, [](Vec2) { return true; }, presetBrush("default", 44, "3c8de8", 0.8));
    over.setName("painting_dual");
    // Scales the texture so that the drawing comes out at 1.7 times its listed image size,
    // whatever size the loaded texture has.
    over.templateObject()->setScaleXY(drawingSize / drawing->size());
    over.setBlendMode(BlendMode::Multiply);
    // White leaves what lies below unchanged under Multiply, so the parts without paint show the
    // paper as it is.
    over.composite()->setBackground({1, 1, 1, 1});
    auto& swap = layer->add<RectShape>(Vec2{260, 90}, Color::rgb(0xff4fa3));
    swap.setName("painting_eraser");
    // The button belongs to the layer, not to the turned-out sheet group, so the point 400 below
    // the sheet's middle is converted to content coordinates.
    swap.setPosition(colouring.localToContent({0, SMALL_SHEET.y / 2 + 90}));
    Text& swapLabel = caption(*layer, "eraser", swap.position());
    swapLabel.setFillColor({1, 1, 1, 1});
    swap.onTouch([&over, &swap, &swapLabel](const TouchEvent& event) {
        // Only the start of a touch switches the mode, so one press switches once; the other
        // phases are still taken, to keep them from going further.
        if (event.phase != TouchPhase::Began) return true;
        // The mode before the switch. The label names what the next press brings: after going over
        // to the eraser it reads "paint".
        const bool erasing = over.brush.isEraserMode();
        over.setMode(erasing ? "draw" : "erase");
        swapLabel.setText(erasing ? "eraser" : "paint");
        swap.setFillColor(erasing ? Color::rgb(0xff4fa3) : Color::grey(0.55));
        return true;
    });

    Group& shaped = sheet(2, "on a vehicle's outline");
    const Vec2 outlineSize = images().requireImageInfo(OUTLINE);
    // The outline takes 90% of the sheet's width, 558 of 620, so a picture 1116 wide gets 0.5. The
    // ghost and the mesh must use the same factor, or the paint would not match the faint picture.
    const double fit = SMALL_SHEET.x * 0.9 / outlineSize.x;
    auto& ghost = images().newImageRect(shaped, OUTLINE);
    ghost.setScaleXY({fit, fit});
    ghost.setAlpha(0.25);
    auto& mesh = shaped.add<MeshCanvas>(SMALL_SHEET, mesh_utility::createByImage(std::string(OUTLINE), 2, fit),
                                        presetBrush("brushCrayon", 40, "2fb36b"));
    mesh.setName("painting_mesh");
}

void TestPainting::handlers() {
    const Layout& screen = layout();

    // A strip of colours longer than its window.
    caption(*layer, "scroll and flick", {screen.CX, screen.T + 90});
    auto& window = layer->add<Container>(Vec2{screen.RW * 0.6, 150});
    window.setPosition({screen.CX, screen.T + 220});
    window.add<RectShape>(Vec2{screen.RW * 0.6, 150}, Color::rgb(0xc9d1e0));
    Group& strip = window.add<Group>();
    strip.setName("painting_strip");
    constexpr int SWATCHES = 30;
    for (int i = 0; i < SWATCHES; ++i) {
        auto& swatch = strip.add<CircleShape>(55);
        const auto& colours = tableViewList();
        swatch.setFillColor(Color::hex2rgb(colours[i % colours.size()].color));
        // Centres the row on the strip's origin: 30 swatches 140 apart run from -2030 to 2030.
        // Each is 110 across, which leaves 30 between neighbours.
        swatch.setX((i - (SWATCHES - 1) / 2.0) * 140);
    }
    touch_handler::addTableViewTouchListener(strip, touch_handler::ScrollStrip::Direction::Horizontal);

    // A puzzle: three outlines and their pieces.
    const Vec2 boardAt{screen.CX - screen.RW * 0.22, screen.CY - 40};
    caption(*layer, "put the shapes in their places", boardAt - Vec2{0, 330});
    Group& board = layer->add<Group>();
    board.setName("painting_board");
    // The board starts transparent, so what is seen at first is the faint outlines, which stand on
    // the layer itself.
    board.setAlpha(0);
    auto& places = board.attach<touch_handler::PuzzleBoard>();
    Text& done = caption(*layer, "all in their places!", boardAt + Vec2{0, 330});
    done.setName("painting_done");
    done.setVisible(false);
    const std::array<Color, 3> colours{Color::rgb(0xe8453c), Color::rgb(0x3c8de8), Color::rgb(0xf2c230)};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "painting_piece" + std::to_string(i + 1);
        // The pieces measure 180 x 180, 220 x 160 and 260 x 140, so each fits only its own
        // outline.
        const Vec2 size{180.0 + 40 * i, 180.0 - 20 * i};
        const Vec2 place = boardAt + Vec2{(i - 1) * 300.0, -60};
        auto& outline = layer->add<RectShape>(size, colours[i].withAlpha(0.18));
        outline.setPosition(place);
        board.add<RectShape>(size + Vec2{20, 20}, Color{1, 1, 1, 0.6}).setPosition(place);
        // Filed under the name that moveTouch also receives, so the two must stay the same. The
        // box reaches 30 from the place's centre each way.
        places.edgeByName[name] = Rect::around(place, {60, 60});
        auto& piece = layer->add<RectShape>(size, colours[i]);
        piece.setName(name);
        // The pieces lie in the opposite order to their places: the first place is on the left,
        // but its piece starts on the right.
        piece.setPosition(boardAt + Vec2{(1 - i) * 300.0, 230});
        touch_handler::moveTouch(piece, {.name = name, .originalSize = size, .tiedEdge = outline}, board,
                                 [&done] { done.setVisible(true); });
    }
    // Must equal the number of pieces made in the loop above.
    places.count = 3;

    // Bugs that wander; two of one colour dropped on each other go.
    const Vec2 fieldAt{screen.CX + screen.RW * 0.22, screen.CY - 40};
    caption(*layer, "drop a bug on one of its colour", fieldAt - Vec2{0, 330});
    const Rect field = Rect::around(fieldAt, {900, 520});
    layer->add<RectShape>(field.size(), Color::rgb(0xe4f3d4)).setPosition(fieldAt);
    Group& bugs = layer->add<Group>();
    Group& garbage = layer->add<Group>();
    auto& counter = layer->attach<touch_handler::BugCounter>();
    counter.text = caption(*layer, "x0", {screen.R - 80, fieldAt.y - 330});
    Random& dice = engine().random();
    for (int i = 0; i < 8; ++i) {
        // Eight bugs in four colours make four pairs. `nameId` follows the same `i % 4` as the
        // colour, so bugs 1 and 5 share both; changing one without the other would pair bugs of
        // different colours.
        auto& bug = bugs.add<CircleShape>(38);
        bug.setFillColor(Color::rgb(BUG_COLOURS[i % 4]));
        bug.setName("painting_bug" + std::to_string(i + 1));
        // Starting 60 or more inside the field keeps a bug of radius 38 wholly within it, with at
        // least 22 to spare.
        bug.setPosition(
            {dice.between(field.xMin + 60, field.xMax - 60), dice.between(field.yMin + 60, field.yMax - 60)});
        touch_handler::addBugTouch(bug,
                                   {.speed = {dice.between(-2, 2), dice.between(-2, 2)},
                                    .nameId = std::to_string(i % 4),
                                    .clampBoundary = field,
                                    .scared_timer_delay = 60},
                                   bugs, {.garbageGroup = garbage, .counter = &counter});
    }
    // The two stroke listeners, each stamping small discs on a pad: along arcs, and in straight steps that trail.
    const auto pad = [&](double x, const char* title, const char* name, auto install) {
        const Vec2 at{x, screen.B - 300};
        caption(*layer, title, at - Vec2{0, 250});
        auto& paper = layer->add<RectShape>(Vec2{screen.RW * 0.3, 400}, Color::rgb(0xfffdf6));
        paper.setName(name);
        paper.setPosition(at);
        const CanvasRef ink = Canvas::create(paper.size());
        // The ink has the paper's size and centre, so a point in the paper's local coordinates is
        // the same point on the ink.
        layer->add<RectShape>(ink, paper.size()).setPosition(at);
        install(DrawingSurface{.group = paper,
                               .getBrushSize = [] { return 20.0; },
                               .onDrawEvent =
                                   [ink, &paper](Vec2 point) {
                                       // Stroke points arrive in content coordinates. The disc is
                                       // made in the canvas's cache and then drawn; its 10 is half
                                       // the brush size of 20 given above.
                                       RectShape& disc =
                                           shader::newCircle(ink->cache(), paper.contentToLocal(point), 10);
                                       disc.setFillColor(Color::rgb(0x9b68ee).withAlpha(0.5));
                                       ink->draw(disc);
                                   },
                               .invalidate = [ink] { ink->invalidate(); }});
    };
    pad(screen.CX - screen.RW * 0.2, "arcs", "painting_arcs",
        [](DrawingSurface surface) { touch_handler::addCanvasTouchListener(std::move(surface)); });
    pad(screen.CX + screen.RW * 0.2, "straight steps", "painting_steps",
        [](DrawingSurface surface) { touch_handler::addCanvasTouchListener2(std::move(surface)); });

    // Moves every free bug by its speed once a frame and turns it round at the field's edges.
    // `field` is captured by value because it is a local of this method.
    frameTicket_ = engine().onFrame(*layer, [&bugs, field] {
        for (int i = 0; i < bugs.numChildren(); ++i) {
            DisplayObject& bug = bugs.child(i);
            // The number of children is read anew on each pass, and a bug with no state or with
            // `loseTheFreedom` set stays where it is.
            auto* state = bug.find<touch_handler::Bug>();
            if (!state || state->loseTheFreedom) continue;
            bug.translate(state->speed);
            const Rect box = bug.contentBounds();
            // Each axis turns by itself, so a bug leaves a side wall with its vertical speed
            // unchanged. One that went 1 past the right edge at speed 2 is 1 inside it after the
            // next frame.
            if (box.xMin < field.xMin || box.xMax > field.xMax) state->speed.x = -state->speed.x;
            if (box.yMin < field.yMin || box.yMax > field.yMax) state->speed.y = -state->speed.y;
        }
    });
}

void TestPainting::onRemove() {
    // Cancelled first, so that no frame moves the bugs while the page is taken down. The manager
    // and the toolbar exist only on the "manager" page, hence the tests.
    frameTicket_.cancel();
    if (manager_) manager_->clear();
    if (toolbar_) toolbar_->clear();
    TestBase::onRemove();
}

}  // namespace dz

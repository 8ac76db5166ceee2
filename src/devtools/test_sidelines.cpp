/*
 * Builds one developer page out of a set of small experiments, chosen by name. The init step lays
 * a backdrop, then calls the one method whose name matches, and that method puts its objects on
 * the page's layer and hooks up their touches, timers and frame handlers. From then on the
 * callbacks do the work, mostly by writing to the page's log. Helpers that must outlive the
 * building method, such as the context, clock, score and fuse, are kept in members. When the page
 * goes, the clock is taken down ahead of the base class's own teardown.
 */
#include "devtools/test_sidelines.h"

#include <numbers>

#include "actions/doodle/doodle.h"
#include "config/layout.h"
#include "editor/legacy/carriage.h"
#include "editor/test_drive/simple_car.h"
#include "engine/display/rect_shape.h"
#include "engine/display/sprite.h"
#include "engine/display/text.h"
#include "engine/engine.h"
#include "engine/input/touch_event.h"
#include "engine/physics/physics.h"
#include "game/models/rl_moving_object.h"
#include "game/popups/scissors_cut.h"
#include "graphics/image.h"
#include "level/action/action_registry.h"
#include "screens/parents/agreement_and_privacy_popup.h"
#include "shell/decor/blackbox.h"
#include "shell/decor/eye.h"
#include "skeleton/figures/shapes_wrapper.h"
#include "ui/base_scene.h"
#include "ui/pagers/draggable_slide_view.h"
#include "ui/pagers/pagers.h"

namespace dz {
namespace {

constexpr Color BACKGROUND = Color::rgb(0xd4eeff);
constexpr Color TILE = Color::rgb(0xffb347);
constexpr Color OLDER_TILE = Color::rgb(0x7fc8a9);
constexpr Vec2 TILE_SIZE{220, 220};
constexpr Vec2 SLIDES_SIZE{1200, 1000};
constexpr double MODELS_TIME = 30;  // seconds
constexpr double WALK_SPEED = 6;    // units a frame
constexpr double SCORE_SHIFT = 200;
constexpr double GROUND_HEIGHT = 300;
constexpr Millis BLINK_INTERVAL = 2500ms;
constexpr Millis SPRAY_INTERVAL = 1500ms;
// Three figures stand at -700, 0 and 700 from the middle of the screen.
constexpr double FIGURE_SPACING = 700;
constexpr double FIGURE_SIZE = 1.6;

/// A numbered tile for a record, in the view's page group.
DisplayObject* numberedTile(const PagerSlideViewCell& cell, PagerSlideView& view, Color color) {
    // The tile is a group placed at the cell, so the rectangle and the number both sit at its
    // origin and move together. The name carries the record's id: cell 7 becomes "record_7".
    Group& tile = view.pageGroup().add<Group>();
    tile.setPosition(cell.position);
    tile.setName(fmt::format("record_{}", cell.id));
    tile.add<RectShape>(TILE_SIZE, color);
    tile.add<Text>(TextOptions{.text = std::to_string(cell.id), .fontSize = 90}).setFillColor(Color::rgb(0x3b3054));
    return &tile;
}

}  // namespace

void TestSidelines::init(const std::optional<DevPageOptions>& options) {
    const Layout& screen = layout();
    // The backdrop goes in before anything else this page adds. The car experiment counts on that
    // order, since it takes its taps on the layer's child 0.
    layer->add<RectShape>(Vec2{screen.RW, screen.RH}, BACKGROUND).setPosition(screen.center());
    // With no options the first listed experiment, "lists", is shown. A name that matches none of
    // the tests below leaves just the backdrop.
    const std::string experiment = options ? options->experiment : EXPERIMENTS.front();
    log("experiment", experiment);
    if (experiment == "lists") showLists();
    if (experiment == "slides") showSlides();
    if (experiment == "models") showModels();
    if (experiment == "consent") showConsent();
    if (experiment == "carriage") showCarriage();
    if (experiment == "car") showCar();
    if (experiment == "decor") showDecor();
    if (experiment == "doodle") showDoodle();
    if (experiment == "figures") showFigures();
    if (experiment == "cut") showCut();
}

void TestSidelines::showLists() {
    PagerSlideView& view = BaseScene::addSlideViewWithDotPager(*layer, 14);
    view.setName("base_scene_grid");
    // The renderer is attached before render() is called, so the first drawing already has a way
    // to make its tiles.
    view.attachCellRender([](auto& cell, auto& grid) { return numberedTile(cell, grid, TILE); });
    view.onFlip.connect(*this, [this, &view] { log("page", view.getCurrentPageNo()); });
    view.render();
    BaseScene::addTopLeftButton(*layer, "assets/images/scene/common/base_back", [this] { log("corner button"); });
}

void TestSidelines::showSlides() {
    const Layout& screen = layout();
    // Two by two cells make four to a page, so the 10 records fill pages of 4, 4 and 2.
    auto& view = layer->add<DraggableSlideView>(PageGrid{SLIDES_SIZE, 2, 2}, 10);
    view.setName("draggable_slide_view");
    view.setPosition(screen.center());
    view.showStroke(true, 6);
    auto& number = layer->add<NumberPager>();
    // The page number sits under the grid: half of its height of 1000 is 500, and 90 more puts the
    // number 590 below the centre.
    number.setPosition({screen.CX, screen.CY + SLIDES_SIZE.y / 2 + 90});
    number.text().setFillColor(Color::rgb(0x3b3054));
    // The view calls this with itself when its pager is to be drawn, and the number is filled from
    // the view's current state. The pager is captured by reference, so it must stay on the layer
    // as long as the view does.
    view.attachPagerRender(
        [&number](PagerSlideView& shown) { number.render(shown.getCurrentPageNo(), shown.getTotalPageNum()); });
    view.attachCellRender([](auto& cell, auto& grid) { return numberedTile(cell, grid, OLDER_TILE); });
    view.onFlip.connect(*this, [this, &view] { log("page", view.getCurrentPageNo()); });
    view.render();
}

void TestSidelines::showModels() {
    const Layout& screen = layout();
    clock_ = std::make_unique<GameClock>(*layer, MODELS_TIME);
    // The handler is set before start(), so it is in place by the time the countdown can end.
    clock_->timesUp([this] { log("time is up"); });
    clock_->start();
    score_ = std::make_unique<Score>(*layer, 1, Score::PENGUIN);
    // Clear of the page's close control.
    score_->score().translate({-SCORE_SHIFT, 0});
    score_->text().setFillColor(Color::rgb(0x3b3054));

    // The walker is built on this context, so the context is a member and not a local that would
    // end with this method.
    context_ = std::make_unique<RootContext>();
    DisplayObject& fish = images().newImageRect(*layer, image("/scene/penguin/fish_score.png"));
    fish.setName("walking_fish");
    fish.setPosition(screen.center());
    fish.setScaleXY({2, 2});
    // Measured from the middle, this lets the fish come within 200 units of either side. On a
    // screen 2400 wide it is 1000, so the turning points are CX + 1000 and CX - 1000.
    const double edge = screen.RW / 2 - 200;
    auto& walker =
        RlMovingObject::extend(*context_, fish, 1,
                               {.isArrivedRightEdge = [&fish, edge] { return fish.x() >= layout().CX + edge; },
                                .isArrivedLeftEdge = [&fish, edge] { return fish.x() <= layout().CX - edge; }});
    walker.move(WALK_SPEED);
    fish.onTouch([this](const TouchEvent& event) {
        // Only the start of a touch scores, so a long press or a drag over the fish still counts
        // once.
        if (event.phase == TouchPhase::Began) score_->add();
        return true;
    });
}

void TestSidelines::showConsent() {
    // Made directly: it offers itself only on Android. Accept here stores the consent in this computer's documents.
    auto& popup = layer->add<LegacyConsentPopup>(UiContext(sounds_, timerMgr, transMgr));
    popup.popup();
}

void TestSidelines::showCarriage() {
    // A little lorry of cut-off pieces: a cab, a load bed, two wheels.
    auto& carriage = layer->add<LegacyCarriage>("lorry");
    carriage.setName("legacy_carriage");
    // Corners run from the top left round the origin, so a piece is centred on the point it is
    // later placed at. box(240, 260) gives (-120, -130), (120, -130), (120, 130) and (-120, 130).
    const auto box = [](double width, double height) {
        return std::vector<Vec2>{
            {-width / 2, -height / 2}, {width / 2, -height / 2}, {width / 2, height / 2}, {-width / 2, height / 2}};
    };
    const auto wheel = [] {
        std::vector<Vec2> outline;
        // The points lie 15 degrees apart on a circle of radius 90. The last is at 345 degrees, so
        // the first point is not repeated at the end.
        for (int step = 0; step < 24; ++step) {
            const double angle = step * 2 * std::numbers::pi / 24;
            outline.push_back(Vec2{std::cos(angle), std::sin(angle)} * 90);
        }
        return outline;
    };
    // Places are relative to the carriage. The bed spans x from -400 to 120 and the cab from 150
    // to 390, and both end at y = 80, so their undersides line up. The wheels, centred at y = 110
    // with a radius of 90, reach up to 20 and so overlap them. The window comes after the cab
    // because it lies inside the cab's outline.
    const struct {
        const char* name;
        std::vector<Vec2> outline;
        Color paint;
        Vec2 at;
    } PIECES[] = {{"bed", box(520, 160), Color::rgb(0xffb347), {-140, 0}},
                  {"cab", box(240, 260), Color::rgb(0xe8505b), {270, -50}},
                  {"window", box(130, 100), Color::rgb(0xbfe8ff), {290, -100}},
                  {"rear_wheel", wheel(), Color::rgb(0x3b3054), {-260, 110}},
                  {"front_wheel", wheel(), Color::rgb(0x3b3054), {260, 110}}};
    for (const auto& piece : PIECES) {
        auto& made = carriage.add<CutoffPiece>(piece.outline, piece.paint, piece.at);
        made.setName(piece.name);
    }
    carriage.setPosition(layout().center());
    carriage.centering();
    carriage.setDraggable(true);
    log("pieces", carriage.getChildrenNum());
}

void TestSidelines::showCar() {
    const Layout& screen = layout();
    physics().start();
    context_ = std::make_unique<RootContext>();
    // The flag is set before the car and its carriage are built from this context.
    context_->hasPhysics = true;
    // The ground's top edge is the reference height for the walls and the car. With screen.B at
    // 1500 it is 1200, and the ground block, centred at 1350, fills 1200 to 1500.
    const double groundTop = screen.B - GROUND_HEIGHT;
    const auto addBlock = [this](Vec2 center, Vec2 size) {
        auto& block = layer->add<RectShape>(size, Color::rgb(0x7cc36b));
        block.setPosition(center);
        // The fixture takes half sizes, measured from the centre, while the drawn rectangle takes
        // full ones. Passing the full size here would make the body twice as large as the picture.
        physics().addBody(block, BodyType::Static, Fixture{.shape = FixtureBox{size.x / 2, size.y / 2}});
    };
    addBlock({screen.CX, groundTop + GROUND_HEIGHT / 2}, {screen.RW, GROUND_HEIGHT});
    // Each wall is 80 wide and centred 40 in from the side, so its outer face meets the screen's
    // edge. It is 400 tall and centred 200 above the ground, so it stands right on it.
    for (const double side : {-1, 1}) addBlock({screen.CX + side * (screen.RW / 2 - 40), groundTop - 200}, {80, 400});

    SimpleCar& car = SimpleCar::create(*layer, *context_);
    const TrainSource source{.dataDir = "assets/vehicles/runabout",
                             .baseDir = Directory::Resource,
                             .scale = Vec2{1, 1} * Train::calcTrainScale()};
    Group* group = buildCarriageGroup(*layer, *context_, source);
    // If no group could be built, the method ends with the ground, the walls and an empty car. No
    // frame handler or tap is attached in that case.
    if (!group) return;
    BodyShapes mesh;
    // The car needs the body shapes of the carriage inside the group. Children of another type are
    // passed over, a carriage without shapes gives an empty mesh, and with several carriages the
    // last one decides.
    for (DisplayObject& child : group->children()) {
        if (const auto* carriage = child.as<Carriage>()) mesh = carriage->bodyShapes.value_or(BodyShapes{});
    }
    car.updateCarriage(*group, mesh);
    // The body height is read after updateCarriage() has given the car its carriage. Half of it
    // above the ground puts the car's centre where its body just rests on the surface.
    car.placeAt({screen.CX - screen.RW / 4, groundTop - car.bodyH() / 2});
    // Shared by the first start and by later taps, so both set power and direction in the same
    // way.
    const auto go = [&car] {
        car.start();
        car.setPower(true);
        car.setDriveDir(1);
    };
    go();
    // This keeps running while the car is stopped, so a tap only has to change the car's state and
    // never has to attach the handler again.
    engine().onFrame(car, [&car] { car.drive(); });
    // The whole backdrop acts as the switch. The helper go is a local, so it is captured by value,
    // while the car lives on the layer and is captured by reference.
    layer->child(0).onTouch([this, &car, go](const TouchEvent& event) {
        if (event.phase != TouchPhase::Began) return true;
        if (car.isStarted()) {
            car.stop();
        } else {
            go();
        }
        // The state is read after the switch, so the log tells what the car does now.
        log(car.isStarted() ? "go" : "stop");
        return true;
    });
}

void TestSidelines::showDecor() {
    const Layout& screen = layout();
    const auto decor = [](std::string_view name) { return fmt::format("assets/images/decor/{}.png", name); };
    const EyeOptions look{.eyeBase = decor("eye_base"),
                          .eye = decor("eye_pupil"),
                          .eyelid = decor("eyelid"),
                          .mask = decor("eye_mask"),
                          .tRatio = 0.1,
                          .touchable = true};
    Eye& left = Eye::create(*layer, look);
    Eye& right = Eye::create(*layer, look);
    left.setName("left_eye");
    right.setName("right_eye");
    left.setPosition({screen.CX - 130, screen.CY - 450});
    right.setPosition({screen.CX + 130, screen.CY - 450});
    // The tie is made in both directions, so each eye knows of the other.
    left.tiedEyes(right);
    right.tiedEyes(left);
    timerMgr.setInterval(*layer, BLINK_INTERVAL, [&left, &right](const TimerEvent&) {
        // An eye that is already closed or squinting is left out of this round. The two are tested
        // apart, so one can blink while the other is held shut.
        if (!left.isClosed() && !left.isSquinting()) left.blink();
        if (!right.isClosed() && !right.isSquinting()) right.blink();
    });

    auto& box = layer->add<RectShape>(Vec2{160, 160}, Color::rgb(0xffb347));
    box.setName("bobbing_box");
    box.setPosition({screen.CX - screen.RW / 3, screen.CY});
    blackbox::animationUpAndDown(box, 600ms, screen.CY - 120, screen.CY + 120);
    box.onTouch([&box](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) blackbox::animationFlipX(box, 1, 150ms);
        return true;
    });

    Group& sprays = layer->add<Group>();
    sprays.setPosition({screen.CX + screen.RW / 3, screen.CY});
    // Lambdas without captures turn into plain function pointers, which lets the three makers
    // share one array. The timer below copies that array, because this one ends with the method.
    Sprite* (*const makers[])(Group&) = {[](Group& parent) { return &animater::createSpray1(parent); },
                                         [](Group& parent) { return &animater::createSpray2(parent); },
                                         [](Group& parent) { return &animater::createSpray(parent); }};
    // The counter lives on the heap because the timer's lambda cannot change its own copied
    // values. The makers are taken in the order 0, 1, 2 and then 0 again.
    auto spray = std::make_shared<int>(0);
    timerMgr.setInterval(*layer, SPRAY_INTERVAL, [&sprays, makers, spray](const TimerEvent&) {
        // The former spray is taken away first, so the group holds no more than one maker's spray
        // at a time.
        sprays.removeChildren();
        makers[(*spray)++ % 3](sprays);
    });

    timeBar_ = std::make_unique<TimeBar>(*layer, 5);
    timeBar_->group().setPosition({screen.CX, screen.CY + 250});
    fuse_ = std::make_unique<TimeLine>(*layer, 4);
    fuse_->group().setPosition({screen.CX - 60, screen.CY + 500});
    engine().onFrame(*layer, [this, &screen] {
        if (timeBar_) timeBar_->run(1);
        if (!fuse_) return;
        fuse_->clock(1);
        // A fuse that has burnt down is cleared while the pointer still holds it, then replaced by
        // a new one at the same place, so the fuse runs again and again. The time bar is not
        // renewed.
        if (!fuse_->isStopped()) return;
        fuse_->clear();
        fuse_ = std::make_unique<TimeLine>(*layer, 4);
        fuse_->group().setPosition({screen.CX - 60, screen.CY + 500});
    });
}

void TestSidelines::showDoodle() {
    const Layout& screen = layout();
    context_ = std::make_unique<RootContext>();
    auto& pond = layer->add<RectShape>(Vec2{300, 160}, Color::rgb(0x2f9bf0));
    pond.setName("pond");
    pond.setPosition({screen.CX, screen.B - 200});
    // The drawing layer is handed to the host before either action is executed.
    context_->ensure<DrawLayerHost>().drawLayerGroup = layer->add<Group>();
    auto doodle = ActionRegistry::makeUnlisted<Doodle>(
        "doodle", {.ctx = *context_, .target = pond, .properties = {{"config", std::string("other/hippo")}}});
    auto done = ActionRegistry::makeUnlisted<DoodleComplete>(
        "doodle_complete", {.ctx = *context_,
                            .target = pond,
                            .properties = {{"order", Value([this](const Properties&) { log("drawing finished"); })}}});
    // The completion goes first, so its callback is in place before any drawing can be finished.
    done->execute();
    doodle->execute();
}

void TestSidelines::showFigures() {
    const Layout& screen = layout();
    const char* const NAMES[] = {"cat", "dog", "rabbit"};
    for (int index = 0; index < 3; ++index) {
        // Each figure gets its own tags, since they are moved into it and leave nothing to reuse
        // for the next one.
        FigureTags tags;
        for (const char* leg : {"leg_left", "leg_right"}) tags.set(leg, "wheel", "1");
        tags.set("body", "body", "1");
        auto& figure = layer->add<Figure>(NAMES[index], std::move(tags));
        figure.setName(NAMES[index]);
        // The index less one gives -1, 0 and 1, which centres the row on the screen.
        figure.setPosition({screen.CX + (index - 1) * FIGURE_SPACING, screen.CY + 200});
        figure.setScale(FIGURE_SIZE);
        figure.setAnimationMixed({"idle", "cheer"});
        figure.setAnimationByName(0, "idle", true);
        log(figure.name(), "wheels", figure.getWheels().size(), "body", figure.getBody().size());
        figure.onTouch([this, &figure](const TouchEvent& event) {
            if (event.phase != TouchPhase::Began) return true;
            // The cheer plays once on track 0 in place of what was playing, and a looping idle is
            // queued behind it. Without the queued idle the figure would not go back to moving
            // after its cheer.
            figure.setAnimationByName(0, "cheer", false);
            figure.addAnimationByName(0, "idle", true, 0ms);
            log("cheer", figure.name());
            return true;
        });
    }
}

void TestSidelines::showCut() {
    auto& scene = layer->add<ScissorsCut>(CutSceneOptions{.coursePath = "assets/spine/shape/other/hippo", .fit = true});
    // Either ending takes the scene down itself. clearSelf() is the last call in both callbacks,
    // so nothing there uses the scene afterwards.
    scene.registerOnCompleteEvent([this, &scene](DisplayObject&) {
        log("cut out");
        scene.clearSelf();
    });
    scene.registerOnCancelEvent([this, &scene] {
        log("cancelled");
        scene.clearSelf();
    });
}

void TestSidelines::onRemove() {
    // The clock exists only if the models experiment ran, hence the test.
    if (clock_) clock_->removeSelf();
    TestBase::onRemove();
}

}  // namespace dz

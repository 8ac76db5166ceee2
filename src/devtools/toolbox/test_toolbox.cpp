/*
 * Shows one of three sets of graphics tools on a plain backdrop: shadows, road pieces or finger
 * gestures. Shadows and roads are built once and need no further care from the page. Gestures use
 * a recogniser shared by the whole program, so the page lends it sound callbacks, reads its
 * results on a timer and hands it back when removed. A flag remembers whether that loan was made.
 */
#include "devtools/toolbox/test_toolbox.h"

#include "config/layout.h"
#include "engine/audio/audio.h"
#include "engine/display/outline_shapes.h"
#include "engine/display/rect_shape.h"
#include "engine/display/text.h"
#include "engine/engine.h"
#include "foundation/display/paints.h"
#include "graphics/image.h"
#include "graphics/input/gesture.h"
#include "graphics/road/bezier_mesh_road.h"
#include "graphics/road/image_mesh_road.h"
#include "graphics/shadows/baked_shadows.h"
#include "graphics/shadows/shadow.h"
#include "shell/sound/sound_loader.h"

namespace dz {
namespace {

constexpr std::string_view ROADS = "assets/levels/godot/";
/// A picture of some colour and shape to cast shadows with.
constexpr std::string_view CARD = "assets/levels/godot/image_road/bridge.png";
constexpr int TRAIL_SPRITES = 80;
/// Plays while the finger moves.
constexpr std::string_view TRAIL_SOUND = "car_run";
constexpr double TRAIL_RADIUS = 14;

Text& caption(Group& layer, std::string text, Vec2 position) {
    auto& label = layer.add<Text>(TextOptions{.text = std::move(text), .fontSize = 48});
    label.setFillColor(Color::grey(0.2));
    label.setPosition(position);
    return label;
}

}  // namespace

void TestToolbox::init(const std::optional<DevPageOptions>& options) {
    layer->add<RectShape>(engine().screen().actualSize(), Color{0.93, 0.95, 0.97}).setPosition(layout().center());
    // No options means the first listed experiment. A name that is neither "roads" nor "gestures"
    // ends up at the shadows.
    const std::string experiment = options ? options->experiment : std::string(EXPERIMENTS[0]);
    if (experiment == "roads") return roads();
    if (experiment == "gestures") return gestures();
    shadows();
}

void TestToolbox::shadows() {
    const Vec2 centre = layout().center();
    caption(*layer, "a live shadow, growing", centre + Vec2{-600, -700});
    Group& growing = layer->add<Group>();
    growing.setPosition(centre + Vec2{-600, -350});
    // The shadow is put into the group ahead of the card that casts it. Both share the group, so
    // the growth set below scales them together.
    Shadow& live = Shadow::createByImage(growing, std::string(CARD));
    growing.add<RectShape>(images().loadRepeatTexture(std::string(CARD)), images().requireImageInfo(std::string(CARD)));
    // Updating is turned on before the transition begins, as the group changes size for the next
    // three seconds.
    live.startAutoUpdate();
    transMgr.add(growing, {.time = 3000ms, .xScale = 1.4, .yScale = 1.4});

    caption(*layer, "shadows baked under a layout", centre + Vec2{-600, 100});
    Group& cards = layer->add<Group>();
    cards.setName("cards");
    cards.setPosition(centre + Vec2{-600, 450});
    const std::string dir = "assets/psd/select_cards/images/";
    // The cards stand at -450, 0 and 450, centred on their group.
    double x = -450;
    for (const char* name : {"paster-5", "paper-1-2", "base"}) {
        Group& part = cards.add<Group>();
        // Each part bears the name of its picture without the ending, and the same folder is given
        // to the baking call below.
        part.setName(name);
        part.setPosition({x, 0});
        part.add<RectShape>(loadPaint({dir + name + ".png"}), Vec2{260, 200});
        x += 450;
    }
    baked_shadows::create(*layer, cards, {}, dir, {.offsetx = 14, .offsety = 18});

    caption(*layer, "an object made its own shadow", centre + Vec2{700, -700});
    // The shadow takes the object's place at the origin of its parent.
    Group& holder = layer->add<Group>();
    holder.setPosition(centre + Vec2{700, -350});
    baked_shadows::makeShadowFromObject(holder.add<RectShape>(loadPaint({dir + "paster-5.png"}), Vec2{520, 400}));
}

void TestToolbox::roads() {
    const Vec2 centre = layout().center();
    caption(*layer, "a Bezier road block", centre + Vec2{-550, -600});
    auto& hill =
        layer->add<BezierMeshRoad>(BezierMeshRoad::Options{.data = std::string(ROADS) + "bezier_curve/hill.json",
                                                           .groundHeight = 300,
                                                           .track = std::string(ROADS) + "track/300.png",
                                                           .ground = std::string(ROADS) + "ground/100.png"});
    hill.setScale(0.8);
    hill.setPosition(centre + Vec2{-1150, 0});

    caption(*layer, "a picture road piece, stretched", centre + Vec2{650, -600});
    const std::string bridge = std::string(ROADS) + "image_road/bridge.png";
    auto& plain = layer->add<ImageMeshRoad>(bridge);
    plain.setPosition(centre + Vec2{650, -350});
    // The same picture is used again with a height of 400, so the stretched piece can be compared
    // with the plain one above it.
    auto& stretched = layer->add<ImageMeshRoad>(bridge, ImageMeshRoad::Options{.height = 400});
    stretched.setPosition(centre + Vec2{650, 150});
}

void TestToolbox::gestures() {
    Gesture& recogniser = gesture();
    // The recogniser gets its sound callbacks before create() asks for gesture audio.
    recogniser.sounds = {.isPlaying =
                             [](std::string_view id) {
                                 // A sound can be on several channels, and one active channel is
                                 // enough. If no channel is found for it, the answer is false.
                                 return std::ranges::any_of(soundLoader().findTargetChannel(id), [](int channel) {
                                     return audio().isChannelActive(channel);
                                 });
                             },
                         .play = [](std::string_view id) { soundLoader().play(id); }};
    recogniser.create({.openGestureAudio = std::string(TRAIL_SOUND), .openGestureTail = true});
    // Notes that the shared recogniser is in use, so onRemove() knows it has something to give
    // back.
    listens_ = true;
    for (int i = 0; i < TRAIL_SPRITES; ++i) {
        // The circles for the trail are made ahead of time and start out invisible.
        recogniser.group()->add<CircleShape>(TRAIL_RADIUS).setAlpha(0);
    }
    recogniser.showLabel(layout().center() + Vec2{0, -700});
    caption(*layer, "swipe, roll or tap anywhere", layout().center() + Vec2{0, 800});
    // Results are collected ten times a second. The list is cleared after each reading, otherwise
    // old gestures would be logged again every time.
    timerMgr.setInterval(100ms, [this](const TimerEvent&) {
        Gesture& recogniser = gesture();
        for (const std::string& result : recogniser.gestureResult()) log("gesture", result);
        recogniser.clearResultList();
    });
}

void TestToolbox::onRemove() {
    // The recogniser is left alone if another experiment was shown. Resetting the sounds drops
    // this page's callbacks from an object that outlives it.
    if (listens_) {
        gesture().exit();
        gesture().sounds = {};
    }
    // With the flag lowered, a second call would not exit the recogniser again.
    listens_ = false;
    TestBase::onRemove();
}

}  // namespace dz

/*
 * Puts drawing and cutting layers over a level, built by maker functions that a higher layer must
 * have installed. A Doodle gets its layer while it is constructed and only reveals it when run,
 * whereas Make creates its scene on each run. Both take the controls away first, and Make's
 * callbacks give them back unless the level supplies its own orders.
 */
#include "actions/doodle/doodle.h"

#include "config/layout.h"
#include "level/action/helper.h"
#include "level/context/level_context.h"

namespace dz {
namespace {

constexpr Millis SHOW_TIME = 500ms;
constexpr std::string_view CUT_SHAPES = "assets/spine/shape/";
constexpr std::string_view CUT_SHEET = "assets/templates/10/layout.json";

}  // namespace

CutSceneMaker& cutSceneMaker() {
    // One slot for the whole program, created at first use and returned by reference so that it
    // can be assigned. Callers test it before calling, as it may still be empty.
    static CutSceneMaker maker;
    return maker;
}

DrawLayerMaker& drawLayerMaker() {
    static DrawLayerMaker maker;
    return maker;
}

Doodle::Doodle(const ActionSource& source) : LevelAction(source) {
    // Preparing needs a real object and host, so a mere check skips it and leaves the layer handle
    // empty.
    if (!isChecking()) prepare(source.ctx);
}

void Doodle::prepare(LevelContext& ctx) {
    DisplayObject* object = tag_.empty() ? target().object.get() : findObject(tag_);
    require(object, "doodle: there is no object {} for the drawing {} in {}", tag_.empty() ? target().name : tag_,
            config_, target().levelName);
    DrawLayerHost* host = ctx.find<DrawLayerHost>();
    require(host && host->drawLayerGroup && drawLayerMaker(),
            "doodle: this level's host has no draw layer group for the drawing {} of {}", config_, object->name());
    DrawLayer& layer = drawLayerMaker()(*host->drawLayerGroup, ctx, config_, *object);
    layer.hide();
    drawLayer_ = layer;
    host->drawLayers.emplace_back(layer);
}

void Doodle::run(LevelContext& ctx) {
    // Leaves before the controls are disabled, so a missing layer does not leave the player
    // without them.
    if (!drawLayer_) return;
    helper::runAction(ctx, "disable_ctrl", target());
    drawLayer_->show(SHOW_TIME);
    drawLayer_->start();
}

void DoodleComplete::run(LevelContext& ctx) {
    DisplayObject* object = tag_.empty() ? target().object.get() : findObject(tag_);
    if (!object) return;
    const ActionTarget target = this->target();
    // ensure creates the signal holder if the object has none yet, so this can run before anything
    // else has asked for it. The target is captured by copy for use when the drawing finishes.
    object->ensure<DoodleFinished>().finished.connect(ctx, keep([this, &ctx, target] {
                                                          if (order_.isSet()) helper::parseAndRun(ctx, order_, target);
                                                      }));
}

// A given order replaces the fallback completely: a level with its own `onStart` gets no
// "disable_ctrl" unless that order runs it. The extra properties reach only the given order.
void Make::runOrElse(const Value& given, std::string_view fallback, LevelContext& ctx, const Properties& extra) {
    if (given.isSet()) return helper::parseAndRun(ctx, given, target(), extra);
    helper::runAction(ctx, fallback, target());
}

void Make::run(LevelContext& ctx) {
    if (!role() || !game() || (type_ != "cut" && type_ != "cut_fit")) return;
    LevelUi* ui = ctx.ui.get();
    require(ui && ui->view && cutSceneMaker(), "make: this level's host has no place for the cut scene of {}", name_);
    runOrElse(onStart_, "disable_ctrl", ctx);
    Group& view = *ui->view;
    CutScene& scene = cutSceneMaker()(
        view, ctx,
        {.coursePath = std::string(CUT_SHAPES) + name_, .dataPath = std::string(CUT_SHEET), .fit = type_ == "cut_fit"});
    // The scene outlives this run; what it calls back holds the action, and does nothing once the level has gone.
    const auto self = std::static_pointer_cast<Make>(shared_from_this());
    const Handle<LevelContext> level = ctx;
    const Handle<CutScene> opened = scene;
    const Handle<Group> into = view;
    // The shape is hidden and moved into the view before the order runs, so `cutoffObject` is
    // already in place there. The scene is removed last, when the shape no longer belongs to it.
    scene.registerOnCompleteEvent([self, level, opened, into](DisplayObject& cutout) {
        if (!level) return;
        cutout.setVisible(false);
        if (into) into->insert(cutout);
        cutout.setPosition(layout().center());
        self->runOrElse(self->onComplete_, "enable_ctrl", *level, {{"cutoffObject", Value(cutout)}});
        if (opened) opened->clearSelf();
    });
    scene.registerOnCancelEvent([self, level, opened] {
        if (!level) return;
        self->runOrElse(self->onCancel_, "enable_ctrl", *level);
        if (opened) opened->clearSelf();
    });
    // Inserted only after both callbacks are registered, so the scene cannot end on screen with
    // nobody listening.
    view.insert(scene);
}

}  // namespace dz

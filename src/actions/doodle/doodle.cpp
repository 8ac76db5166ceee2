#include "actions/doodle/doodle.h"

#include "level/action/helper.h"
#include "level/context/level_context.h"

namespace dz {
namespace {

constexpr Millis SHOW_TIME = 500ms;

}  // namespace

DrawLayerMaker& drawLayerMaker() {
    static DrawLayerMaker maker;
    return maker;
}

Doodle::Doodle(const ActionSource& source) : LevelAction(source) {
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
    if (!drawLayer_) return;
    helper::runAction(ctx, "disable_ctrl", target());
    drawLayer_->show(SHOW_TIME);
    drawLayer_->start();
}

void DoodleComplete::run(LevelContext& ctx) {
    DisplayObject* object = tag_.empty() ? target().object.get() : findObject(tag_);
    if (!object) return;
    const ActionTarget target = this->target();
    object->ensure<DoodleFinished>().finished.connect(ctx, keep([this, &ctx, target] {
                                                          if (order_.isSet()) helper::parseAndRun(ctx, order_, target);
                                                      }));
}

}  // namespace dz

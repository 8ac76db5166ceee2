#include "editor/toolbars/toolbar.h"

#include "config/platform.h"
#include "editor/draw_scene.h"
#include "editor/placing.h"
#include "foundation/time/entrances.h"
#include "graphics/render_target.h"

namespace dz {
namespace {

/// How far a piece may reach into the backdrop's rim.
constexpr double RIM_ALLOWANCE = 18;
/// What each part slides down by, beyond its own height.
constexpr double HIDING_MARGIN = 164;
constexpr double ROOM_OF_TABS = 100;

}  // namespace

Toolbar::Toolbar(DrawScene& scene, bool withoutTabs)
    : scene_(scene), background_(pf().isPhone() ? toolbar_base::create2(*this) : toolbar_base::create(*this)) {
    if (withoutTabs && pf().isTablet()) {
        base().setHeight(base().height() + ROOM_OF_TABS);
        base().setY(layout().B - base().height() / 2);
    }
    bounds_ = background_.baseBkg->contentBounds();
    bounds_.yMin += RIM_ALLOWANCE;

    layoutGroup_ = &add<Group>();
    renderTarget_ = std::make_unique<RenderTarget>(Vec2{layout().RW, base().height()}, *layoutGroup_);
    agentGroup_ = &layoutGroup_->add<Group>();
    renderTarget_->add(*agentGroup_);
    renderTarget_->translate(base().position());
    renderTarget_->setShader();
    renderTarget_->onUpdate.connect(*this, [this] { enterFrame(); });

    const auto slideOf = [](DisplayObject& part) {
        return Slide{&part, part.y(), part.y() + part.height() + HIDING_MARGIN};
    };
    backdropSlide_ = slideOf(*background_.baseBkg);
    stripSlide_ = slideOf(base());
    listsSlide_ = slideOf(*layoutGroup_);
}

Toolbar::~Toolbar() = default;

void Toolbar::show(Millis panelDelay, Callback onComplete) {
    const auto slideIn = [this](const Slide& slide, Callback onIn) {
        return objectTransIn(*slide.object,
                             {.y = slide.shownY, .onComplete = std::move(onIn), .transMgr = &scene_.transMgr});
    };
    if (!slideIn(listsSlide_, [this, panelDelay] { onListsShown(panelDelay); })) onListsShown(panelDelay);
    slideIn(stripSlide_, std::move(onComplete));
    slideIn(backdropSlide_, {});
    startShadows();
}

void Toolbar::hide(Millis time) {
    for (const Slide& slide : {backdropSlide_, stripSlide_, listsSlide_}) {
        objectTransOut(*slide.object, {.time = time, .y = slide.hiddenY, .transMgr = &scene_.transMgr});
    }
    if (renderTarget_) renderTarget_->stop();
}

void Toolbar::putAway() {
    for (const Slide& slide : {backdropSlide_, stripSlide_, listsSlide_}) slide.object->setY(slide.hiddenY);
}

void Toolbar::alignCopy(DisplayObject& copy, const DisplayObject& original) const {
    copy.setPosition(renderTarget_->view().contentToLocal(original.localToContent()));
}

void Toolbar::startShadows() {
    if (renderTarget_) renderTarget_->start();
}

void Toolbar::clearSelf() {
    renderTarget_.reset();
}

}  // namespace dz

/*
 * Builds the parts that a bottom toolbar shares, and slides three of them, the backdrop, the strip
 * and the lists, between a shown and a hidden height recorded at construction. show() also starts
 * a frame subscription that calls the subclass's enterFrame(), and hide() cancels it. The shadows
 * are drawn from copies into a cached canvas, which is redrawn only on request: when alignCopy()
 * really moves a copy, or when the app resumes.
 */
#include "editor/toolbars/toolbar.h"

#include "config/platform.h"
#include "editor/draw_scene.h"
#include "editor/placing.h"
#include "engine/engine.h"
#include "engine/render/canvas.h"
#include "foundation/time/entrances.h"
#include "graphics/render_target.h"
#include "shell/app_hooks.h"

namespace dz {
namespace {

/// How far a piece may reach into the backdrop's rim.
constexpr double RIM_ALLOWANCE = 18;
/// What each part slides down by, beyond its own height.
constexpr double HIDING_MARGIN = 164;
constexpr double ROOM_OF_TABS = 100;
constexpr double UNSEEN_SHIFT = 0.01;

}  // namespace

Toolbar::Toolbar(DrawScene& scene, bool withoutTabs)
    : scene_(scene), background_(pf().isPhone() ? toolbar_base::create2(*this) : toolbar_base::create(*this)) {
    // This must come before the canvas and the slides are made, since both take their measures
    // from the strip. At a height of 300 the centre lies 150 above the bottom edge, so the strip
    // still ends there.
    if (withoutTabs && pf().isTablet()) {
        base().setHeight(base().height() + ROOM_OF_TABS);
        base().setY(layout().B - base().height() / 2);
    }
    // Measured once, in the shown position. Sliding the toolbar away later does not change these
    // bounds.
    bounds_ = background_.baseBkg->contentBounds();
    bounds_.yMin += RIM_ALLOWANCE;

    layoutGroup_ = &add<Group>();
    renderTarget_ = std::make_unique<RenderTarget>(Vec2{layout().RW, base().height()}, *layoutGroup_);
    agentGroup_ = &layoutGroup_->add<Group>();
    renderTarget_->add(*agentGroup_);
    renderTarget_->translate(base().position());
    renderTarget_->setShader();
    appHooks().onResumeCustom.connect(*this, [this] { redrawShadows(); });

    // A part at y 600 with a height of 200 hides at 964.
    const auto slideOf = [](DisplayObject& part) {
        return Slide{&part, part.y(), part.y() + part.height() + HIDING_MARGIN};
    };
    backdropSlide_ = slideOf(*background_.baseBkg);
    stripSlide_ = slideOf(base());
    listsSlide_ = slideOf(*layoutGroup_);
}

// Defined here because the header only declares RenderTarget, and unique_ptr needs the whole type
// to delete it.
Toolbar::~Toolbar() = default;

void Toolbar::show(Millis panelDelay, Callback onComplete) {
    const auto slideIn = [this](const Slide& slide, Callback onIn) {
        return objectTransIn(*slide.object,
                             {.y = slide.shownY, .onComplete = std::move(onIn), .transMgr = &scene_.transMgr});
    };
    // When no slide starts, its callback would not run either, so the hook is called directly.
    if (!slideIn(listsSlide_, [this, panelDelay] { onListsShown(panelDelay); })) onListsShown(panelDelay);
    slideIn(stripSlide_, std::move(onComplete));
    slideIn(backdropSlide_, {});
    startShadows();
}

// The frame updates stop at once, not when the slide is over.
void Toolbar::hide(Millis time) {
    for (const Slide& slide : {backdropSlide_, stripSlide_, listsSlide_}) {
        objectTransOut(*slide.object, {.time = time, .y = slide.hiddenY, .transMgr = &scene_.transMgr});
    }
    frames_.cancel();
}

void Toolbar::putAway() {
    for (const Slide& slide : {backdropSlide_, stripSlide_, listsSlide_}) slide.object->setY(slide.hiddenY);
}

// Goes through content coordinates, because the two lie in different groups. The comparison is
// with where the copy stands now, so small shifts that are skipped cannot add up beyond the
// threshold. It needs the canvas, and so must not be called after clearSelf().
void Toolbar::alignCopy(DisplayObject& copy, const DisplayObject& original) {
    const Vec2 place = renderTarget_->view().contentToLocal(original.localToContent());
    if (place.distanceTo(copy.position()) < UNSEEN_SHIFT) return;
    copy.setPosition(place);
    redrawShadows();
}

// The resume signal can still arrive after clearSelf(), when there is no canvas left.
void Toolbar::redrawShadows() {
    if (renderTarget_) renderTarget_->texture()->invalidateCache();
}

void Toolbar::startShadows() {
    if (renderTarget_) frames_ = engine().onFrame(*this, [this] { enterFrame(); });
}

// The frames go first, since enterFrame() may use the canvas.
void Toolbar::clearSelf() {
    frames_.cancel();
    renderTarget_.reset();
}

}  // namespace dz
